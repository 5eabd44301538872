// The sent-SMS service over the shared base: creation and its refusals,
// the delivery state, a deleted person forgotten while the message stays,
// and the deletions.
#include "services/shared/ImplServiceQdr_SMSEnvoye.h"

#include <gmock/gmock.h>

#include "services/shared/ServicesSMSEssai_test.h"

namespace services::shared::essai::impl_service_qdr_sms_envoye_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class SentSms : public ::testing::Test {
 protected:
  TCoteSMS C;
  TServiceSMSEnvoyeQdr& S = *C.Envoyes;
  ms::TXiSMSEnvoyeQDR& T = C.TableEnvoyes();
};

TEST_F(SentSms, CreateKeepsWhatWasSentWithTheKindsAsStoredValues) {
  const Cardinal modele = C.Modele(u"Relance");
  const Cardinal n = C.Sms(2, 3, modele);
  const ms::TypeSMSEnvoye s = T.Get(n);
  EXPECT_EQ(s.JQSMID, u"JQA");
  EXPECT_EQ(s.DateEnvoi, 45000);
  EXPECT_EQ(s._GenreCible, 1) << "GIM_Responsable";
  EXPECT_EQ(s._GenreDestinataire, 1);
  EXPECT_EQ(s.NumeroCible, 3u);
  EXPECT_EQ(s.NumeroDestinataire, 2u);
  EXPECT_EQ(s.NomCible, u"Léa Dupont");
  EXPECT_EQ(s.NomClasseCible, u"4A");
  EXPECT_EQ(s.NomDestinataire, u"M. Dupont");
  EXPECT_EQ(s.TelDestinataire, u"0601020304");
  EXPECT_EQ(s.LibelleSMSType, u"Relance");
  EXPECT_EQ(s.NumeroSMSType, modele);
  EXPECT_EQ(s.Texte, u"Votre enfant est absent");
  EXPECT_EQ(s.ProduitEnvoyeur, P::Tzq_Zq);
  EXPECT_EQ(s.CodeStatut, 0);
  EXPECT_FALSE(s.EstExtrait);
  EXPECT_NE(s.Ident, 0u);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(SentSms, ACreationRefusedCreatesNothingAndNeverQuotesTheText) {
  C.Sms(1, 1);
  struct Cas {
    const char* Quoi;
    String Id, Tel;
    GIM Cible, Destinataire;
    Cardinal NumeroDestinataire;
    const char* Erreur;
  };
  const Cas cas[] = {
      {"no telephone, all else valid", u"JQ1", u"", GIM::GIM_Responsable, GIM::GIM_Responsable, 1,
       "Contexte d'appel incorrect"},
      {"target kind out of its type", u"JQ2", u"06", static_cast<GIM>(8), GIM::GIM_Responsable, 1,
       "Valeur hors limites"},
      {"recipient kind out of its type", u"JQ3", u"06", GIM::GIM_Responsable, static_cast<GIM>(200), 1,
       "Valeur hors limites"},
      {"recipient naming no parent", u"JQ4", u"06", GIM::GIM_Responsable, GIM::GIM_Responsable, 99, ""},
      {"gateway identifier already used", u"JQA", u"06", GIM::GIM_Responsable, GIM::GIM_Responsable, 1, ""},
  };
  for (const Cas& c : cas) {
    Cardinal n = 77;
    const std::string erreur = Message([&] {
      core::IgnorerResultat(S.Creer(c.Id, 45000, c.Cible, u"Léa", u"4A", 1, c.Destinataire, u"M. Dupont", c.Tel,
                                    c.NumeroDestinataire, u"", 0, u"Texte secret du message", P::Tzq_Zq, n),
                            u"it raises");
    });
    EXPECT_NE(erreur, "no exception") << c.Quoi;
    EXPECT_THAT(erreur, HasSubstr(c.Erreur)) << c.Quoi;
    EXPECT_THAT(erreur, Not(HasSubstr("Texte secret"))) << c.Quoi;
    EXPECT_EQ(T.NombreArticles(), 1) << c.Quoi;
    EXPECT_FALSE(C.Net.EnTransaction()) << c.Quoi;
  }
}

TEST_F(SentSms, TheDeliveryStateAndTheTemplateAreRecorded) {
  const Cardinal modele = C.Modele(u"Relance");
  const Cardinal n = C.Sms(1, 1, modele);
  EXPECT_FALSE(S.ModifierEtat(n, 3, u"numéro inconnu", 0.07));
  ms::TypeSMSEnvoye s = T.Get(n);
  EXPECT_EQ(s.CodeStatut, 3);
  EXPECT_EQ(s.Erreur, u"numéro inconnu");
  EXPECT_DOUBLE_EQ(s.Cout, 0.07);
  EXPECT_FALSE(S.ModifierSMSType(n, 0));
  s = T.Get(n);
  EXPECT_EQ(s.NumeroSMSType, 0u);
  EXPECT_EQ(s.LibelleSMSType, u"Relance");
  EXPECT_NE(Message([&] { core::IgnorerResultat(S.ModifierEtat(99, 0, u"", 0), u"it raises"); }), "no exception");
  EXPECT_NE(Message([&] { core::IgnorerResultat(S.ModifierSMSType(n, 99), u"it raises"); }), "no exception");
  EXPECT_EQ(T.Get(n).NumeroSMSType, 0u);
}

TEST_F(SentSms, ForgettingAParentClearsBothNumbersAndKeepsTheMessage) {
  const Cardinal lui = C.Sms(3, 3);                           // to and about parent 3
  const Cardinal autre = C.Sms(4, 5);                          // other parents
  const Cardinal prof = C.Sms(3, 3, 0, GIM::GIM_Professeur);  // teacher 3, another kind
  S.GererSuppressionCibleOuDestinataire(GIM::GIM_Responsable, 3);
  const ms::TypeSMSEnvoye s = T.Get(lui);
  EXPECT_EQ(s.NumeroCible, 0u);
  EXPECT_EQ(s.NumeroDestinataire, 0u);
  EXPECT_EQ(s.NomDestinataire, u"M. Dupont");
  EXPECT_EQ(s.NomCible, u"Léa Dupont");
  EXPECT_EQ(s.TelDestinataire, u"0601020304");
  EXPECT_EQ(s.Texte, u"Votre enfant est absent");
  EXPECT_EQ(T.Get(autre).NumeroCible, 5u);
  EXPECT_EQ(T.Get(autre).NumeroDestinataire, 4u);
  EXPECT_EQ(T.Get(prof).NumeroCible, 3u);
  EXPECT_EQ(T.Get(prof).NumeroDestinataire, 3u);
  EXPECT_EQ(T.NombreArticles(), 3);
  EXPECT_FALSE(C.Net.EnTransaction());
  EXPECT_THAT(Message([&] { S.GererSuppressionCibleOuDestinataire(static_cast<GIM>(9), 4); }),
              HasSubstr("Valeur hors limites"));
  EXPECT_EQ(T.Get(autre).NumeroDestinataire, 4u);
}

TEST_F(SentSms, AnArrayDeletionStopsAtAMissingRowKeepingWhatItDid) {
  const Cardinal a = C.Sms(1, 1), b = C.Sms(2, 2), c = C.Sms(3, 3);
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(S.SupprimerTableau({a, 99, b}, O::OOT_ContinuerSiErreur), u"it raises");
            }),
            "no exception");
  EXPECT_FALSE(T.Existe(a));
  EXPECT_TRUE(T.Existe(b));
  EXPECT_FALSE(S.SupprimerTous(O::OOT_ContinuerSiErreur));
  EXPECT_EQ(T.NombreArticles(), 0);
  (void)c;
}

