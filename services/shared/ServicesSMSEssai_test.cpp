// The bodies of the SMS services' fixture, compiled once per test binary.
#include "services/shared/ServicesSMSEssai_test.h"

#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"

namespace services::shared::essai {

TCoteSMS::TCoteSMS() {
  Net.SetBaseXi(Base.get());
  // Stored as the database server stores them: it gives the idents.
  Persister(Net, Base.get(), Base->XiSMSType(), u"SMSType");
  Persister(Net, Base.get(), Base->XiSMSEnvoye(), u"SMSEnvoye");
  Envoyes = CreerService<TServiceSMSEnvoyeQdr>(&Liste, Base.get(), &Net);
  Modeles = CreerService<TServiceSMSTypeQdr>(&Liste, Base.get(), &Net);
  Personnes(Base->XiResponsable());
  Personnes(Base->XiProfesseur());
}

TCoteSMS::~TCoteSMS() {
  Liste.Vider();
  Net.SetBaseXi(nullptr);
}

Cardinal TCoteSMS::Sms(Cardinal ADestinataire, Cardinal ACible, Cardinal AModele, GIM AGenre) {
  Cardinal n = 0;
  const String id = String(u"JQ") + static_cast<char16_t>(u'A' + FEnvois++);
  EXPECT_FALSE(Envoyes->Creer(id, 45000, AGenre, u"Léa Dupont", u"4A", ACible, AGenre, u"M. Dupont", u"0601020304",
                              ADestinataire, u"Relance", AModele, u"Votre enfant est absent", P::Tzq_Zq, n));
  return n;
}

Cardinal TCoteSMS::Modele(const String& ALibelle, const ms::TypeProduitsMessage& AProduits) {
  Cardinal n = 0;
  EXPECT_FALSE(Modeles->Creer(Origine(OCS::OCSMST_Utilisateur), GIM::GIM_Responsable, CM::CM_Absence, ALibelle,
                              u"Texte", AProduits, ms::TypeOptionsVisibiliteMessage{OVM::OVM_VS}, n));
  return n;
}

std::vector<Cardinal> Echecs(const TRef<core::IResultat>& AResultat) {
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(AResultat.Get());
  return t ? t->GetEchecs() : std::vector<Cardinal>{};
}

}  // namespace services::shared::essai
