#include "model/shared/TableQdr_Coordonnees.h"

#include <gtest/gtest.h>

#include "model/params/ParametresSelonPays.h"
#include "model/shared/EssaiTables_test.h"
#include "model/shared/Type_ParametresCalculateur.h"

namespace model::shared::table_qdr_coordonnees_test {
namespace {

using essai::Creer;

class Coordonnees : public ::testing::Test {
 protected:
  void TearDown() override { model::params::TContexteInstallation::Courant().Reinitialiser(); }
  TXiDepartement departements;
  TXiPays pays;
  TXiVille villes{&departements};
  TXiCoordonnees coordonnees{&departements, &pays, &villes};
};

TEST_F(Coordonnees, ANewRowAllowsPaperMailOnlyAndTakesTheCountrysPrefix) {
  const struct {
    core::Byte pays;
    const char16_t* indicatif;
  } cas[] = {{0, u"+33"}, {1, u"+39"}, {7, u"+212"}};
  for (const auto& c : cas) {
    model::params::TContexteInstallation::Courant().SetPaysDeLInstallation(c.pays);
    TypeCoordonnees r;
    r.EMail = u"old@example.org";
    r.NumeroPays = 4;
    coordonnees.InitialiserArticle(r);
    EXPECT_TRUE(r.CourrierPapierAutorise);
    EXPECT_FALSE(r.SMSAutorise || r.EMailAutorise || r.AdressePrivee);
    EXPECT_EQ(r.TelephonePortable.Indicatif, String(c.indicatif));
    EXPECT_EQ(r.NumeroVille + r.NumeroDepartement + r.NumeroPays, 0u);
    EXPECT_TRUE(r.EMail.empty()) << "every field is cleared first";
  }
}

TEST_F(Coordonnees, TheDepartmentIsTheRowsOwnElseItsTownsElseNone) {
  TypeDepartement d;
  d.Code = u"075";
  const Cardinal paris = Creer(departements, d);
  d.Code = u"069";
  const Cardinal rhone = Creer(departements, d);
  TypeVille v;
  v.Libelle = u"Lyon";
  v.NumeroDepartement = rhone;
  const Cardinal lyon = Creer(villes, v);
  TypeCoordonnees c;
  const Cardinal aucune = Creer(coordonnees, c);
  c.NumeroVille = lyon;
  const Cardinal parLaVille = Creer(coordonnees, c);
  c.NumeroDepartement = paris;
  const Cardinal propre = Creer(coordonnees, c);
  EXPECT_EQ(coordonnees.NumeroDepartement(propre), paris);
  EXPECT_EQ(coordonnees.NumeroDepartement(parLaVille), rhone);
  EXPECT_EQ(coordonnees.NumeroDepartement(aucune), 0u);
  EXPECT_EQ(coordonnees.NumeroDepartement(99), 0u);
  EXPECT_EQ(coordonnees.NumeroVille(parLaVille), lyon);
  EXPECT_EQ(coordonnees.NumerosArticlesDeVilleNumero(lyon), (TCardinalDynArray{parLaVille, propre}));
  EXPECT_EQ(coordonnees.GetCoordonnees(99).TelephonePortable.Indicatif, u"+33") << "a missing row gives the defaults";
}

TEST(CodePays, TheLowSevenBitsNameTheCountry) {
  const struct {
    core::Byte octet;
    const char16_t* code;
  } cas[] = {{0, u"fr"}, {1, u"it"}, {0x81, u"it"}, {7, u"ar"}, {0x87, u"ar"}, {8, u""}, {0x7F, u""}, {0xFF, u""}};
  for (const auto& c : cas) EXPECT_EQ(CodePays(c.octet), String(c.code)) << int(c.octet);
  model::params::TContexteInstallation::Courant().SetPaysDeLInstallation(2);
  EXPECT_EQ(CodePaysDeLInstallation(), u"be");
  model::params::TContexteInstallation::Courant().Reinitialiser();
}

}  // namespace
}  // namespace model::shared::table_qdr_coordonnees_test
