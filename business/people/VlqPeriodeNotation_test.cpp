#include "business/people/VlqPeriodeNotation.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "core/Langue.h"

namespace business::people::vlq_periode_notation_test {
namespace {

using business::assessment::TContextePeriodeNotation;
using essai::kDerniere;
using essai::kFinS1;
using essai::kFinT1;
using essai::kFinT2;
using essai::kPremiere;
using essai::Ligne;
using GN = TypeGenreNotation;
using PO = TypePeriodeNotationOfficielle;
using model::assessment::TypeClasse;

class Periods : public essai::TFixtureBase {};

TEST_F(Periods, OfficialPeriodsOfDatesAndTheirBoundaries) {
  struct Cas {
    GN Genre;
    TDateTime Date;
    PO Officielle;
    Cardinal Standard;
  } cas[] = {
      {GN::Trimestrielle, kPremiere - 1, PO::PeriodeContinue, 0},
      {GN::Trimestrielle, kPremiere, PO::PremierTrimestre, 1},
      {GN::Trimestrielle, kFinT1, PO::PremierTrimestre, 1},
      {GN::Trimestrielle, kFinT1 + 1, PO::SecondTrimestre, 2},
      {GN::Trimestrielle, kFinT2 + 1, PO::TroisiemeTrimestre, 3},
      {GN::Trimestrielle, kDerniere, PO::PeriodeContinue, 0},
      {GN::Semestrielle, kFinS1, PO::PremierSemestre, 4},
      {GN::Semestrielle, kFinS1 + 1, PO::SecondSemestre, 5},
      {GN::Semestrielle, kDerniere, PO::PeriodeContinue, 0},
      {GN::Annuelle, kFinS1, PO::PeriodeContinue, 6},
      {GN::Annuelle, kDerniere, PO::PeriodeContinue, 0},
      {GN::Multiple, kFinS1, PO::PeriodeContinue, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Genre) << " " << c.Date - kPremiere);
    EXPECT_EQ(TPeriodeNotation::GetPeriodeOfficielle(c.Genre, c.Date), c.Officielle);
    EXPECT_EQ(TPeriodeNotation::GetArticleNumero(c.Genre, c.Date), c.Standard);
  }
  EXPECT_EQ(TPeriodeNotation::GetDateFin(1), kFinT1);
  EXPECT_EQ(TPeriodeNotation::GetDateDebut(2), kFinT1);
  EXPECT_EQ(TPeriodeNotation::GetDateDebut(5), kFinS1);
  EXPECT_EQ(TPeriodeNotation::GetDateDebut(6), kPremiere);
  const Cardinal bac = Periode(u"Bac blanc", true, kFinT2, kFinT2 + 3);
  EXPECT_EQ(TPeriodeNotation::GetDateDebut(bac), kFinT2);
  EXPECT_EQ(TPeriodeNotation::GetDateFin(bac), kFinT2 + 3);
  EXPECT_EQ(TPeriodeNotation::GetDateFin(99), 0);
}

TEST_F(Periods, CalculationPeriodsOfTheBuiltInRowsEndTheDayBeforeTheNextStarts) {
  struct Cas {
    Cardinal Numero;
    TDateTime Debut, Fin;
  } cas[] = {{1, kPremiere, kFinT1 - 1}, {2, kFinT1, kFinT2 - 1}, {3, kFinT2, kDerniere},
             {4, kPremiere, kFinS1 - 1}, {5, kFinS1, kDerniere},  {6, kPremiere, kDerniere}};
  for (const Cas& c : cas) {
    const TypePeriodeNotationCalcul p = PeriodeCalculDePeriodeNotation(c.Numero);
    EXPECT_EQ(p.ChoixNotation, TypeChoixNotation::NotationParDefaut) << c.Numero;
    EXPECT_EQ(p.NumeroPeriodeNotation, c.Numero);
    EXPECT_EQ(p.DateDebutNotation, c.Debut) << c.Numero;
    EXPECT_EQ(p.DateFinNotation, c.Fin) << c.Numero;
  }
  const Cardinal sansDates = Periode(u"Hors p\u00E9riode");
  const TypePeriodeNotationCalcul u = PeriodeCalculDePeriodeNotation(sansDates);
  EXPECT_EQ(u.ChoixNotation, TypeChoixNotation::ParPeriode);
  EXPECT_EQ(u.DateDebutNotation, kPremiere) << "no own start: the year's";
  EXPECT_EQ(u.DateFinNotation, kDerniere);
  const TypePeriodeNotationCalcul annee = PeriodeCalculDePeriodeNotation(0);
  EXPECT_EQ(annee.ChoixNotation, TypeChoixNotation::AnneeComplete);
  EXPECT_EQ(annee.DateFinNotation, kDerniere);
  const TypePeriodeNotationCalcul entre = PeriodeCalculDeChoix(TypeChoixNotation::EntreDates, 3, 10, 20);
  EXPECT_EQ(entre.NumeroPeriodeNotation, 0u);
  EXPECT_EQ(entre.DateDebutNotation, 10);
  EXPECT_EQ(entre.DateFinNotation, 20);
}

TEST_F(Periods, KindsNumbersAndCouncilRanksCorrespond) {
  EXPECT_TRUE(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(GN::Trimestrielle, 7));
  EXPECT_TRUE(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(GN::Annuelle, 0));
  EXPECT_FALSE(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(GN::Semestrielle, 3));
  EXPECT_TRUE(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(GN::Semestrielle, 4));
  EXPECT_FALSE(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(GN::Annuelle, 5));
  EXPECT_TRUE(TPeriodeNotation::GenreNotationCorrespondALaPeriodeNotationNumero(GN::Multiple, 5));

  const Cardinal utilisateur = Periode(u"Bac blanc");
  for (Cardinal n : {Cardinal(5), Cardinal(0)}) {
    Cardinal p = n;
    CorrigerPeriodeNotationStandard(p);
    EXPECT_EQ(p, 1u) << n;
  }
  for (Cardinal n : {Cardinal(9), utilisateur}) {
    Cardinal p = n;
    CorrigerPeriodeNotationStandard(p);
    EXPECT_EQ(p, n);
  }
  const Cardinal rangs[] = {2, 3, 1, 2, 3, 1};
  for (Cardinal n = 1; n <= 6; ++n) EXPECT_EQ(IndiceDateConseilDePeriodeNotation(n), rangs[n - 1]) << n;
  EXPECT_EQ(IndiceDateConseilDePeriodeNotation(utilisateur), 0u);
  EXPECT_EQ(PeriodeNotationDIndiceDateConseil(2, GN::Trimestrielle), 1u);
  EXPECT_EQ(PeriodeNotationDIndiceDateConseil(1, GN::Trimestrielle), 3u);
  EXPECT_EQ(PeriodeNotationDIndiceDateConseil(3, GN::Semestrielle), 5u);
  EXPECT_EQ(PeriodeNotationDIndiceDateConseil(1, GN::Semestrielle), 0u);
  EXPECT_EQ(PeriodeNotationDIndiceDateConseil(1, GN::Annuelle), 6u);
  EXPECT_EQ(PeriodeNotationStandard(GN::Semestrielle), 4u);
  EXPECT_EQ(PeriodeNotationStandard(GN::Multiple), 1u);
  EXPECT_TRUE(EstPremierTrimestreOuPeriodeUtilisateur(utilisateur));
  EXPECT_TRUE(EstPremierTrimestreOuPeriodeUtilisateur(1));
  EXPECT_FALSE(EstPremierTrimestreOuPeriodeUtilisateur(2));
  EXPECT_FALSE(EstPremierTrimestreOuPeriodeUtilisateur(0));
}

TEST_F(Periods, LabelSearchTrimsAndIgnoresCaseAndAccentsAndBuiltInRowsAreTheDefaults) {
  const Cardinal bac = Periode(u"Bac blanc  ");
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(u"bac blanc"), bac);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(u"BAC BLANC"), bac);
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(u"annee"), 6u);
  EXPECT_FALSE(TPeriodeNotation::Existe(u"Bac"));
  EXPECT_EQ(TPeriodeNotation::StrLibelle(bac), u"Bac blanc  ");
  EXPECT_EQ(TPeriodeNotation::StrLibelle(77), u"");
  EXPECT_EQ(TPeriodeNotation::GetArticlesParDefaut(), (TCardinalDynArray{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(3));
  EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(bac));
  EXPECT_FALSE(TPeriodeNotation::EstUnePeriodeNotationOfficielle(0));
}

