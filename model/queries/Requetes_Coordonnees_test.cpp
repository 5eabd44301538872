#include "model/queries/Requetes_Coordonnees.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiContacts_test.h"

namespace model::queries::requetes_coordonnees_test {
namespace {

using essai::TContacts;
namespace s = model::shared;

class ContactViews : public ::testing::Test, protected TContacts {};

TEST_F(ContactViews, AddressTakesTheTownsDepartmentOnlyWhenItHasNone) {
  const Cardinal rhone = Departement(u"069"), paris = Departement(u"075");
  const Cardinal lyon = Ville(u"Lyon", rhone);
  const Cardinal france = UnPays(u"France");
  const Cardinal sans = Contact([&](s::TypeCoordonnees& c) {
    c.Adresse1 = u"1 rue Haute";
    c.Adresse4 = u"BP 4";
    c.CodePostal = u"69001";
    c.NumeroVille = lyon;
    c.NumeroPays = france;
    c.AdressePrivee = true;
    c.CourrierPapierAutorise = false;
  });
  const Cardinal propre = Contact([&](s::TypeCoordonnees& c) {
    c.NumeroVille = lyon;
    c.NumeroDepartement = paris;
  });

  const TypeInfosAdresse a = RequetesCoordonnees.InfosAdresse(sans);
  EXPECT_EQ(a.NumeroDepartement, rhone);
  EXPECT_EQ(a.CodeDepartement, u"069");
  EXPECT_EQ(a.Adresse1, u"1 rue Haute");
  EXPECT_EQ(a.Adresse4, u"BP 4");
  EXPECT_EQ(a.CodePostal, u"69001");
  EXPECT_EQ(a.Ville, u"Lyon");
  EXPECT_EQ(a.NumeroVille, lyon);
  EXPECT_EQ(a.Pays, u"France");
  EXPECT_EQ(a.NumeroPays, france);
  EXPECT_TRUE(a.AdressePrivee);
  EXPECT_FALSE(a.CourrierPapierAutorise);

  const TypeInfosAdresse b = RequetesCoordonnees.InfosAdresse(propre);
  EXPECT_EQ(b.NumeroDepartement, paris);
  EXPECT_EQ(b.CodeDepartement, u"075");
  EXPECT_EQ(b.Pays, u"");
}

TEST_F(ContactViews, MissingContactGivesTheViewsOfANewRow) {
  const Cardinal detruit = ContactEnVille(Ville(u"Lyon", Departement(u"069")));
  Coordonnees->DetruireCS(detruit);
  for (Cardinal n : {Cardinal{0}, detruit, Cardinal{999}}) {
    const TypeInfosAdresse a = RequetesCoordonnees.InfosAdresse(n);
    EXPECT_TRUE(a.CourrierPapierAutorise) << n;
    EXPECT_FALSE(a.AdressePrivee);
    EXPECT_EQ(a.NumeroVille, 0u);
    EXPECT_EQ(a.NumeroDepartement, 0u);
    EXPECT_EQ(a.NumeroPays, 0u);
    EXPECT_EQ(a.Ville + a.Pays + a.CodeDepartement + a.Adresse1, u"");
    const TypeInfosTelephone t = RequetesCoordonnees.InfosTelephone(n);
    EXPECT_FALSE(t.SMSAutorise);
    EXPECT_EQ(t.IndicatifTelPortable, s::TXiCoordonnees::IndicatifTelephoniqueParDefaut());
    EXPECT_FALSE(t.IndicatifTelPortable.empty());
    EXPECT_EQ(t.NumeroTelPortable, u"");
    const TypeInfosWeb w = RequetesCoordonnees.InfosWeb(n);
    EXPECT_FALSE(w.EMailAutorise);
    EXPECT_EQ(w.Email, u"");
  }
}

TEST_F(ContactViews, TelephoneAndWebViewsCopyTheRow) {
  const Cardinal n = Contact([](s::TypeCoordonnees& c) {
    c.TelephoneFixe = u"0102030405";
    c.TelephonePortable = {u"+32", u"0611223344"};
    c.AutreTelephone = u"0999";
    c.SMSAutorise = true;
    c.EMail = u"a@b.fr";
    c.EMailAutorise = true;
    c.SiteInternet = u"https://b.fr";
  });
  EXPECT_EQ(RequetesCoordonnees.InfosTelephone(n),
            (TypeInfosTelephone{u"0102030405", u"+32", u"0611223344", u"0999", true}));
  EXPECT_EQ(RequetesCoordonnees.InfosWeb(n), (TypeInfosWeb{u"a@b.fr", u"https://b.fr", true}));
}

}  // namespace
}  // namespace model::queries::requetes_coordonnees_test
