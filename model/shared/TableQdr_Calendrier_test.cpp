#include "model/shared/TableQdr_Calendrier.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/Type_FrequencePlace.h"
#include "model/params/Type_DemiJournee.h"
#include "model/params/UtilitaireQdr_VacancesScolaires.h"

namespace model::shared::table_qdr_calendrier_test {
namespace {

using essai::Creer;
using M = TypeModeleCalendrier;
using OP = TypeOrigineCreationPeriodeCalendrier;

Cardinal Calendrier(TXiCalendrier& t, const String& libelle, M modele, Cardinal rang) {
  TypeCalendrier c;
  t.InitialiserArticle(c);
  c.Libelle = libelle;
  c.ModeleCalendrier = modele;
  c.Rang = rang;
  return Creer(t, c);
}

TypeDomaine Semaines(Integer debut, Integer fin) {
  TypeDomaine d;
  d.InclurePlage(debut, fin);
  return d;
}

TEST(Calendriers, AnEmptyTableHasNoDefault) {
  TXiCalendrier t;
  EXPECT_FALSE(t.CalendriersSontActives());
  EXPECT_EQ(t.NumeroCalendrierAffectableParDefaut(), 0u);
  EXPECT_EQ(t.NumeroDuCalendrierDeRang(1), 0u);
}

TEST(Calendriers, PositionsCountRowsInRankOrderWhileRanksAreValues) {
  TXiCalendrier t;
  const Cardinal neuf = Calendrier(t, u"Semestres", M::Semestriel, 9);
  const Cardinal cinq = Calendrier(t, u"Trimestres", M::Trimestriel, 5);
  EXPECT_TRUE(t.CalendriersSontActives());
  EXPECT_EQ(t.NumeroDuCalendrierDeRang(1), cinq);
  EXPECT_EQ(t.NumeroDuCalendrierDeRang(2), neuf);
  EXPECT_EQ(t.NumeroDuCalendrierDeRang(3), 0u);
  EXPECT_EQ(t.NumeroDuCalendrierDeRang(0), 0u);
  EXPECT_EQ(t.NumeroArticleDeRang(9), neuf);
  EXPECT_EQ(t.NumeroArticleDeRang(2), 0u);
  EXPECT_EQ(t.RangDuCalendrierOuZero(neuf), 9u);
  EXPECT_EQ(t.RangDuCalendrierOuZero(77), 0u);
  EXPECT_EQ(t.NumeroCalendrierAffectableParDefaut(), cinq);
  EXPECT_EQ(t.NumeroCalendrierAffectableParDefautSauf(cinq), neuf);
  // The rank is unique.
  EXPECT_EQ(Calendrier(t, u"Autre", M::Hebdomadaire, 9), 0u);
}

TEST(Calendriers, DefaultExceptTheOnlyCalendarIsNone) {
  TXiCalendrier t;
  const Cardinal seul = Calendrier(t, u"Trimestres", M::Trimestriel, 1);
  EXPECT_EQ(t.NumeroCalendrierAffectableParDefautSauf(seul), 0u);
  EXPECT_EQ(t.NumeroCalendrierAffectableParDefautSauf(0), seul);
}

TEST(Calendriers, AModelNamesItsCalendarOnlyWhenItHasOne) {
  TXiCalendrier t;
  const Cardinal sem = Calendrier(t, u"S", M::Semestriel, 1);
  Calendrier(t, u"T1", M::Trimestriel, 2);
  Calendrier(t, u"T2", M::Trimestriel, 3);
  EXPECT_EQ(t.NumeroCalendrierDeModele(M::Trimestriel), 0u);
  EXPECT_TRUE(t.ExisteDeModele(M::Trimestriel));
  EXPECT_EQ(t.NumeroCalendrierDeModele(M::Semestriel), sem);
  EXPECT_EQ(t.NumeroCalendrierDeModele(M::Personnalise), 0u);
  EXPECT_FALSE(t.ExisteDeModele(M::Personnalise));
}

class PeriodesCalendrier : public ::testing::Test {
 protected:
  Cardinal Periode(const String& libelle, const TypeDomaine& domaine, OP origine = OP::OCPC_Utilisateur) {
    TypePeriodeCalendrier p;
    t.InitialiserArticle(p);
    p.Libelle = libelle;
    p.DomainePeriode = domaine;
    p.OrigineCreation = origine;
    return Creer(t, p);
  }
  TXiPeriodeCalendrier t;
};

TEST_F(PeriodesCalendrier, ANewPeriodIsAUsersOpenPeriodInOrange) {
  TypePeriodeCalendrier p;
  p.Couleur = 1;
  p.EstCloturee = true;
  p.OrigineCreation = OP::OCPC_Expl_Hebdo;
  t.InitialiserArticle(p);
  EXPECT_EQ(p.OrigineCreation, OP::OCPC_Utilisateur);
  EXPECT_EQ(p.Couleur, 26316);
  EXPECT_FALSE(p.EstCloturee);
  EXPECT_TRUE(p.DomainePeriode.EstVide());
}

TEST_F(PeriodesCalendrier, WeeksOfAPeriod) {
  const Cardinal p = Periode(u"T1", Semaines(1, 13));
  EXPECT_TRUE(t.EstconcerneeParLaSemaine(p, 13));
  for (Cardinal s : {14u, 0u, 60u}) EXPECT_FALSE(t.EstconcerneeParLaSemaine(p, s)) << s;
  EXPECT_TRUE(t.APourPremiereSemaine(p, 1));
  EXPECT_FALSE(t.APourPremiereSemaine(p, 2));
  EXPECT_FALSE(t.APourPremiereSemaine(p, 0));
  EXPECT_TRUE(t.EstInclueDansLedomaine(p, Semaines(1, 20)));
  EXPECT_FALSE(t.EstInclueDansLedomaine(p, Semaines(10, 20)));
  EXPECT_FALSE(t.EstInclueDansLedomaine(p, Semaines(30, 40)));
  EXPECT_TRUE(t.EstConcerneeParLeDomaine(p, Semaines(10, 20)));
  EXPECT_FALSE(t.EstConcerneeParLeDomaine(p, Semaines(30, 40)));
  // A number naming no period.
  EXPECT_FALSE(t.EstconcerneeParLaSemaine(99, 1));
  EXPECT_FALSE(t.APourPremiereSemaine(99, 0));
  EXPECT_FALSE(t.EstInclueDansLedomaine(99, Semaines(1, 52)));
}

TEST_F(PeriodesCalendrier, AnEmptyPeriodStartsAtWeekZeroAndMeetsNothing) {
  const Cardinal p = Periode(u"Vide", TypeDomaine::Vide());
  EXPECT_TRUE(t.APourPremiereSemaine(p, 0));
  EXPECT_FALSE(t.EstInclueDansLedomaine(p, TypeDomaine::Plein()));
  EXPECT_FALSE(t.EstConcerneeParLeDomaine(p, TypeDomaine::Plein()));
}

TEST_F(PeriodesCalendrier, WeeksOutsideTheYearNeverCount) {
  // Bit 53 holds no week: a period of weeks 1..13 plus it still lies inside 1..20.
  TypeDomaine d = Semaines(1, 13);
  d.Inclure(53);
  const Cardinal p = Periode(u"T1", d);
  EXPECT_TRUE(t.EstInclueDansLedomaine(p, Semaines(1, 20)));
  TypeDomaine hors;
  hors.Inclure(53);
  EXPECT_FALSE(t.EstConcerneeParLeDomaine(p, hors));
}

TEST_F(PeriodesCalendrier, CumulDomainesStopsAtTheFirstMissingPeriod) {
  const Cardinal a = Periode(u"A", Semaines(1, 5)), b = Periode(u"B", Semaines(20, 22));
  TypeDomaine d = TypeDomaine::Plein();
  t.CumulDomaines({}, d);
  EXPECT_TRUE(d.EstVide());
  t.CumulDomaines({a, b}, d);
  EXPECT_EQ(d.VersChaine(), u"[1..5,20..22]");
  EXPECT_THROW(t.CumulDomaines({a, 99, b}, d), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(d.VersChaine(), u"[1..5]");
}

TEST_F(PeriodesCalendrier, DomainAndLabelAreUniqueTogether) {
  const Cardinal p = Periode(u"T1", Semaines(1, 13));
  EXPECT_EQ(t.NumeroArticleDeDomaineEtLibelle(Semaines(1, 13), TypeChaineCourte25(u"T1")), p);
  EXPECT_EQ(t.NumeroDeDomaineEtLibelle(Semaines(1, 13), TypeChaineCourte25(u"T1")), p);
  EXPECT_EQ(t.NumeroArticleDeDomaineEtLibelle(Semaines(1, 12), TypeChaineCourte25(u"T1")), 0u);
  EXPECT_EQ(Periode(u"T1", Semaines(1, 13)), 0u);
  EXPECT_NE(Periode(u"T1", Semaines(14, 26)), 0u);
}

TEST_F(PeriodesCalendrier, OnlyTheWholeYearIsFoundByOrigin) {
  const Cardinal annee = Periode(u"  Année Complète", Semaines(1, 52), OP::OCPC_Pre_AnneeComplete);
  Periode(u"S1", Semaines(1, 2), OP::OCPC_Expl_Hebdo);
  Periode(u"S2", Semaines(3, 4), OP::OCPC_Expl_Hebdo);
  Periode(u"Moi", Semaines(5, 6), OP::OCPC_Utilisateur);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(OP::OCPC_Pre_AnneeComplete), annee);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(OP::OCPC_Expl_Hebdo), 0u);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(OP::OCPC_Utilisateur), 0u);
  // A second whole-year period is refused by the origin index.
  EXPECT_EQ(Periode(u"Encore", Semaines(1, 52), OP::OCPC_Pre_AnneeComplete), 0u);
}