TEST_F(Periods, AfterALanguageChangeStandardPeriodsAreFoundOnlyByTheNewTranslations) {
  const TDateTime hiver = kFinT1 + 10;
  ASSERT_EQ(TPeriodeNotation::GetArticleNumero(GN::Trimestrielle, hiver), 2u);
  const std::string chaines =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n"
      "<chaine cle=\"VlqConstTrimestre2\">Term 2</chaine>\r\n</chaines>\r\n";
  const core::THandleModule anglais = core::TModulesProcessus::AjouterModule(u"anglais.lng", {{"CHAINES", chaines}});
  core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, anglais);
  core::TDictionnaire::Reinitialiser();
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(GN::Trimestrielle, hiver), 0u) << "the row still says Trimestre 2";
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(GN::Trimestrielle, kPremiere), 1u) << "untranslated key";
  auto* periodes = Base->XiPeriodeNotation();
  auto ligne = periodes->Get(2);
  ligne.Libelle = u"Term 2";
  ASSERT_TRUE(periodes->ModifierArticle(2, ligne));
  EXPECT_EQ(TPeriodeNotation::GetArticleNumero(GN::Trimestrielle, hiver), 2u);
  core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, core::kModuleProgramme);
  core::TDictionnaire::Reinitialiser();
}

TEST_F(Periods, OneBackupSlotKeepsTheLastSavedState) {
  auto& e = TContextePeriodeNotation::Courant();
  e.NumeroPeriodeNotationCourante = 1;
  e.ChoixNotationCourant = TypeChoixNotation::ParPeriode;
  SauverPeriodeCalcul();
  e.NumeroPeriodeNotationCourante = 2;
  e.GenreNotationCourant = GN::Semestrielle;
  e.PeriodeNotationCalculCourante.DateFinNotation = 42;
  SauverPeriodeCalcul();
  e = {};
  RestaurerPeriodeCalcul();
  EXPECT_EQ(e.NumeroPeriodeNotationCourante, 2u);
  EXPECT_EQ(e.GenreNotationCourant, GN::Semestrielle);
  EXPECT_EQ(e.ChoixNotationCourant, TypeChoixNotation::ParPeriode);
  EXPECT_EQ(e.PeriodeNotationCalculCourante.DateFinNotation, 42);
  TContextePeriodeNotation::Reinitialiser();
  RestaurerPeriodeCalcul();
  EXPECT_EQ(e.NumeroPeriodeNotationCourante, 0u) << "the reset empties the slot too";
}

