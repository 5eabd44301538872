// The punishment sessions' service: a blank session of an existing
// punishment, the outcome that a completion date sets, the checks of the
// setters, the deletion that takes the session's postponement and detaches
// the sessions sharing it, and the rollback of that deletion; the numbers
// its remote proxy translates.
#include "services/product/ImplServiceVlq_ProgrammationPunition.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/ImplServiceVlq_Dossier.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_ProgrammationPunitionEssai_test.h"
#include "services/product/ImplServiceVlq_Punition.h"
#include "services/product/OptionsTableauEssai_test.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_programmation_punition_test {
namespace {

using ::testing::ElementsAre;

class ServiceProgrammationPunition : public TEssaiSeances {};

TEST_F(ServiceProgrammationPunition, CreationNeedsAnExistingPunishmentAndGivesABlankSessionOfIt) {
  Cardinal n = 0;
  EXPECT_THROW(core::IgnorerResultat(Seances->Creer(0, n), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Seances->Creer(Punition + 7, n), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(C.Base->XiProgrammationPunition()->NombreArticles(), 0u);

  const sl::TypeProgrammationPunition s = LuSeance(Seance());
  sl::TypeProgrammationPunition vierge;
  C.Base->XiProgrammationPunition()->InitialiserArticle(vierge);
  EXPECT_EQ(s.NumeroPunition, Punition);
  EXPECT_EQ(s.DateExecution, vierge.DateExecution);
  EXPECT_EQ(s.PlaceExecution, vierge.PlaceExecution);
  EXPECT_EQ(s.DureeExecution.VersReel(), vierge.DureeExecution.VersReel());
  EXPECT_EQ(s.NumeroLieuDossier, 0u);
  EXPECT_EQ(s.NumeroPersonnelSurveillant, 0u);
  EXPECT_EQ(s.NumeroProfesseurSurveillant, 0u);
  EXPECT_EQ(s.DateRealisation, 0.0);
  EXPECT_EQ(s.Etat, sl::TypeEtatPunition::EP_NonDetermine);
  EXPECT_EQ(s.NumeroReportPunition, 0u);
  EXPECT_NE(s.Ident, 0u);
}

TEST_F(ServiceProgrammationPunition, ACompletionDateMarksTheSessionDoneAndZeroClearsOnlyTheDate) {
  const Cardinal n = Seance();
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierDateRealisation(n, 46012.5)));
  EXPECT_EQ(LuSeance(n).DateRealisation, 46012.5);
  EXPECT_EQ(LuSeance(n).Etat, sl::TypeEtatPunition::EP_Effectuee);
  for (const auto etat : {sl::TypeEtatPunition::EP_NonEffectuee, sl::TypeEtatPunition::EP_Effectuee}) {
    ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierEtat(n, static_cast<mc::TypeEtatPunition>(etat))));
    ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierDateRealisation(n, 0)));
    EXPECT_EQ(LuSeance(n).DateRealisation, 0.0);
    EXPECT_EQ(LuSeance(n).Etat, etat);
  }
}

