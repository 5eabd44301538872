// The sent-letter service over the shared base, its documents kept by a
// fake external-files service under a temporary root.
#include "services/shared/ImplServiceQdr_LettreEnvoyee.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "serverlink/InvocationService.h"
#include "services/shared/ServicesLettresEssai_test.h"

namespace services::shared::essai::impl_service_qdr_lettre_envoyee_test {
namespace {

using ::testing::HasSubstr;
using O = objectdb::TypeOptionOperationTableau;

class SentLetters : public ::testing::Test {
 protected:
  TCoteLettres C;
  TServiceLettreEnvoyeeQdr& S = *C.Envoyees;
  ms::TXiLettreEnvoyeeQDR& T = C.TableEnvoyees();
  ms::TXiFichierExterne& F = C.Fichiers_();
};

TEST_F(SentLetters, CreateStoresTheMergedDocumentAsAKind3File) {
  const Cardinal n = C.Lettre(u"L1.COU");
  const ms::TypeLettreEnvoyee l = T.Get(n);
  EXPECT_EQ(l.NomDestinataire, u"M. Dupont");
  EXPECT_EQ(l.NomClasseCible, u"4A");
  EXPECT_EQ(l.ProduitEnvoyeur, P::Tzq_VELMARE);
  EXPECT_EQ(F.Get(l.NumeroFichierExterne).Genre, 3u);
  EXPECT_EQ(LireFichierEssai(C.Archive() / "L1.COU"), "lettre L1.COU");
  Cardinal m = 0;
  auto f = Flux("x");
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(S.Creer(u"", f.get(), GIM::GIM_Eleve, u"", 0, GIM::GIM_Eleve, u"", u"", 0,
                                              CM::CM_Divers, 0, u"", 0, P::Tzq_VELMARE, m),
                                      u"it raises");
              }),
              HasSubstr("Contexte d'appel incorrect"));
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(S.Creer(u"L2.COU", f.get(), static_cast<GIM>(8), u"", 0, GIM::GIM_Eleve, u"", u"",
                                              0, CM::CM_Divers, 0, u"", 0, P::Tzq_VELMARE, m),
                                      u"it raises");
              }),
              HasSubstr("Valeur hors limites"));
  EXPECT_EQ(T.NombreArticles(), 1);
  EXPECT_EQ(F.NombreArticles(), 1);
}

TEST_F(SentLetters, CreateWithoutDocumentMakesAnEmptyRecordNamedAfterTheTemplate) {
  Cardinal n = 0;
  ASSERT_FALSE(S.CreerSansFichier(GIM::GIM_Responsable, u"M. Dupont", 1, GIM::GIM_Eleve, u"Léa", u"4A", 2,
                                  CM::CM_Absence, 45000, u"Relance", 0, P::Tzq_VELMARE, n));
  const Cardinal fichier = T.Get(n).NumeroFichierExterne;
  EXPECT_EQ(F.CheminRelatif(fichier), u"Relance_SansFichier");
  EXPECT_EQ(F.Get(fichier).Taille, 0);
  EXPECT_EQ(F.Get(fichier).Genre, 3u);
  // Reached through the local-only registration.
  auto locale = core::Interroger<IServiceLettreEnvoyeeLocal>(C.Liste.GetService(IServiceLettreEnvoyeeLocal::IID));
  ASSERT_TRUE(locale);
  EXPECT_EQ(dynamic_cast<TServiceLettreEnvoyeeQdr*>(locale.Get()), &S);
}

TEST_F(SentLetters, DeletionModeOffKeepsTheFileOnDiskAndDropsItsRecord) {
  const Cardinal garde = C.Lettre(u"GARDE.COU"), efface = C.Lettre(u"EFFACE.COU");
  const Cardinal fichierGarde = T.Get(garde).NumeroFichierExterne, fichierEfface = T.Get(efface).NumeroFichierExterne;
  bool avant = false;
  ASSERT_FALSE(S.ChangeModeSuppressionFichierExterne(false, avant));
  EXPECT_TRUE(avant);
  ASSERT_FALSE(S.Supprimer(garde));
  EXPECT_FALSE(T.Existe(garde) || F.Existe(fichierGarde));
  EXPECT_TRUE(std::filesystem::exists(C.Archive() / "GARDE.COU"));
  ASSERT_FALSE(S.ChangeModeSuppressionFichierExterne(avant, avant));
  EXPECT_FALSE(avant);
  ASSERT_FALSE(S.Supprimer(efface));
  EXPECT_FALSE(F.Existe(fichierEfface));
  EXPECT_FALSE(std::filesystem::exists(C.Archive() / "EFFACE.COU"));
}

