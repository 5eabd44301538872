// The calendar rows' service over the calendar services and the built-in
// rows: the annual rows of a calendar, detaching and replacing a period,
// and the deletion with its clean-up of an alternation's last row.
#include "services/shared/ImplServiceQdr_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

#include "services/shared/CoteCalendriers_test.h"
#include "services/shared/ServicesSMSEssai_test.h"

namespace services::shared::essai::impl_service_qdr_relation_alternance_periode_calendrier_calendrier_test {
namespace {

class LignesCalendrier : public ::testing::Test {
 protected:
  void SetUp() override { C.Base->ParametresAnnee()->SetNombreSemaines(36); }
  // The rows of the calendar, as (alternation, period, origin), in article order.
  std::vector<std::tuple<Cardinal, Cardinal, OR>> Lignes(Cardinal ACalendrier) {
    std::vector<std::tuple<Cardinal, Cardinal, OR>> r;
    for (const Cardinal n : C.Liens().NumerosArticles()) {
      const auto& l = C.Liens().Get(n);
      if (l.NumeroCalendrier == ACalendrier) r.emplace_back(l.NumeroAlternance, l.NumeroPeriodeCalendrier, l.OrigineCreation);
    }
    return r;
  }
  Cardinal Ligne(Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier) {
    return C.Liens().NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(AAlternance, ACalendrier, APeriode);
  }
  TCoteCalendriers C;
};

TEST_F(LignesCalendrier, TheAnnualRowsAreMadeOnceAndOnlyForWholeOrEmptyAlternations) {
  const Cardinal cal = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  // A fourth standard alternation whose weeks are some only: never annual.
  const Cardinal q1 = C.Alternance(OA::OCA_Pre_Q1, u"Q1", SemainesDe({1, 3, 5}));
  C.Alternances()._AffecterAlternanceStd(OA::OCA_Pre_Q1, q1);
  C.Lien(OR::OCRAPCC_Utilisateur, q1, C.Periode(u"Impaires", SemainesDe({1, 3, 5})), 0);
  for (const auto& [a, p, o] : Lignes(cal)) {
    (void)o;
    C.Liens().DetruireCS(Ligne(a, p, cal));
  }
  ASSERT_TRUE(Lignes(cal).empty());
  C.SR()->CreerAnnuellesCalendrier(cal);
  const auto faites = Lignes(cal);
  EXPECT_EQ(faites, (std::vector<std::tuple<Cardinal, Cardinal, OR>>{
                        {C.Vide, C.Annee, OR::OCRAPCC_Pre_AltVidePeAnnuelle},
                        {C.H, C.Annee, OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle},
                        {C.Q, C.Annee, OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle}}));
  C.SR()->CreerAnnuellesCalendrier(cal);
  EXPECT_EQ(Lignes(cal), faites) << "nothing the second time";
  const auto sansCalendrier = Lignes(0);
  C.SR()->CreerAnnuellesCalendrier(0);
  EXPECT_EQ(Lignes(0), sansCalendrier);
  EXPECT_ANY_THROW(C.SR()->CreerAnnuellesCalendrier(99));
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(LignesCalendrier, DetachingAPeriodDeletesItOnlyWhenNoOtherCalendarUsesIt) {
  const Cardinal c1 = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal c2 = C.Calendrier(u"Deux", TypeModeleCalendrier::Personnalise, 2);
  const Cardinal seule = C.Periode(u"Seule", Semaines(1, 4), c1);
  const Cardinal partagee = C.Periode(u"Partagee", Semaines(5, 8), c1);
  C.Lien(OR::OCRAPCC_Pre_AltVidePeriode, C.Vide, partagee, c2);
  C.SR()->DetacherPeriodeCalendrierDuCalendrier(seule, c1);
  EXPECT_FALSE(C.Periodes().Existe(seule));
  EXPECT_EQ(Ligne(C.Vide, seule, c1), 0u);
  C.SR()->DetacherPeriodeCalendrierDuCalendrier(partagee, c1);
  EXPECT_TRUE(C.Periodes().Existe(partagee));
  EXPECT_EQ(Ligne(C.Vide, partagee, c1), 0u);
  EXPECT_NE(Ligne(C.Vide, partagee, c2), 0u);
  EXPECT_ANY_THROW(C.SR()->DetacherPeriodeCalendrierDuCalendrier(partagee, 0)) << "calendar 0 refused";
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(LignesCalendrier, ReplacingAPeriodMovesItsRowsAndDropsTheOldOne) {
  const Cardinal cal = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal ancienne = C.Periode(u"Ancienne", Semaines(1, 4), cal);
  const Cardinal nouvelle = C.Periode(u"Nouvelle", Semaines(1, 6));
  const Cardinal x = C.Alternance(OA::OCA_Utilisateur, u"X", TypeDomaine::Vide());
  const Cardinal ligneX = C.Lien(OR::OCRAPCC_Utilisateur, x, ancienne, cal);
  C.SR()->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(ancienne, cal, nouvelle);
  EXPECT_EQ(C.Liens().Get(ligneX).NumeroPeriodeCalendrier, nouvelle);
  EXPECT_FALSE(C.Periodes().Existe(ancienne));
  EXPECT_NE(Ligne(C.Vide, nouvelle, cal), 0u);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(LignesCalendrier, DeletingARowCleansUpAndRefreshesTheWeeks) {
  const Cardinal cal = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal p1 = C.Periode(u"P1", Semaines(1, 4), cal), p2 = C.Periode(u"P2", Semaines(5, 8), cal);
  const Cardinal p3 = C.Periode(u"P3", Semaines(9, 12), cal);
  const Cardinal a = C.Alternance(OA::OCA_Utilisateur, u"A", TypeDomaine::Vide());
  const Cardinal x = C.Alternance(OA::OCA_Utilisateur, u"X", TypeDomaine::Vide());
  const struct {
    bool xAilleurs;  // X has another row in the calendar
    bool resteGarde;
  } cas[] = {{false, false}, {true, true}};
  for (const auto& k : cas) {
    const Cardinal a1 = C.Lien(OR::OCRAPCC_Utilisateur, a, p1, cal), a2 = C.Lien(OR::OCRAPCC_Utilisateur, a, p2, cal);
    const Cardinal x2 = C.Lien(OR::OCRAPCC_Utilisateur, x, p2, cal);
    const Cardinal x3 = k.xAilleurs ? C.Lien(OR::OCRAPCC_Utilisateur, x, p3, cal) : 0;
    C.SR()->Supprimer(a1);
    EXPECT_FALSE(C.Liens().Existe(a1));
    EXPECT_EQ(C.Liens().Existe(a2), k.resteGarde) << k.xAilleurs;
    const TypeDomaine semaines = C.Alternances().Get(a).DomaineAlternance;
    if (k.resteGarde) EXPECT_EQ(semaines.VersChaine(), u"[5..8]");
    else EXPECT_TRUE(semaines.EstVide());
    for (const Cardinal n : {a2, x2, x3})
      if (n && C.Liens().Existe(n)) C.Liens().DetruireCS(n);
  }
  // The first standard alternation's row: its weeks become none.
  const Cardinal vide1 = Ligne(C.Vide, p1, cal);
  ASSERT_NE(vide1, 0u);
  C.SR()->Supprimer(vide1);
  EXPECT_TRUE(C.Alternances().Get(C.Vide).DomaineAlternance.EstVide());
  EXPECT_ANY_THROW(C.SR()->Supprimer(C.Liens().NumeroArticleVide())) << "the empty link stays";
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(LignesCalendrier, AChangeOfPeriodNeedsAnExistingPeriod) {
  const Cardinal cal = C.Calendrier(u"Un", TypeModeleCalendrier::Personnalise, 1);
  const Cardinal p1 = C.Periode(u"P1", Semaines(1, 4), cal), p2 = C.Periode(u"P2", Semaines(5, 8));
  const Cardinal x = C.Alternance(OA::OCA_Utilisateur, u"X", TypeDomaine::Vide());
  const Cardinal l = C.Lien(OR::OCRAPCC_Utilisateur, x, p1, cal);
  EXPECT_ANY_THROW(C.SR()->ModifierPeriodeCalendrier(l, 0));
  EXPECT_ANY_THROW(C.SR()->ModifierPeriodeCalendrier(l, 999));
  EXPECT_EQ(C.Liens().Get(l).NumeroPeriodeCalendrier, p1);
  const auto r = C.SR()->ModifierPeriodeCalendrierTableau(
      {l, 999}, p2, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(C.Liens().Get(l).NumeroPeriodeCalendrier, p2);
  EXPECT_EQ(Echecs(r), (std::vector<Cardinal>{999}));
  // Only the failures are recorded: the row changed counts no success.
  const auto t = core::Interroger<objectdb::IResultatOperationTableau>(r.Get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNombreSucces(), 0);
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_relation_alternance_periode_calendrier_calendrier_test