TEST_F(ServiceProgrammationPunition, TheSettersWriteTheirFieldsAndABadNumberWritesNothing) {
  const Cardinal n = Seance();
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierDateExecution(n, 46020)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierPlaceExecution(n, 17)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierDureeExecution(n, 90.0 / 1440)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierLieu(n, Lieu)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierSurveillants(n, Personnel, Professeur)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierCommentaire(n, u"Salle 12")));
  const sl::TypeProgrammationPunition s = LuSeance(n);
  EXPECT_EQ(s.DateExecution, 46020.0);
  EXPECT_EQ(s.PlaceExecution, 17u);
  EXPECT_DOUBLE_EQ(s.DureeExecution.VersReel(), 90.0 / 1440);
  EXPECT_EQ(s.NumeroLieuDossier, Lieu);
  EXPECT_EQ(s.NumeroPersonnelSurveillant, Personnel);
  EXPECT_EQ(s.NumeroProfesseurSurveillant, Professeur);
  EXPECT_EQ(s.Commentaire, u"Salle 12");

  EXPECT_THROW(core::IgnorerResultat(Seances->ModifierLieu(n, Lieu + 9), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Seances->ModifierSurveillants(n, Personnel + 9, 0), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(core::IgnorerResultat(Seances->ModifierReportPunition(n, 44), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(core::IgnorerResultat(Seances->ModifierSurveillants(n + 5, 0, 0), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Seances->ModifierDateExecution(n + 5, 1), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  const sl::TypeProgrammationPunition apres = LuSeance(n);
  EXPECT_EQ(apres.NumeroLieuDossier, Lieu);
  EXPECT_EQ(apres.NumeroPersonnelSurveillant, Personnel);
  EXPECT_EQ(apres.NumeroReportPunition, 0u);
  // The place may be cleared.
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierLieu(n, 0)));
  EXPECT_EQ(LuSeance(n).NumeroLieuDossier, 0u);
}

TEST_F(ServiceProgrammationPunition, TheSupervisorsArrayGoesOnPastAMissingSessionWhenAsked) {
  const Cardinal a = Seance(), b = Seance();
  const TRef<core::IResultat> r =
      Seances->ModifierSurveillantsTableau({a, b + 20, b}, Personnel, Professeur, OOT::OOT_ContinuerSiErreur);
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_THAT(t->GetEchecs(), ElementsAre(b + 20));
  for (const Cardinal n : {a, b}) {
    EXPECT_EQ(LuSeance(n).NumeroPersonnelSurveillant, Personnel) << n;
    EXPECT_EQ(LuSeance(n).NumeroProfesseurSurveillant, Professeur) << n;
  }
}

TEST_F(ServiceProgrammationPunition, DeletingASessionTakesThePostponementItSharesAndDetachesTheOthers) {
  const Cardinal s1 = Seance(), s2 = Seance(), s3 = Seance(), seule = Seance();
  const Cardinal report = Report(), autre = Report();
  for (const Cardinal s : {s1, s2, s3})
    ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s, report)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(seule, autre)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->Supprimer(s1)));
  EXPECT_FALSE(SeanceExiste(s1));
  EXPECT_FALSE(ReportExiste(report));
  EXPECT_EQ(LuSeance(s2).NumeroReportPunition, 0u);
  EXPECT_EQ(LuSeance(s3).NumeroReportPunition, 0u);
  EXPECT_EQ(LuSeance(seule).NumeroReportPunition, autre);
  EXPECT_TRUE(ReportExiste(autre));
  // A session without postponement needs no postponement service.
  C.Liste.SetProxy(mc::IServiceReportPunition::IID, {});
  ASSERT_TRUE(core::essai::SansErreur(Seances->Supprimer(s2)));
  EXPECT_FALSE(SeanceExiste(s2));
  EXPECT_THROW(core::IgnorerResultat(Seances->Supprimer(s2), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Seances->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceProgrammationPunition, AFailingPostponementDeletionRollsBackAndRaisesTheSameException) {
  const Cardinal s1 = Seance(), s2 = Seance();
  const Cardinal report = Report();
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s1, report)));
  ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s2, report)));
  // The postponement's service detaches both sessions, deletes the
  // postponement, then fails.
  Faux.Recenser<mc::IServiceReportPunition>().Reaction = [&](const std::string& AOp, void* const*) {
    if (AOp != "Supprimer") return;
    for (const Cardinal s : {s1, s2}) core::LeverSiErreur(Seances->ModifierReportPunition(s, 0));
    C.Base->XiReportPunition()->DetruireCS(report);
    throw std::runtime_error("report refusé");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(Seances->Supprimer(s1), u"it raises"); }), "report refusé");
  EXPECT_THAT(Faux.Journal, ElementsAre("ReportPunition.Supprimer(" + std::to_string(report) + ")"));
  EXPECT_TRUE(SeanceExiste(s1));
  EXPECT_TRUE(ReportExiste(report));
  EXPECT_EQ(LuSeance(s1).NumeroReportPunition, report);
  EXPECT_EQ(LuSeance(s2).NumeroReportPunition, report);
}

class ProgrammationPunitionTableau : public TEssaiSeances, public ::testing::WithParamInterface<TCasOptionTableau> {};

TEST_P(ProgrammationPunitionTableau, TheMissingElementIsRecordedAndTheOthersGoOnOrStopAsTheOptionSays) {
  const Cardinal a = Seance(), b = Seance();
  const Cardinal absent = b + 30;
  VerifierOptionTableau(GetParam(), absent,
                        [&](OOT AOption) { return Seances->SupprimerTableau({a, absent, b}, AOption); });
  EXPECT_FALSE(SeanceExiste(a));
  EXPECT_EQ(SeanceExiste(b), GetParam().DernierGarde);
}

INSTANTIATE_TEST_SUITE_P(Options, ProgrammationPunitionTableau, CasOptionsTableau(), NomCasOptionTableau);

// With the real punishment and file services: a detention whose motive
// requires a file gets its one session and its file; postponed with a
// second session, its deletion takes both sessions, the postponement, the
// file and its element.
class SeancesEtPunitionsReelles : public TEssaiSeances {
 protected:
  SeancesEtPunitionsReelles() {
    C.Persister(C.Base->XiObjetDossier(), u"ObjetDossier");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiDossier(), u"Dossier");
    C.Persister(C.Base->XiElementDossier(), u"ElementDossier");
    C.Creer<TServiceElementDossier>();
    C.Creer<TServiceDossier>();
    C.Creer<TServicePunition>();
  }
};