TEST_F(Periods, ThePeriodOfADateInAKindAndItsEquivalentAlsoAfterTheFirstSemester) {
  struct Cas {
    Cardinal Depart;
    GN Genre;
    TDateTime Date;
    bool Trouve;
    Cardinal Resultat;
  } cas[] = {
      {0, GN::Trimestrielle, kFinT2 + 1, true, 3}, {0, GN::Semestrielle, kFinT1, true, 4},
      {0, GN::Trimestrielle, kFinS1 + 1, true, 2}, {0, GN::Semestrielle, kFinT2, true, 5},
      {3, GN::Semestrielle, 0, true, 5},           {2, GN::Semestrielle, 0, true, 4},
      {5, GN::Trimestrielle, 0, true, 3},          {4, GN::Trimestrielle, 0, true, 1},
      {6, GN::Semestrielle, 0, true, 4},           {1, GN::Annuelle, 0, true, 6},
      {2, GN::Multiple, kFinT1, false, 2},
  };
  for (const Cas& c : cas) {
    Cardinal n = c.Depart;
    EXPECT_EQ(PeriodeNotationDeLaDate(n, c.Genre, c.Date), c.Trouve) << c.Depart;
    EXPECT_EQ(n, c.Resultat) << c.Depart;
  }
  const TypePeriodeDeNotation hors = PeriodeDeNotationDeLaDate(GN::Trimestrielle, kDerniere);
  EXPECT_EQ(hors.GenreNotation, GN::Aucun);
}

