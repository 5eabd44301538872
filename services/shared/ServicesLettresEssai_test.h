#pragma once
// The shared base with its two letter services in a list of local services,
// the external-files service faked over a temporary root (templates in
// "Courrier", their originals in "Courrier/Originaux", sent letters in
// "Archive").
#include <gtest/gtest.h>

#include "formats/shared/EssaiLettres_test.h"
#include "model/queries/BaseXiQdr.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "platform/Texte.h"
#include "services/shared/ImplServiceQdr_LettreEnvoyee.h"
#include "services/shared/ImplServiceQdr_LettreType.h"
#include "services/shared/ProxyServiceLocal.h"
#include "services/shared/TablesPersistees_test.h"

namespace services::shared::essai {

namespace ms = model::shared;
using formats::shared::essai::Contenu;
using formats::shared::essai::EcrireFichier;
using formats::shared::essai::LireFichierEssai;
using CM = ms::TypeCategorieMessage;
using GIM = ms::TypeGenreIndividuMessage;
using OCLT = ms::TypeOrigineCreationLettreType;
using P = objectdb::TypeProduitQuorvel;

inline core::TPossede<core::TFluxSerialisable> Flux(const std::string& AOctets) {
  auto f = core::Creer<core::TFluxSerialisable>();
  f->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  f->SetPosition(0);
  return f;
}

struct TCoteLettres {
  TCoteLettres() {
    Net.SetBaseXi(Base.get());
    // Stored as the database server stores them: it gives the idents.
    Persister(Base->XiLettreType(), u"LettreType");
    Persister(Base->XiLettreEnvoyee(), u"LettreEnvoyee");
    Base->XiFichierExterne()->SetInstanciateurConfiguration([r = Racine.Chemin](const String&) {
      return std::make_unique<formats::shared::essai::TConfigurationFichierExterneEssai>(r);
    });
    auto proxy = core::CreerRef<TProxyServiceLocal>();
    proxy->SetServiceImpl(TRef<core::IInterface>(core::Interroger<mc::IServiceFichierExterne>(Fichiers)));
    Liste.SetProxy(mc::IServiceFichierExterne::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
    Envoyees = CreerService<TServiceLettreEnvoyeeQdr>(&Liste, Base.get(), &Net);
    Modeles = CreerService<TServiceLettreTypeQdr>(&Liste, Base.get(), &Net);
    // The letters' recipients must exist in the table of their kind.
    Personnes(Base->XiResponsable());
    Personnes(Base->XiProfesseur());
  }
  // Rows 1 to 8, their own references left empty.
  template <class X>
  static void Personnes(X* ATable) {
    ATable->SetAutoriserTousReferencementsNuls(true);
    for (char16_t c = u'A'; c < u'A' + 8; ++c) {
      typename X::TypeArticle p{};
      ATable->InitialiserArticle(p);
      p.Ident = ATable->GetIdentValide();
      p.Nom = String(u"Personne ") + c;
      EXPECT_NE(ATable->CreerCS(p), 0u);
    }
  }
  ~TCoteLettres() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  template <class X>
  void Persister(X* ATable, const String& ANom) {
    using T = typename X::TypeArticle;
    Net.AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(
        core::Creer<objectdb::TNetXiMonoFichierDirect<T>>(static_cast<core::IInterface*>(Net.InterfaceObjet()),
                                                          Base.get(), ATable, ANom)
            .release()));
  }
  std::filesystem::path Courrier() const { return Racine.Chemin / "Courrier"; }
  std::filesystem::path Archive() const { return Racine.Chemin / "Archive"; }

  Cardinal Modele(const String& ANom, const std::string& AOctets = "modele", CM ACategorie = CM::CM_Absence) {
    Cardinal n = 0;
    auto f = Flux(AOctets);
    EXPECT_FALSE(Modeles->Creer(ANom, f.get(), OCLT::OCLT_Utilisateur, ANom + u" libellé", ACategorie, 0, 0, 45000,
                                GIM::GIM_Responsable, GIM::GIM_Eleve, true, ms::TypeProduitsMessage{P::Tzq_VELMARE},
                                ms::TypeOptionsVisibiliteMessage{ms::TypeOptionVisibiliteMessage::OVM_VS}, n));
    return n;
  }
  Cardinal Lettre(const String& ANom, Cardinal AModele = 0, core::TDateTime ADate = 45000,
                  Cardinal ADestinataire = 1, Cardinal ACible = 2, GIM AGenre = GIM::GIM_Responsable) {
    Cardinal n = 0;
    auto f = Flux("lettre " + platform::U8(ANom));
    EXPECT_FALSE(Envoyees->Creer(ANom, f.get(), AGenre, u"M. Dupont", ADestinataire, GIM::GIM_Eleve, u"Léa Dupont",
                                 u"4A", ACible, CM::CM_Absence, ADate, u"Relance", AModele, P::Tzq_VELMARE, n));
    return n;
  }
  std::filesystem::path CheminFichier(Cardinal ANumeroFichier) { return *Fichiers_().CheminFichier(ANumeroFichier); }
  ms::TXiFichierExterne& Fichiers_() { return *Base->XiFichierExterne(); }
  ms::TXiLettreTypeQDR& TableModeles() { return *Base->XiLettreType(); }
  ms::TXiLettreEnvoyeeQDR& TableEnvoyees() { return *Base->XiLettreEnvoyee(); }

  formats::shared::essai::TRepertoireTemporaire Racine;
  std::unique_ptr<model::queries::TBaseXiQdr> Base = model::queries::TBaseXiQdr::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TRef<formats::shared::essai::TServiceFichierExterneFaux> Fichiers =
      core::CreerRef<formats::shared::essai::TServiceFichierExterneFaux>(Base->XiFichierExterne());
  TRef<TServiceLettreEnvoyeeQdr> Envoyees;
  TRef<TServiceLettreTypeQdr> Modeles;
};

}  // namespace services::shared::essai