TEST_F(SentLetters, DeleteAllBeforeKeepsTheLettersOfTheLimitDayAndLater) {
  const Cardinal ancienne = C.Lettre(u"A.COU", 0, 44999.5), limite = C.Lettre(u"B.COU", 0, 45000),
                 recente = C.Lettre(u"C.COU", 0, 45001);
  ASSERT_FALSE(S.SupprimerToutesAvant(45000, O::OOT_AnnulerSiErreur));
  EXPECT_FALSE(T.Existe(ancienne));
  EXPECT_TRUE(T.Existe(limite) && T.Existe(recente));
  ASSERT_FALSE(S.SupprimerToutes(O::OOT_AnnulerSiErreur));
  EXPECT_EQ(T.NombreArticles(), 0);
  EXPECT_EQ(F.NombreArticles(), 0);
}

TEST_F(SentLetters, ForgettingAPersonZeroesTheNumbersOfThatKindAndKeepsTheNames) {
  const Cardinal aProf = C.Lettre(u"A.COU", 0, 45000, 7, 3, GIM::GIM_Professeur);
  const Cardinal autreGenre = C.Lettre(u"B.COU", 0, 45000, 7, 3, GIM::GIM_Responsable);
  const Cardinal autreProf = C.Lettre(u"C.COU", 0, 45000, 8, 3, GIM::GIM_Professeur);
  S.GererSuppressionCibleOuDestinataire(GIM::GIM_Professeur, 7);
  EXPECT_EQ(T.Get(aProf).NumeroDestinataire, 0u);
  EXPECT_EQ(T.Get(aProf).NomDestinataire, u"M. Dupont");
  EXPECT_EQ(T.Get(aProf).NumeroCible, 3u);
  EXPECT_EQ(T.Get(autreGenre).NumeroDestinataire, 7u);
  EXPECT_EQ(T.Get(autreProf).NumeroDestinataire, 8u);
  // The target side: the student 3.
  S.GererSuppressionCibleOuDestinataire(GIM::GIM_Eleve, 3);
  for (Cardinal n : {aProf, autreGenre, autreProf}) {
    EXPECT_EQ(T.Get(n).NumeroCible, 0u);
    EXPECT_EQ(T.Get(n).NomCible, u"Léa Dupont");
    EXPECT_EQ(T.Get(n).NomClasseCible, u"4A");
  }
}

TEST_F(SentLetters, AnArrayStopsAtAnExceptionWithoutAResultAndTheDoneOnesStayDone) {
  const Cardinal a = C.Lettre(u"A.COU"), b = C.Lettre(u"B.COU"), c = C.Lettre(u"C.COU");
  // A result-carrying failure is recorded: the file service refusing.
  C.Fichiers->Refus = true;
  const TRef<core::IResultat> r = S.SupprimerTableau({a}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(T.Existe(a));  // rolled back with its file
  C.Fichiers->Refus = false;
  EXPECT_THROW(core::IgnorerResultat(S.SupprimerTableau({b, 999, c}, O::OOT_ContinuerSiErreur), u"it raises"),
               std::exception);
  EXPECT_FALSE(T.Existe(b));
  EXPECT_TRUE(T.Existe(c));
}

TEST_F(SentLetters, TheFileReaderIsAllowedInTemporaryConsultationAndExclusiveMode) {
  auto* proxy = dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(
      C.Liste.GetProxy(mc::IServiceLettreEnvoyeeServeur::IID).Get());
  ASSERT_NE(proxy, nullptr);
  ASSERT_NE(proxy->GetInfoMethode(u"RecupererStreamFichier"), nullptr);
  EXPECT_EQ(proxy->GetInfoMethode(u"RecupererStreamFichier")->FAutorisationsSpeciales, 12);
  EXPECT_TRUE(C.Liste.ProxyRecense(mc::IServiceLettreEnvoyeeQdr::IID));
  EXPECT_TRUE(C.Liste.ProxyRecense(mc::IServiceLettreTypeServeur::IID));
}

TEST_F(SentLetters, AListAlreadyHoldingTheContractKeepsItsProxy) {
  objectdb::TListeProxiesServicesInvocables liste(false);
  auto distant = core::CreerRef<objectdb::TProxyServiceInvocable>(mc::IServiceLettreEnvoyeeQdr::IID);
  liste.SetProxy(mc::IServiceLettreEnvoyeeQdr::IID, TRef<objectdb::IProxyServiceInvocable>(distant));
  auto s = CreerService<TServiceLettreEnvoyeeQdr>(&liste, C.Base.get(), &C.Net);
  EXPECT_EQ(liste.GetProxy(mc::IServiceLettreEnvoyeeQdr::IID).Get(), distant.Get());
  EXPECT_TRUE(liste.ProxyRecense(IServiceLettreEnvoyeeLocal::IID));
  EXPECT_TRUE(liste.ProxyRecense(mc::IServiceLettreEnvoyeeServeur::IID));
  liste.Vider();
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_lettre_envoyee_test