TEST_F(SeancesEtPunitionsReelles, DeletingAPostponedPunishmentTakesItsSessionsPostponementAndFile) {
  const Cardinal eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
  const Cardinal grave = Ligne(C.Base->XiObjetDossier(), [](model::shared::TypeObjetDossier& o) {
    o.Libelle = u"Violence";
    o.DossierObligatoire = true;
  });
  sl::TypePunition p = C.Base->XiPunition()->Get(Punition);
  p.NumeroEleve = eleve;
  p.NumeroObjetDossier = grave;
  p.RetenueMultiple = true;
  auto punitions = mc::Acceder<mc::IServicePunition>(C.Liste);
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(punitions->CreerSurModele(shared::ContratDe<mc::TypePunition>(p), false, n)));
  const TCardinalDynArray seances = C.Base->XiProgrammationPunition()->NumerosArticlesDePunitionNumero(n);
  ASSERT_EQ(seances.size(), 1u);
  ASSERT_EQ(C.Base->XiDossier()->NombreArticles(), 1u);
  ASSERT_EQ(C.Base->XiElementDossier()->NombreArticles(), 1u);

  Cardinal deuxieme = 0;
  ASSERT_TRUE(core::essai::SansErreur(Seances->Creer(n, deuxieme)));
  const Cardinal report = Report();
  for (const Cardinal s : {seances[0], deuxieme})
    ASSERT_TRUE(core::essai::SansErreur(Seances->ModifierReportPunition(s, report)));
  ASSERT_TRUE(core::essai::SansErreur(punitions->Supprimer(n)));
  EXPECT_FALSE(C.Base->XiPunition()->Existe(n));
  EXPECT_FALSE(SeanceExiste(seances[0]));
  EXPECT_FALSE(SeanceExiste(deuxieme));
  EXPECT_FALSE(ReportExiste(report));
  EXPECT_EQ(C.Base->XiDossier()->NombreArticles(), 0u);
  EXPECT_EQ(C.Base->XiElementDossier()->NombreArticles(), 0u);
  EXPECT_TRUE(C.Base->XiPunition()->Existe(Punition));
}

// A web server's list loaded from a database server's over the in-process
// loopback: the session, its place and its supervisor travel as idents.
TEST(ProgrammationPunitionADistance, ThePlaceAndSupervisorReachTheServerRowsOfTheSameIdents) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteVlq client, serveur;
  for (TCoteVlq* cote : {&client, &serveur}) PersisterTablesPunition(*cote);
  serveur.Creer<TServiceProgrammationPunition>();
  services::essai::TBouclage b;
  b.Relier(serveur, client);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  // The server holds one more row of each table, first: its numbers differ.
  serveur.Base->XiPunition()->SetAutoriserTousReferencementsNuls(true);
  Ligne(serveur.Base->XiLieuDossier(), [](model::shared::TypeLieuDossier& l) { l.Nom = u"Cour"; });
  Ligne(serveur.Base->XiPersonnel(), [](model::shared::TypePersonnel& p) { p.Nom = u"AUTRE"; });
  Ligne(serveur.Base->XiPunition(), [](sl::TypePunition&) {});
  struct TNumeros {
    Cardinal Lieu = 0, Personnel = 0, Seance = 0;
  } numeros[2];
  for (int i = 0; i < 2; ++i) {
    model::queries::TBaseXiVlq& base = *(i == 0 ? client : serveur).Base;
    base.XiPunition()->SetAutoriserTousReferencementsNuls(true);
    const auto avecIdent = [](Cardinal AIdent) { return [AIdent](auto& r) { r.Ident = AIdent; }; };
    numeros[i].Lieu = Ligne(base.XiLieuDossier(), avecIdent(501));
    numeros[i].Personnel = Ligne(base.XiPersonnel(), avecIdent(502));
    const Cardinal punition = Ligne(base.XiPunition(), avecIdent(503));
    numeros[i].Seance = Ligne(base.XiProgrammationPunition(), [&](sl::TypeProgrammationPunition& s) {
      s.Ident = 504;
      s.NumeroPunition = punition;
    });
  }
  ASSERT_NE(numeros[0].Lieu, numeros[1].Lieu);
  auto seances = mc::Acceder<mc::IServiceProgrammationPunition>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceProgrammationPunition*>(seances.Get()), nullptr);  // the remote stub
  EXPECT_FALSE(seances->ModifierLieu(numeros[0].Seance, numeros[0].Lieu));
  EXPECT_FALSE(seances->ModifierSurveillantsTableau({numeros[0].Seance}, numeros[0].Personnel, 0,
                                                    OOT::OOT_AnnulerSiErreur));
  const sl::TypeProgrammationPunition s = serveur.Base->XiProgrammationPunition()->Get(numeros[1].Seance);
  EXPECT_EQ(s.NumeroLieuDossier, numeros[1].Lieu);
  EXPECT_EQ(s.NumeroPersonnelSurveillant, numeros[1].Personnel);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_programmation_punition_test