TEST_F(SentSms, TheArrayChangeOfTemplateRecordsOnlyResults) {
  const Cardinal a = C.Sms(1, 1), b = C.Sms(2, 2);
  const Cardinal modele = C.Modele(u"Relance");
  const TRef<core::IResultat> r = S.ModifierSMSTypeTableau({a, b}, modele, O::OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNombreSucces(), 2);
  EXPECT_THAT(t->GetEchecs(), ElementsAre());
  EXPECT_EQ(T.Get(a).NumeroSMSType, modele);
  EXPECT_EQ(T.Get(b).NumeroSMSType, modele);
}

TEST_F(SentSms, OnlyTheDerivedContractIsRegistered) {
  EXPECT_TRUE(C.Liste.ProxyRecense(mc::IServiceSMSEnvoyeQdr::IID));
  EXPECT_FALSE(C.Liste.ProxyRecense(mc::IServiceSMSEnvoye::IID));
  auto service = core::Interroger<mc::IServiceSMSEnvoye>(C.Liste.GetService(mc::IServiceSMSEnvoyeQdr::IID));
  ASSERT_TRUE(service);
  const Cardinal n = C.Sms(1, 1);
  EXPECT_FALSE(service->Supprimer(n));
  EXPECT_FALSE(T.Existe(n));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_sms_envoye_test
