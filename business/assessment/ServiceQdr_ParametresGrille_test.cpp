#include "business/assessment/ServiceQdr_ParametresGrille.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiGrilleVlq_test.h"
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

}  // namespace
}  // namespace business::assessment