TEST_F(Periods, AClassPeriodDatesFollowItsKind) {
  const Cardinal trim = Ligne(Base->XiClasse(), [](TypeClasse& c) {
    c.Nom = u"T";
    c.GenreNotation = GN::Trimestrielle;
  });
  const Cardinal sem = Ligne(Base->XiClasse(), [](TypeClasse& c) {
    c.Nom = u"S";
    c.GenreNotation = GN::Semestrielle;
  });
  const Cardinal propre = Periode(u"Bac blanc", true, kFinT2, kFinT2 + 3);
  const Cardinal sansDates = Periode(u"Hors");
  struct Cas {
    Cardinal Periode, Classe;
    TDateTime Debut, Fin;
  } cas[] = {
      {2, trim, kFinT1, kFinT2 - 1},    {4, trim, kPremiere, kFinT1 - 1}, {0, trim, kPremiere, kDerniere},
      {3, sem, kFinS1, kDerniere},      {0, sem, kPremiere, kFinS1 - 1},  {propre, sem, kFinT2, kFinT2 + 3},
      {sansDates, trim, 0, 0},          {2, 999, kPremiere, kDerniere},
  };
  for (const Cas& c : cas) {
    TDateTime debut = -1, fin = -1;
    DatesPeriodeNotationDeClasse(c.Periode, c.Classe, debut, fin);
    EXPECT_EQ(debut, c.Debut) << c.Periode << " " << c.Classe;
    EXPECT_EQ(fin, c.Fin) << c.Periode << " " << c.Classe;
  }
  EXPECT_EQ(TPeriodeNotation::PeriodeNotationDeClasseALaDate(sem, kFinS1 + 1), 5u);
  EXPECT_THROW(TPeriodeNotation::PeriodeNotationDeClasseALaDate(999, kFinS1), objectdb::EExceptionArticleInexistant);
}

TEST_F(Periods, TheCalculationPeriodChoosesWhichPeriodsCount) {
  auto& e = TContextePeriodeNotation::Courant();
  TContextePeriodeNotation::TrimestreCourant() = 2;
  e.PeriodeNotationCalculCourante = PeriodeCalculDePeriodeNotation(1);
  EXPECT_TRUE(PeriodeNotationDansPeriodeCalcul(1, true));
  EXPECT_FALSE(PeriodeNotationDansPeriodeCalcul(2, true));
  EXPECT_FALSE(PeriodeNotationDansPeriodeCalcul(4, true)) << "another kind, strict";
  EXPECT_FALSE(PeriodeNotationDansPeriodeCalcul(2, false)) << "the same kind decides alone";
  e.PeriodeNotationCalculCourante = PeriodeCalculDePeriodeNotation(4);
  EXPECT_TRUE(PeriodeNotationDansPeriodeCalcul(2, false)) << "the base's current trimester";
  EXPECT_FALSE(PeriodeNotationDansPeriodeCalcul(1, false));
  e.PeriodeNotationCalculCourante = PeriodeCalculDeChoix(TypeChoixNotation::AnneeComplete, 0, 0, 0);
  EXPECT_TRUE(PeriodeNotationDansPeriodeCalcul(3, true));
  EXPECT_FALSE(PeriodeNotationDansPeriodeCalcul(Periode(u"Sans genre"), true));
  EXPECT_FALSE(PeriodeNotationDansPeriodeCalcul(0, false));
  e.ChoixNotationCourant = TypeChoixNotation::NotationParDefaut;
  e.NumeroPeriodeNotationCourante = 5;
  EXPECT_EQ(NumeroPeriodeNotationCouranteDeGenre(GN::Trimestrielle), 2u);
  EXPECT_EQ(NumeroPeriodeNotationCouranteDeGenre(GN::Annuelle), 6u);
  e.ChoixNotationCourant = TypeChoixNotation::ParPeriode;
  EXPECT_EQ(NumeroPeriodeNotationCouranteDeGenre(GN::Trimestrielle), 5u);
}

TEST_F(Periods, TheCurrentWeekStartsOnTheGridsFirstDayWithinTheYear) {
  const Cardinal premierJour = Base->ParametresGrille()->PremierJourSemaine();
  struct Cas {
    TDateTime Aujourdhui;
  } cas[] = {{kPremiere + 1}, {kFinT1 + 3}, {kDerniere + 30}};
  const TDateTime derniereSemaine = Base->ParametresAnnee()->DateFinDerniereSemaine();
  for (const Cas& c : cas) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(c.Aujourdhui + 0.5));
    TDateTime debut = 0, fin = 0;
    DatesSemaineCourante(debut, fin);
    if (c.Aujourdhui > derniereSemaine) {
      EXPECT_EQ(debut, derniereSemaine - 7);
    } else {
      EXPECT_LE(debut, c.Aujourdhui);
      EXPECT_GE(debut, kPremiere);
      EXPECT_TRUE(debut == kPremiere || platform::JourDeLaSemaine(debut) == static_cast<int>(premierJour));
      EXPECT_GT(debut + 7, c.Aujourdhui);
    }
    EXPECT_EQ(fin, std::min(debut + 6, derniereSemaine));
  }
  platform::InstallerHorloge(nullptr);
}

}  // namespace
}  // namespace business::people::vlq_periode_notation_test
