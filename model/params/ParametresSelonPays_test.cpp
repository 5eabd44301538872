#include "model/params/ParametresSelonPays.h"

#include <gtest/gtest.h>

namespace model::params::parametres_selon_pays_test {
namespace {

class PaysInstallation : public ::testing::Test {
 protected:
  ~PaysInstallation() override { TContexteInstallation::Courant().Reinitialiser(); }
  static TypeParametresSelonPays Pour(TypePays APays) {
    TContexteInstallation::Courant().SetPaysDeLInstallation(APays);
    return ParametresSelonPays();
  }
};

TEST_F(PaysInstallation, DiallingPrefixOfEachCountry) {
  const char16_t* attendus[] = {u"+33", u"+39", u"+32", u"+41", u"+31", u"+49", u"+44", u"+212"};
  for (TypePays pays = 0; pays <= kDernierPays; ++pays)
    EXPECT_EQ(Pour(pays).IndicatifTelephoniqueDef, attendus[pays]) << int(pays);
  // A code past the known countries keeps the French defaults.
  EXPECT_EQ(Pour(8).IndicatifTelephoniqueDef, u"+33");
}

TEST_F(PaysInstallation, CountryDefaultsThatDifferFromFrance) {
  const TypeParametresSelonPays france = Pour(0);
  EXPECT_EQ(france.PlacesParSequenceDef, 2u);
  EXPECT_EQ(france.SequencesParJourDef, 10u);
  EXPECT_DOUBLE_EQ(france.QuotiteProfesseurParDefautDef.FValeur, 0.75);
  EXPECT_EQ(france.NombreSemainesParDefaut, 36u);
  TypeDemiJoursLibres libres{};
  libres[1][2] = true;
  EXPECT_EQ(france.JoursLibresDef, libres);

  const TypeParametresSelonPays italie = Pour(1);
  EXPECT_EQ(italie.PlacesParSequenceDef, 1u);
  EXPECT_DOUBLE_EQ(italie.QuotiteProfesseurParDefautDef.FValeur, 0);
  EXPECT_EQ(italie.NombreSemainesParDefaut, 33u);
  EXPECT_EQ(italie.JoursLibresDef, TypeDemiJoursLibres{});

  const TypeParametresSelonPays allemagne = Pour(5);
  EXPECT_EQ(allemagne.PlacesParSequenceDef, 4u);
  EXPECT_EQ(allemagne.SequencesParJourDef, 8u);
  EXPECT_EQ(allemagne.NombreSemainesParDefaut, 36u);
}

TEST_F(PaysInstallation, NewBaseGridTakesTheCountrySizes) {
  TContexteInstallation::Courant().SetPaysDeLInstallation(5);
  TypeParametresGrilleNouvelleBase g;
  InitialiserParametresGrilleNouvelleBase(g);
  EXPECT_EQ(g.PlacesParSequence, 4u);
  EXPECT_EQ(g.SequencesParJour, 8u);
  EXPECT_DOUBLE_EQ(g.DureeSequence.FValeur, 1.0 / 24);
  EXPECT_EQ(g.PremierJourSemaine, 2u);
  EXPECT_EQ(g.JoursOuvres, (TypeJoursOuvres{true, true, true, true, true, true, false}));
  TContexteInstallation::Courant().Reinitialiser();
  EXPECT_EQ(PaysDeLInstallation(), kPaysFrance);
}

}  // namespace
}  // namespace model::params::parametres_selon_pays_test
