// The calendar periods: creation and deletion with their links, the
// standard-alternation repair, detaching, the built calendars and the year
// updates, over a shared base with the built-in rows.
#include "services/shared/ImplServiceQdr_PeriodeCalendrier.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "serverlink/InvocationService.h"
#include "serverlink/OrdreDeclencherException.h"
#include "services/shared/Bouclage_test.h"
#include "services/shared/CoteCalendriers_test.h"

namespace services::shared::essai::impl_service_qdr_periode_calendrier_test {
namespace {

class PeriodesCalendrier : public ::testing::Test {
 protected:
  void SetUp() override { C.Base->ParametresAnnee()->SetNombreSemaines(36); }
  TCoteCalendriers C;
};

TEST_F(PeriodesCalendrier, CreatingTiesThePeriodToItsCalendarOnly) {
  const Cardinal liens = C.Liens().NombreArticles();
  const Cardinal libre = C.Periode(u"Libre", Semaines(1, 4));
  EXPECT_EQ(C.Liens().NombreArticles(), liens);
  const Cardinal cal = C.Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const Cardinal p = C.Periode(u"Dans le calendrier", Semaines(1, 4), cal);
  const Cardinal l = C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(C.Vide, cal, p);
  ASSERT_NE(l, 0u);
  EXPECT_EQ(C.Liens().Get(l).OrigineCreation, OR::OCRAPCC_Pre_AltVidePeriode);
  EXPECT_EQ(C.Liens().NombreArticles(), liens + 1);
  // A whole record: no link either; weeks past 52 never get in.
  sh::TypePeriodeCalendrier modele = C.Periodes().Get(libre);
  modele.Ident = 0;
  modele.Libelle = u"Copie";
  modele.DomainePeriode = TypeDomaine::DepuisImage(~0ull);
  Cardinal copie = 0;
  C.SP()->CreerSurModele(ContratDe<mc::TypePeriodeCalendrier>(modele), copie);
  EXPECT_EQ(C.Periodes().Get(copie).DomainePeriode.VersChaine(), u"[1..52]");
  EXPECT_EQ(C.Liens().NombreArticles(), liens + 1);
  // An unknown calendar is refused before anything is written.
  const Cardinal periodes = C.Periodes().NombreArticles();
  EXPECT_THROW(C.Periode(u"Ailleurs", Semaines(1, 2), 99), std::exception);
  EXPECT_EQ(C.Periodes().NombreArticles(), periodes);
}

TEST_F(PeriodesCalendrier, TheWholeYearPeriodIsNeitherChangedNorDeleted) {
  EXPECT_EQ(Message([&] { C.SP()->ModifierLibelle(C.Annee, u"x"); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  EXPECT_THROW(C.SP()->Supprimer(C.Annee), std::exception);
  EXPECT_TRUE(C.Periodes().Existe(C.Annee));
}

TEST_F(PeriodesCalendrier, DeletingThePeriodOfTheStandardQGivesQTheWholeYearBack) {
  const Cardinal c1 = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal c2 = C.Calendrier(u"Deux", TypeModeleCalendrier::Personnalise, 2);
  const Cardinal p = C.Periode(u"Quinzaines", Semaines(1, 10), c1);
  C.SP()->ModifierAlternance(p, C.Q);
  ASSERT_NE(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(C.Q, c1, p), 0u);
  // Alone in its calendar the period's alternation reads as mixed: choosing
  // Q again keeps its one link instead of failing on a second.
  const Cardinal liens = C.Liens().NombreArticles();
  C.SP()->ModifierAlternance(p, C.Q);
  EXPECT_EQ(C.Liens().NombreArticles(), liens);
  EXPECT_EQ(C.Alternances().Get(C.Q).DomaineAlternance.VersChaine(), u"[1..10]");
  EXPECT_EQ(C.Liens().NumerosArticlesDAlternanceEtDeCalendrier(C.Q, 0).size(), 0u);

  C.SP()->Supprimer(p);
  EXPECT_FALSE(C.Periodes().Existe(p));
  const sh::TypeAlternance q = C.Alternances().Get(C.Q);
  EXPECT_EQ(q.DomaineAlternance, TypeDomaine::Plein());
  EXPECT_EQ(q.ChoixFrequence, (sh::TypeChoixFrequencePlace{FP::QZ1, FP::QZ2}));
  for (const Cardinal cal : {0u, c1, c2})
    EXPECT_NE(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(C.Q, cal, C.Annee), 0u) << cal;
  EXPECT_FALSE(C.Net.EnTransaction());
}

// The change opens its transaction only when it writes, and none for a lone
// last link made inside the caller's: either way the caller's rollback
// takes everything back, and a change made alone still lasts.
TEST_F(PeriodesCalendrier, AnAlternationChosenInsideAnOperationGoesWithItsRollback) {
  const Cardinal cal = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal p = C.Periode(u"P", Semaines(5, 5), cal), q = C.Periode(u"Q", Semaines(6, 6), cal);
  const Cardinal nouvelle = C.Alternance(OA::OCA_Utilisateur, u"X", Semaines(5, 5));
  const Cardinal ailleurs = C.Alternance(OA::OCA_Utilisateur, u"Y", TypeDomaine::Vide());
  C.SP()->ModifierAlternance(q, ailleurs);
  const Cardinal lienQ = C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(ailleurs, cal, q);
  ASSERT_NE(lienQ, 0u);
  const auto& service = dynamic_cast<const TServicePeriodeCalendrier&>(*C.SP());
  const Cardinal liens = C.Liens().NombreArticles();
  for (const Cardinal a : {nouvelle, ailleurs}) {
    SCOPED_TRACE(a == nouvelle ? "an alternation without links" : "an alternation with a link elsewhere");
    const TypeDomaine semaines = C.Alternances().Get(a).DomaineAlternance;
    EXPECT_EQ(Message([&] {
                EnTransaction(service, [&] {
                  C.SP()->ModifierAlternance(p, a);
                  EXPECT_NE(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a, cal, p), 0u);
                  throw std::runtime_error("annulée");
                });
              }),
              "annulée");
    EXPECT_EQ(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a, cal, p), 0u);
    EXPECT_EQ(C.Liens().NombreArticles(), liens);
    EXPECT_EQ(C.Alternances().Get(a).DomaineAlternance, semaines);
    EXPECT_FALSE(C.Net.EnTransaction());
  }
  EXPECT_TRUE(C.Liens().Existe(lienQ));

  // A caller that goes on after the change failed on its last link keeps
  // none of the change's earlier writes.
  struct TRefusLiens {
    void Refuser(objectdb::TPublisher&, const objectdb::TypeCheminEvenement&, void*) {
      throw std::runtime_error("lien refusé");
    }
  } refus;
  const auto rappel = objectdb::CallbackDe<&TRefusLiens::Refuser>(&refus);
  ASSERT_TRUE(C.Base->Publisher().AbonnerXiCS(&C.Liens(), objectdb::TypeOperation::cNotifAvantCreation, 0, rappel));
  for (const Cardinal a : {nouvelle, ailleurs}) {
    SCOPED_TRACE(a == nouvelle ? "an alternation without links" : "an alternation with a link elsewhere");
    const TypeDomaine semaines = C.Alternances().Get(a).DomaineAlternance;
    EnTransaction(service, [&] {
      EXPECT_EQ(Message([&] { C.SP()->ModifierAlternance(p, a); }), "lien refusé");
    });
    EXPECT_EQ(C.Liens().NombreArticles(), liens);
    EXPECT_EQ(C.Alternances().Get(a).DomaineAlternance, semaines);
    EXPECT_FALSE(C.Net.EnTransaction());
  }
  EXPECT_TRUE(C.Liens().Existe(lienQ));
  ASSERT_TRUE(C.Base->Publisher().DesabonnerXiCS(&C.Liens(), objectdb::TypeOperation::cNotifAvantCreation, 0, rappel));

  C.SP()->ModifierAlternance(p, nouvelle);
  EXPECT_NE(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(nouvelle, cal, p), 0u);
  EXPECT_EQ(C.Liens().NombreArticles(), liens + 1);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(PeriodesCalendrier, AnAlternationThatIsNotStandardStaysEmpty) {
  const Cardinal c1 = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal p = C.Periode(u"P", Semaines(1, 10), c1);
  const Cardinal a = C.Alternance(OA::OCA_Utilisateur, u"QX", TypeDomaine::Vide());
  C.SP()->ModifierAlternance(p, a);
  C.SP()->Supprimer(p);
  EXPECT_TRUE(C.Alternances().Get(a).DomaineAlternance.EstVide());
  EXPECT_TRUE(C.Liens().NumerosArticlesDAlternanceNumero(a).empty());
}

TEST_F(PeriodesCalendrier, TheColourFollowsTheFrequencyOnlyForPeriodsInsideIt) {
  struct Cas {
    TypeDomaine Periode;
    core::Integer Couleur;
    core::Integer Attendue;
  } cas[] = {{Semaines(1, 5), 10, 10}, {Semaines(1, 4), 10, 20}, {Semaines(2, 3), 11, 11}};
  int i = 0;
  for (const Cas& c : cas) {
    const Cardinal p = C.Periode(u"P" + String(1, char16_t(u'a' + i++)), c.Periode);
    C.SP()->ModifierCouleur(p, c.Couleur);
    C.SP()->ActualiserCouleurSurModificationCouleurFrequence(p, Semaines(1, 4), 10, 20);
    EXPECT_EQ(C.Periodes().Get(p).Couleur, c.Attendue) << i;
  }
}

TEST_F(PeriodesCalendrier, DetachingCopiesThePeriodIntoTheOtherCalendars) {
  const Cardinal c1 = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal c2 = C.Calendrier(u"Deux", TypeModeleCalendrier::Personnalise, 2);
  const Cardinal p = C.Periode(u"Stage", Semaines(5, 8), c1);
  const Cardinal periodes = C.Periodes().NombreArticles();
  C.SP()->DetacherDesAutresCalendriers(p, c1);  // in the reference calendar alone
  EXPECT_EQ(C.Periodes().NombreArticles(), periodes);

  C.Lien(OR::OCRAPCC_Utilisateur, C.Vide, p, c2);
  C.Periode(u"Stage_1", Semaines(5, 8));  // the first label is taken
  C.SP()->DetacherDesAutresCalendriers(p, c1);
  const Cardinal copie = C.PeriodeDeLibelle(u"Stage_1_2");
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(C.Periodes().Get(copie).DomainePeriode, Semaines(5, 8));
  EXPECT_EQ(C.Liens().NumerosCalendriersDePeriodeCalendrier(p), TCardinalDynArray{c1});
  EXPECT_EQ(C.Liens().NumerosCalendriersDePeriodeCalendrier(copie), TCardinalDynArray{c2});
}

TEST_F(PeriodesCalendrier, TrimestersHoldTheCountrysWorkedWeeks) {
  auto& annee = *C.Base->ParametresAnnee();
  const auto travaillees = [&](const TypeDomaine& d) { return annee.NbSemainesTravaillees(d); };
  for (const auto& [t1, t2] : {std::pair{12, 12}, std::pair{20, 20}}) {
    const auto t = DecouperEnTrimestres(annee, 36, t1, t2);
    for (const TypeDomaine& d : t) EXPECT_EQ(travaillees(d), 12) << t1;
    EXPECT_EQ(t[0].VersChaine(), u"[1..12]");
  }
  // A holiday week stretches the trimester it falls in.
  annee.SetSemainesCompletesFeriees(SemainesDe({5, 30}));
  const auto t = DecouperEnTrimestres(annee, 38, 12, 12);
  EXPECT_EQ(t[0].VersChaine(), u"[1..13]");
  EXPECT_EQ(t[1].VersChaine(), u"[14..25]");
  EXPECT_EQ(t[2].VersChaine(), u"[26..38]");
}

TEST_F(PeriodesCalendrier, ATrimesterCalendarIsBuiltWithItsStandardAlternations) {
  const Cardinal cal = C.Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  C.Reinitialiser(TypeModeleCalendrier::Trimestriel);
  const struct {
    const char16_t* Libelle;
    const char16_t* Abreviation;
    core::Integer Couleur;
    OA Origine;
    const char16_t* Code;
    Cardinal Numerateur;
    TypeDomaine Domaine;
  } attendus[] = {{u"Trimestre 1", u"T1", 0xCCCCCC, OA::OCA_PreSiTrim_T1, u"T1", 12, Semaines(1, 12)},
                  {u"Trimestre 2", u"T2", 0xB3B3B3, OA::OCA_PreSiTrim_T2, u"T2", 12, Semaines(13, 24)},
                  {u"Trimestre 3", u"T3", 0x999999, OA::OCA_PreSiTrim_T3, u"T3", 12, Semaines(25, 36)}};
  for (const auto& a : attendus) {
    const Cardinal p = C.PeriodeDeLibelle(a.Libelle);
    ASSERT_NE(p, 0u) << a.Numerateur;
    const sh::TypePeriodeCalendrier periode = C.Periodes().Get(p);
    EXPECT_EQ(periode.Abreviation.VersChaine(), a.Abreviation);
    EXPECT_EQ(periode.LibelleRacine.VersChaine(), a.Libelle);
    EXPECT_EQ(periode.Couleur, a.Couleur);
    EXPECT_EQ(periode.OrigineCreation, OP::OCPC_Expl_Trimestriel);
    EXPECT_EQ(periode.DomainePeriode, a.Domaine);
    const Cardinal alt = C.Alternances().AlternanceStd(a.Origine);
    ASSERT_NE(alt, 0u) << a.Numerateur;
    EXPECT_EQ(C.AlternanceDe(p, cal), alt);
    EXPECT_EQ(C.Code(alt), a.Code);
    EXPECT_EQ(C.Alternances().Get(alt).Numerateur, a.Numerateur);
    EXPECT_EQ(C.Alternances().Get(alt).DomaineAlternance, a.Domaine);
  }
  const Cardinal t23 = C.Alternances().AlternanceStd(OA::OCA_PreSiTrim_T23);
  ASSERT_NE(t23, 0u);
  EXPECT_EQ(C.Code(t23), u"T23");
  EXPECT_EQ(C.Alternances().Get(t23).DomaineAlternance, Semaines(13, 36));
  EXPECT_EQ(C.Alternances().Get(t23).Numerateur, 24u);
  // The whole year is in the calendar too, with the empty alternation.
  EXPECT_NE(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(C.Vide, cal, C.Annee), 0u);
  EXPECT_FALSE(C.Net.EnTransaction());

  // Built again, the same rows serve.
  const Cardinal periodes = C.Periodes().NombreArticles(), alternances = C.Alternances().NombreArticles();
  C.Reinitialiser(TypeModeleCalendrier::Trimestriel);
  EXPECT_EQ(C.Periodes().NombreArticles(), periodes);
  EXPECT_EQ(C.Alternances().NombreArticles(), alternances);
}

TEST_F(PeriodesCalendrier, NumeratorsFollowTheYearsWeeks) {
  C.Base->ParametresAnnee()->SetNombreSemaines(37);
  C.Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  C.Reinitialiser(TypeModeleCalendrier::Trimestriel, 37);
  const Cardinal attendus[] = {13, 12, 12};
  const OA origines[] = {OA::OCA_PreSiTrim_T1, OA::OCA_PreSiTrim_T2, OA::OCA_PreSiTrim_T3};
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(C.Alternances().Get(C.Alternances().AlternanceStd(origines[i])).Numerateur, attendus[i]) << i;
}

TEST_F(PeriodesCalendrier, AConflictingCodeIsRenamedAndTheLettersRunOut) {
  const Cardinal autre = C.Alternance(OA::OCA_Utilisateur, u"T1", Semaines(1, 2));
  C.Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  C.Reinitialiser(TypeModeleCalendrier::Trimestriel);
  EXPECT_EQ(C.Code(autre), u"T1U");
  EXPECT_EQ(C.Code(C.Alternances().AlternanceStd(OA::OCA_PreSiTrim_T1)), u"T1");

  // A code of three characters changes its first one; with every letter taken nothing is built.
  TCoteCalendriers D;
  D.Base->ParametresAnnee()->SetNombreSemaines(36);
  D.Alternance(OA::OCA_Utilisateur, u"T12", Semaines(1, 2));
  for (const char16_t l : String(u"UVWXYZABCDEFGIJKLMNOPR"))
    D.Alternance(OA::OCA_Utilisateur, String(1, l) + u"12", Semaines(1, 2));
  D.Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const Cardinal periodes = D.Periodes().NombreArticles(), alternances = D.Alternances().NombreArticles(),
                 liens = D.Liens().NombreArticles();
  EXPECT_EQ(Message([&] { D.Reinitialiser(TypeModeleCalendrier::Trimestriel); }), "Modification impossible");
  EXPECT_EQ(D.Periodes().NombreArticles(), periodes);
  EXPECT_EQ(D.Alternances().NombreArticles(), alternances);
  EXPECT_EQ(D.Liens().NombreArticles(), liens);
  EXPECT_EQ(D.Alternances().AlternanceStd(OA::OCA_PreSiTrim_T1), 0u);
  EXPECT_FALSE(D.Net.EnTransaction());
}

TEST_F(PeriodesCalendrier, AWeeklyCalendarHasOnePeriodPerWeek) {
  auto& annee = *C.Base->ParametresAnnee();
  annee.SetSemainesCompletesFeriees(SemainesDe({8}));
  annee.InitialiserFrequences({TypeDomaine::Vide(), SemainesDe({5, 7}), SemainesDe({6})}, {0x00AA00, 0x0000BB, 0, 0},
                              true);
  EXPECT_EQ(Message([&] { C.SP()->MettreAJourHebdoSelonFrequence(C.Annee); }), "Modification impossible");
  const Cardinal hebdo = C.Calendrier(u"Semaines", TypeModeleCalendrier::Hebdomadaire, 1);
  C.Reinitialiser(TypeModeleCalendrier::Hebdomadaire);
  EXPECT_EQ(C.Liens().NombrePeriodesCalendrierDeCalendrier(
                hebdo, sh::TypeFiltrePeriodeCalendrier::tFPTjsRetirerAnneeComplete),
            36u);
  const struct {
    core::Integer Semaine;
    const char16_t *Libelle, *Abreviation, *Code;
    core::Integer Couleur;
    Cardinal Numerateur;
  } attendus[] = {{5, u"Semaine 5", u"5", u"5", 0x00AA00, 1},
                  {6, u"Semaine 6", u"6", u"6", 0x0000BB, 1},
                  {9, u"Semaine 9", u"9", u"9", 255, 1},
                  {8, u"Semaine fériée 8", u"F", u"F8", 255, 0}};
  for (const auto& a : attendus) {
    const Cardinal p = C.PeriodeDeLibelle(a.Libelle);
    ASSERT_NE(p, 0u) << a.Semaine;
    const sh::TypePeriodeCalendrier periode = C.Periodes().Get(p);
    EXPECT_EQ(periode.DomainePeriode, SemainesDe({a.Semaine}));
    EXPECT_EQ(periode.Abreviation.VersChaine(), a.Abreviation);
    EXPECT_EQ(periode.LibelleRacine.VersChaine(), a.Abreviation);
    EXPECT_EQ(periode.Couleur, a.Couleur);
    EXPECT_EQ(periode.OrigineCreation, OP::OCPC_Expl_Hebdo);
    const Cardinal alt = C.AlternanceDe(p, hebdo);
    ASSERT_NE(alt, 0u) << a.Semaine;
    EXPECT_EQ(C.Code(alt), a.Code);
    EXPECT_EQ(C.Alternances().Get(alt).Numerateur, a.Numerateur);
    EXPECT_EQ(C.Alternances().Get(alt).OrigineCreation, OA::OCA_Expl_Hebdo);
  }

  // Week 9 becomes a holiday, week 8 an ordinary week: each period follows.
  annee.SetSemainesCompletesFeriees(SemainesDe({9}));
  C.SC()->MettreAJourHebdomadaireSurChangementFrequences();
  const Cardinal neuf = C.PeriodeDeLibelle(u"Semaine fériée 9");
  ASSERT_NE(neuf, 0u);
  EXPECT_EQ(C.Periodes().Get(neuf).Couleur, 255);
  EXPECT_EQ(C.Periodes().Get(neuf).Abreviation.VersChaine(), u"F");
  const Cardinal huit = C.PeriodeDeLibelle(u"Semaine 8");
  ASSERT_NE(huit, 0u);
  EXPECT_EQ(C.Periodes().Get(huit).Abreviation.VersChaine(), u"8");
}

TEST_F(PeriodesCalendrier, ANewYearKeepsOrCutsThePeriods) {
  C.Periode(u"Après", Semaines(32, 34));
  const Cardinal dedans = C.Periode(u"Dedans", Semaines(10, 20));
  const Cardinal fin = C.Periode(u"Fin", Semaines(25, 36));
  C.SP()->ModifierEstCloturee(dedans, true);
  C.SP()->MettreAJourSurChangementAnneeScolaire(true, 30, 36, C.kPremiereDate, C.kPremiereDate + 209, {});
  EXPECT_EQ(C.PeriodeDeLibelle(u"Après"), 0u);
  EXPECT_EQ(C.Periodes().Get(dedans).DomainePeriode, Semaines(10, 20));
  EXPECT_FALSE(C.Periodes().Get(dedans).EstCloturee);
  EXPECT_EQ(C.Periodes().Get(fin).DomainePeriode, Semaines(25, 30));
  EXPECT_EQ(C.Periodes().Get(C.Annee).DomainePeriode, TypeDomaine::Plein());

  // A longer year: the period reaching the old end follows it.
  C.SP()->MettreAJourSurChangementAnneeScolaire(true, 40, 30, C.kPremiereDate, C.kPremiereDate + 279, {});
  EXPECT_EQ(C.Periodes().Get(fin).DomainePeriode, Semaines(25, 40));
  EXPECT_EQ(C.Periodes().Get(dedans).DomainePeriode, Semaines(10, 20));
  EXPECT_FALSE(C.Net.EnTransaction());

  // Without keeping the periods every calendar goes.
  C.Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  C.Reinitialiser(TypeModeleCalendrier::Trimestriel);
  C.SP()->MettreAJourSurChangementAnneeScolaire(false, 36, 40, C.kPremiereDate, C.kPremiereDate + 251, {});
  EXPECT_EQ(C.Calendriers().NombreArticles(), 0u);
  EXPECT_EQ(C.PeriodeDeLibelle(u"Trimestre 1"), 0u);
}

TEST_F(PeriodesCalendrier, TheCurrentYearsWeeksShiftWithItsStart) {
  const Cardinal p = C.Periode(u"P", Semaines(3, 10));
  C.Periode(u"Tôt", Semaines(1, 2));
  C.SP()->MettreAJourSurModificationAnneeScolaireEnCours(3, 36, 36, C.kPremiereDate + 14, C.kPremiereDate + 251, {});
  EXPECT_EQ(C.Periodes().Get(p).DomainePeriode, Semaines(1, 8));
  EXPECT_EQ(C.PeriodeDeLibelle(u"Tôt"), 0u);
  EXPECT_EQ(C.Periodes().Get(C.Annee).DomainePeriode, TypeDomaine::Plein());
}

TEST_F(PeriodesCalendrier, ChangingThePeriodsWeeksCarriesItsAlternation) {
  const Cardinal c1 = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal p = C.Periode(u"P", Semaines(1, 10), c1);
  const Cardinal a = C.Alternance(OA::OCA_Utilisateur, u"A", TypeDomaine::Vide());
  C.SP()->ModifierAlternance(p, a);
  C.SP()->ModifierDomaineAvecModificationAlternances(p, Semaines(1, 12));
  EXPECT_EQ(C.Periodes().Get(p).DomainePeriode, Semaines(1, 12));
  // No paired calendar holds A: its weeks follow the period's.
  EXPECT_EQ(C.Alternances().Get(a).DomaineAlternance, Semaines(1, 12));
  EXPECT_NE(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a, c1, p), 0u);
}

TEST_F(PeriodesCalendrier, AChangeWithinTheRunsKeepsTheAlternation) {
  const Cardinal c1 = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal c2 = C.Calendrier(u"Deux", TypeModeleCalendrier::Personnalise, 2);
  const Cardinal p = C.Periode(u"P", Semaines(1, 10), c1);
  const Cardinal autre = C.Periode(u"Autre", Semaines(1, 10), c2);
  const Cardinal a = C.Alternance(OA::OCA_Utilisateur, u"A", TypeDomaine::Vide());
  C.SP()->ModifierAlternance(p, a);
  C.Lien(OR::OCRAPCC_Utilisateur, a, autre, c2);
  // Weeks 11 and 12 leave A's run [1..10]: A has a link in the paired
  // calendar, so the period's link to it goes.
  C.SP()->ModifierDomaineAvecModificationAlternances(p, Semaines(1, 12));
  EXPECT_EQ(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a, c1, p), 0u);
  EXPECT_NE(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a, c2, autre), 0u);
}

TEST_F(PeriodesCalendrier, AChangeInsideAnotherPeriodsWeeksLeavesTheAlternationAlone) {
  const Cardinal c1 = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal p = C.Periode(u"P", Semaines(1, 10), c1);
  const Cardinal r = C.Periode(u"R", Semaines(5, 15), c1);
  const Cardinal a = C.Alternance(OA::OCA_Utilisateur, u"A", TypeDomaine::Vide());
  C.SP()->ModifierAlternance(p, a);
  C.Lien(OR::OCRAPCC_Utilisateur, a, r, c1);
  C.SA()->ModifierDomaineAlternance(a, Semaines(1, 15));
  // The run [1..15] keeps both its edges: A does not move.
  C.SP()->ModifierDomaineAvecModificationAlternances(p, Semaines(1, 8));
  EXPECT_EQ(C.Alternances().Get(a).DomaineAlternance, Semaines(1, 15));
  EXPECT_NE(C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a, c1, p), 0u);
  // Its first week leaves: the edge moves, A follows the period.
  C.SP()->ModifierDomaineAvecModificationAlternances(p, Semaines(2, 8));
  EXPECT_EQ(C.Alternances().Get(a).DomaineAlternance, Semaines(2, 15));
}

