#include "business/assessment/ServiceQdr_ParametresGrille.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "business/assessment/EssaiGrilleVlq_test.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "objectdb/ObjetsReseau.h"

namespace business::assessment {
namespace {

using core::Integer;
using essai::H;

class PlaceGEP : public essai::FixtureGrilleFrancaise {};

// The French grid: 2 places of 30 minutes per sequence, 20 places a day.
TEST_F(PlaceGEP, PlacesTheTimeOfDayInTheGrid) {
  struct Cas {
    TDateTime Heure;
    Integer Place;
  };
  const TDateTime debut = H(8, 0), fin = H(18, 0);
  for (const Cas& c : {Cas{H(7, 59), 0}, Cas{H(8, 0), 0}, Cas{H(8, 29), 0}, Cas{H(8, 30), 1}, Cas{H(9, 0), 2},
                       Cas{H(10, 45), 5}, Cas{H(17, 59), 19}, Cas{H(18, 0), 20}, Cas{H(18, 1), 20}}) {
    EXPECT_EQ(PlaceDansLaJourneeGEP(fin, debut, c.Heure), c.Place) << c.Heure;
    // Only the time of day counts.
    EXPECT_EQ(PlaceDansLaJourneeGEP(40000 + fin, 40100 + debut, 40427 + c.Heure), c.Place) << c.Heure;
  }
}

TEST_F(PlaceGEP, PastTheEndOfADayNotStartedBeforeItEndsIsZero) {
  EXPECT_EQ(PlaceDansLaJourneeGEP(H(8, 0), H(8, 0), H(9, 0)), 0);
  EXPECT_EQ(PlaceDansLaJourneeGEP(H(8, 0), H(8, 0), H(8, 0)), 0);
  EXPECT_EQ(PlaceDansLaJourneeGEP(H(7, 0), H(8, 0), H(9, 0)), 0);
}

TEST_F(PlaceGEP, WithoutAGridThePlaceIsZero) {
  ModifierBaseVlq().Grille = nullptr;
  EXPECT_EQ(PlaceDansLaJourneeGEP(H(18, 0), H(8, 0), H(12, 0)), 0);
}

TEST(ServiceParametresGrille, IsNilWithoutAProxyListAndRaisesWhenTheListLacksIt) {
  ModifierBaseVlq().Proxies = nullptr;
  EXPECT_EQ(GetServiceParametresGrille().Get(), nullptr);
  objectdb::TListeProxiesServicesInvocables vide;
  ModifierBaseVlq().Proxies = &vide;
  EXPECT_THROW(GetServiceParametresGrille(), objectdb::EServiceNonRecense);
  ModifierBaseVlq().Proxies = nullptr;
}

using model::schoollife::TypeAbsenceFormatGEP;
using model::schoollife::TypeGenreAbsence;

// Imported rows of two students over the walks' base.
class AbsencesGEP : public essai::FixtureParcours {
 protected:
  void SetUp() override {
    essai::FixtureParcours::SetUp();
    ModifierBaseVlq().AbsencesFormatGEP = &gep;
  }
  Cardinal Ligne(int AEleve, TypeGenreAbsence AGenre, TDateTime ADebut, TDateTime AFin, Cardinal ANbRetards = 0) {
    TypeAbsenceFormatGEP a;
    a.NumeroEleve = eleve[AEleve];
    a.Genre = AGenre;
    a.DateHeureDebut = ADebut;
    a.DateHeureFin = AFin;
    a.NbRetards = ANbRetards;
    a.Ident = gep.GetIdentValide();
    return gep.CreerArticle(a);
  }
  // The rows a walk of the current student visits, in order.
  std::vector<Cardinal> Visites(TypeGenreAbsence AGenre, TDateTime ADateFin, TDateTime ADateDebut) {
    std::vector<Cardinal> r;
    ParcourirAbsencesFormatGEPDeLEleveCourant(
        AGenre,
        [&] {
          r.push_back(gep.NumArticleCourant);
          return false;
        },
        ADateFin, ADateDebut);
    return r;
  }
  model::schoollife::TXiAbsenceFormatGEP gep{nullptr, nullptr, nullptr};
};

TEST_F(AbsencesGEP, WalkOfTheCurrentStudentTakesStartsInThePeriodThenRowsStartedBefore) {
  const TDateTime j = essai::Jour(10);
  const Cardinal avant = Ligne(0, TypeGenreAbsence::T_Absence, j - 3 + 0.4, j + 1 + 0.5);  // overlaps the start
  const Cardinal fini = Ligne(0, TypeGenreAbsence::T_Absence, j - 5 + 0.4, j - 4 + 0.5);   // ended before
  const Cardinal b = Ligne(0, TypeGenreAbsence::T_Absence, j + 2 + 0.6, j + 2 + 0.7);
  const Cardinal a = Ligne(0, TypeGenreAbsence::T_Absence, j + 0.4, j + 0.5);
  const Cardinal dernierJour = Ligne(0, TypeGenreAbsence::T_Absence, j + 5 + 0.9, j + 6 + 0.1);
  Ligne(0, TypeGenreAbsence::T_Absence, j + 6 + 0.1, j + 6 + 0.2);  // starts after the period
  Ligne(0, TypeGenreAbsence::T_Retard, j + 0.4, j + 0.45, 2);       // another genre
  Ligne(1, TypeGenreAbsence::T_Absence, j + 0.4, j + 0.5);          // another student
  const Cardinal longue = Ligne(0, TypeGenreAbsence::T_Absence, j - 1 + 0.4, j + 9 + 0.5);  // ends after it
  ASSERT_TRUE(base.Eleves->AccederParNumero(eleve[0]));
  EXPECT_EQ(Visites(TypeGenreAbsence::T_Absence, j + 5, j), (std::vector<Cardinal>{a, b, dernierJour, avant}));
  // From 0, only the start order; a row ending after the period counts in the start walk alone.
  EXPECT_EQ(Visites(TypeGenreAbsence::T_Absence, j - 1, 0), (std::vector<Cardinal>{fini, avant, longue}));
  // The student's cursor is left alone, the table's restored.
  EXPECT_EQ(base.Eleves->NumArticleCourant, eleve[0]);
  EXPECT_EQ(gep.NumArticleCourant, 0u);
}

TEST_F(AbsencesGEP, LatenessesAddTheirCountsOverThePeriod) {
  const TDateTime j = essai::Jour(20);
  Ligne(0, TypeGenreAbsence::T_Retard, j + 0.4, j + 0.41, 3);
  Ligne(0, TypeGenreAbsence::T_Retard, j + 1 + 0.4, j + 1 + 0.41, 2);
  Ligne(0, TypeGenreAbsence::T_Retard, j + 9 + 0.4, j + 9 + 0.41, 7);  // after the period
  Ligne(0, TypeGenreAbsence::T_Absence, j + 0.4, j + 0.5, 5);           // not a lateness
  Ligne(1, TypeGenreAbsence::T_Retard, j + 0.4, j + 0.41, 11);          // another student
  ASSERT_TRUE(base.Eleves->AccederParNumero(eleve[0]));
  EXPECT_EQ(NombreRetardsFormatGEPDeLEleve(j + 1, j), 5u);
  EXPECT_EQ(NombreRetardsFormatGEPDeLEleve(j + 30, j), 12u);
  base.Eleves->AccederParNumero(eleve[2]);
  EXPECT_EQ(NombreRetardsFormatGEPDeLEleve(j + 30, j), 0u);
}

TEST_F(AbsencesGEP, WalkOfEveryRowMayDeleteTheRowItIsOn) {
  for (int i = 0; i < 4; ++i) Ligne(i % 2, TypeGenreAbsence::T_Absence, essai::Jour(i), essai::Jour(i) + 0.1);
  std::vector<Cardinal> vus;
  EXPECT_FALSE(ParcourirAbsencesFormatGEP([&] {
    vus.push_back(gep.NumArticleCourant);
    return !gep.DetruireArticle(gep.NumArticleCourant);
  }));
  EXPECT_EQ(vus, (std::vector<Cardinal>{1, 2, 3, 4}));
  EXPECT_EQ(gep.NombreArticles(), 0u);
  ModifierBaseVlq().AbsencesFormatGEP = nullptr;
  EXPECT_FALSE(ParcourirAbsencesFormatGEP([] { return true; }));
  EXPECT_FALSE(ParcourirAbsencesFormatGEPDeLEleveCourant(TypeGenreAbsence::T_Absence, [] { return true; }, 1e6, 0));
}

}  // namespace
}  // namespace business::assessment