TEST_F(PeriodesCalendrier, TheRegisteredWholeYearIsFixedUntilTheTableIsEmptied) {
  const Cardinal annee = Periode(u"  Année Complète", Semaines(1, 52), OP::OCPC_Pre_AnneeComplete);
  const Cardinal autre = Periode(u"T1", Semaines(1, 13));
  EXPECT_EQ(t.NumeroAnneeComplete(), 0u);
  EXPECT_TRUE(t.EstSupprimable(annee));
  t._Affecter_NumeroAnneeComplete(annee);
  EXPECT_EQ(t.NumeroAnneeComplete(), annee);
  EXPECT_FALSE(t.EstModifiable(annee));
  EXPECT_FALSE(t.EstSupprimable(annee));
  EXPECT_TRUE(t.EstModifiable(autre));
  EXPECT_TRUE(t.EstSupprimable(autre));
  t.Vider();
  EXPECT_EQ(t.NumeroAnneeComplete(), 0u);
}

TEST(ValeursAnnee, ClosingDatesPlacesAndZones) {
  using model::params::TypeDemiJournee;
  model::params::TArrayDemiJourOfTDateTime jours;
  jours.ModifierJourFermeture(TypeDemiJournee::Matin, true, 45000);
  jours.ModifierJourFermeture(TypeDemiJournee::Matin, true, 44000);
  jours.ModifierJourFermeture(TypeDemiJournee::Matin, true, 45000);
  EXPECT_EQ(jours.Dates(TypeDemiJournee::Matin), (std::vector<TDateTime>{44000, 45000}));
  jours.ModifierJourFermeture(TypeDemiJournee::Matin, false, 44000);
  jours.ModifierJourFermeture(TypeDemiJournee::Matin, false, 1);
  EXPECT_EQ(jours.Dates(TypeDemiJournee::Matin), (std::vector<TDateTime>{45000}));

  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineQ), TypeFrequencePlace::H);
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineAB), TypeFrequencePlace::H);
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineA), TypeFrequencePlace::QZ1);
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineB), TypeFrequencePlace::QZ2);
  EXPECT_EQ(model::params::LibelleZoneDeVacances(model::params::TypeZoneDeVacances::ZoneNulle), u"");
  EXPECT_EQ(model::params::LibelleZoneDeVacances(model::params::TypeZoneDeVacances::ZoneReunion), u"Réunion");
}

}  // namespace
}  // namespace model::shared::table_qdr_calendrier_test