TEST(PeriodesCalendrierADistance, CreatingReturnsTheClientsNumberOfTheServersRow) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteCalendriers client, serveur;
  services::essai::TBouclage b;
  b.Relier(serveur, client);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  // The same calendar on both sides under other numbers.
  serveur.Calendrier(u"Avant", TypeModeleCalendrier::Personnalise, 9);
  Cardinal calendriers[2];
  for (auto* cote : {&client, &serveur}) {
    auto& t = cote->Calendriers();
    sh::TypeCalendrier c;
    t.InitialiserArticle(c);
    c.Ident = 700;
    c.Libelle = u"Commun";
    c.Rang = 1;
    calendriers[cote == &serveur] = t.CreerArticle(c);
  }
  ASSERT_NE(calendriers[0], calendriers[1]);
  // The server's new period gets an ident the client knows under its own number.
  auto& pc = client.Periodes();
  sh::TypePeriodeCalendrier image;
  pc.InitialiserArticle(image);
  image.Ident = serveur.Periodes().CompteurIdent() + 1;
  image.Libelle = u"Autre";
  const Cardinal decale = pc.CreerArticle(image);
  image.Libelle = u"Image";
  image.Ident = serveur.Periodes().CompteurIdent() + 2;
  const Cardinal attendu = pc.CreerArticle(image);
  (void)decale;

  auto distant = mc::Acceder<mc::IServicePeriodeCalendrier>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServicePeriodeCalendrier*>(distant.Get()), nullptr);
  serveur.Periode(u"Saut", Semaines(1, 1));  // the server's counter moves past the first
  Cardinal cree = 0;
  distant->Creer(Enumere<mc::TypeOrigineCreationPeriodeCalendrier>(OP::OCPC_Utilisateur), u"Image", Semaines(2, 3),
                 calendriers[0], cree);
  const Cardinal surServeur = serveur.PeriodeDeLibelle(u"Image");
  ASSERT_NE(surServeur, 0u);
  EXPECT_EQ(serveur.Periodes().Get(surServeur).Ident, image.Ident);
  EXPECT_EQ(cree, attendu);
  EXPECT_NE(serveur.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(serveur.Vide, calendriers[1],
                                                                                   surServeur),
            0u);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_periode_calendrier_test
