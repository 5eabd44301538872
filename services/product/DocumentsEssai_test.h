#pragma once
// A product base holding the diary and the documents with their real
// services, a teacher, a course and a diary entry, and a fake
// external-files service that keeps its rows in the base and its files in
// a temporary folder (kind 1 under "Profs", kind 7 under "Etablissement").
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formats/shared/EssaiLettres_test.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "platform/Fichiers.h"
#include "services/product/ImplServiceVlq_CahierDeTexte.h"
#include "services/product/ImplServiceVlq_DocJointEtablissement.h"
#include "services/product/ImplServiceVlq_DocumentJoint.h"
#include "services/product/ImplServiceVlq_TravailAFaire.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai {

namespace sl = model::schoollife;
namespace mc = model::contracts;
using formats::shared::essai::LireFichierEssai;
using formats::shared::essai::TRepertoireTemporaire;
using formats::shared::essai::TServiceFichierExterneFaux;
using model::queries::essai::Ligne;

class TConfigurationDocumentsEssai : public model::shared::TConfigurationFichierExterne {
 public:
  explicit TConfigurationDocumentsEssai(std::filesystem::path ARacine) : FRacine(std::move(ARacine)) {}
  String GetRepertoireRacinePourGenre(Cardinal AGenre) const override {
    if (AGenre == kGenreFichierDocumentJoint) return platform::DepuisChemin(FRacine / "Profs");
    if (AGenre == kGenreFichierDocJointEtablissement) return platform::DepuisChemin(FRacine / "Etablissement");
    return {};
  }

 private:
  std::filesystem::path FRacine;
};

inline core::TPossede<core::TFluxSerialisable> FluxDe(const std::string& AOctets) {
  auto f = core::Creer<core::TFluxSerialisable>();
  f->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  f->SetPosition(0);
  return f;
}

inline mc::TypeNatureLienExterne Nature(model::shared::TypeNatureLienExterne ANature) {
  return shared::Enumere<mc::TypeNatureLienExterne>(ANature);
}
inline constexpr auto kFichier = model::shared::TypeNatureLienExterne::DJ_Fichier;
inline constexpr auto kURL = model::shared::TypeNatureLienExterne::DJ_URL;

struct TCoteDocuments {
  explicit TCoteDocuments(TCoteVlq& ACote) : C(ACote) {
    C.Persister(C.Base->XiProfesseur(), u"Professeur");
    C.Persister(C.Base->XiCours(), u"Cours");
    C.Persister(C.Base->XiCahierDeTexte(), u"CahierDeTexte");
    C.Persister(C.Base->XiTravailAFaire(), u"TravailAFaire");
    C.Persister(C.Base->XiDocumentJoint(), u"DocumentJoint");
    C.Persister(C.Base->XiRelationDocumentJointTAF(), u"RelationDocumentJointTAF");
    C.Persister(C.Base->XiDocJointEtablissement(), u"DocJointEtablissement");
    C.Base->XiFichierExterne()->SetInstanciateurConfiguration(
        [r = Racine.Chemin](const String&) { return std::make_unique<TConfigurationDocumentsEssai>(r); });
    C.Creer<TServiceDocumentJoint>();
    C.Creer<TServiceRelationDocumentJointTAF>();
    C.Creer<TServiceDocJointEtablissement>();
    C.Creer<TServiceCahierDeTexte>();
    C.Creer<TServiceTravailAFaire>();
    Professeur = Ligne(C.Base->XiProfesseur(), [](model::shared::TypeProfesseur&) {});
    Cours = Ligne(C.Base->XiCours(), [](model::assessment::TypeCours& c) { c.DomaineCours = core::TypeDomaine::Plein(); });
    Entree = NouvelleEntree(5);
  }
  void AvecFichiers() { C.Recenser<mc::IServiceFichierExterne>(Fichiers.Get()); }
  Cardinal NouvelleEntree(int ASemaine) {
    return Ligne(C.Base->XiCahierDeTexte(), [&](sl::TypeCahierDeTexte& e) {
      e.NumeroCours = Cours;
      e.Domaine.Inclure(ASemaine);
    });
  }
  // A teacher's file document on AEntree (and AItem), through the service.
  Cardinal Fichier(const String& ALibelle, const std::string& AOctets, Cardinal AEntree, Cardinal AItem = 0) {
    Cardinal n = 0;
    auto flux = FluxDe(AOctets);
    EXPECT_FALSE(Documents()->CreerPieceJointe(Professeur, u"", ALibelle, flux.get(), Nature(kFichier), AItem, AEntree, n));
    return n;
  }
  Cardinal Lien(const String& AAdresse, Cardinal AEntree) {
    Cardinal n = 0;
    EXPECT_FALSE(Documents()->Creer(Professeur, AAdresse, u"Site", Nature(kURL), 0, 0, AEntree, n));
    return n;
  }
  // The stored file of a document, under the kind's root.
  std::filesystem::path CheminDe(Cardinal ANumeroFichier) { return *C.Base->XiFichierExterne()->CheminFichier(ANumeroFichier); }
  String Dossier() { return C.Base->XiDocumentJoint()->GetRepertoireDocumentJointDuProfNumero(Professeur); }
  size_t NombreFichiersSurDisque() const {
    size_t n = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(Racine.Chemin))
      if (e.is_regular_file()) ++n;
    return n;
  }

  TRef<mc::IServiceDocumentJoint> Documents() { return mc::Acceder<mc::IServiceDocumentJoint>(C.Liste); }
  TRef<mc::IServiceDocJointEtablissement> Etablissement() {
    return mc::Acceder<mc::IServiceDocJointEtablissement>(C.Liste);
  }
  TRef<mc::IServiceCahierDeTexte> Cahier() { return mc::Acceder<mc::IServiceCahierDeTexte>(C.Liste); }
  sl::TXiDocumentJoint& TD() { return *C.Base->XiDocumentJoint(); }
  sl::TXiRelationDocumentJointTAF& TR() { return *C.Base->XiRelationDocumentJointTAF(); }
  model::shared::TXiFichierExterne& TF() { return *C.Base->XiFichierExterne(); }

  TCoteVlq& C;
  TRepertoireTemporaire Racine;
  TRef<TServiceFichierExterneFaux> Fichiers = core::CreerRef<TServiceFichierExterneFaux>(C.Base->XiFichierExterne());
  Cardinal Professeur = 0, Cours = 0, Entree = 0;
};

}  // namespace services::product::essai
