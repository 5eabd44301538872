#pragma once
// The shared base with its two SMS services in a list of local services,
// eight parents and eight teachers for the messages to name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/queries/BaseXiQdr.h"
#include "model/shared/TableQdr_SMSEnvoye.h"
#include "model/shared/TableQdr_SMSType.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/shared/ImplServiceQdr_SMSEnvoye.h"
#include "services/shared/ImplServiceQdr_SMSType.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/TablesPersistees_test.h"

namespace services::shared::essai {

namespace ms = model::shared;
using CM = ms::TypeCategorieMessage;
using GIM = ms::TypeGenreIndividuMessage;
using OCS = TypeOrigineCreationSMSType;
using OVM = ms::TypeOptionVisibiliteMessage;
using P = objectdb::TypeProduitQuorvel;
using O = objectdb::TypeOptionOperationTableau;

// The contract's value of an origin.
inline mc::TypeOrigineCreationSMSType Origine(OCS AOrigine) { return Enumere<mc::TypeOrigineCreationSMSType>(AOrigine); }

inline constexpr const char* kParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

struct TCoteSMS {
  TCoteSMS();
  ~TCoteSMS();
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

  // A message about ACible sent to ADestinataire, both of kind AGenre.
  Cardinal Sms(Cardinal ADestinataire, Cardinal ACible, Cardinal AModele = 0, GIM AGenre = GIM::GIM_Responsable);
  Cardinal Modele(const String& ALibelle, const ms::TypeProduitsMessage& AProduits = {P::Tzq_Zq});
  ms::TXiSMSEnvoyeQDR& TableEnvoyes() { return *Base->XiSMSEnvoye(); }
  ms::TXiSMSTypeQDR& TableModeles() { return *Base->XiSMSType(); }

  std::unique_ptr<model::queries::TBaseXiQdr> Base = model::queries::TBaseXiQdr::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TRef<TServiceSMSEnvoyeQdr> Envoyes;
  TRef<TServiceSMSTypeQdr> Modeles;
  int FEnvois = 0;
};

// The failed numbers of a partial result (none for nil).
std::vector<Cardinal> Echecs(const TRef<core::IResultat>& AResultat);

}  // namespace services::shared::essai
