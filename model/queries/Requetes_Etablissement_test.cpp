#include "model/queries/Requetes_Etablissement.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiContacts_test.h"

namespace model::queries::requetes_etablissement_test {
namespace {

using essai::TContacts;
namespace s = model::shared;

class Establishments : public ::testing::Test, protected TContacts {};

TEST_F(Establishments, ContactRecordMapsTheTelephonesAndMissingRowsReadAsNewContacts) {
  const Cardinal contact = Contact([](s::TypeCoordonnees& c) {
    c.Adresse2 = u"Bât. B";
    c.CodePostal = u"13001";
    c.TelephoneFixe = u"0401";
    c.TelephonePortable = {u"+33", u"0402"};
    c.AutreTelephone = u"0403";
    c.EMail = u"ce@lycee.fr";
    c.SiteInternet = u"lycee.fr";
  });
  const Cardinal e = Etablissement(u"Lycée Thiers", u"0130001A", contact);
  const TypeCoordonneesEtablissement c = RequetesEtablissement.GetCoordonnees(e);
  EXPECT_EQ(c.Adresse2, u"Bât. B");
  EXPECT_EQ(c.CodePostal, u"13001");
  EXPECT_EQ(c.TelSecretariat, u"0401");
  EXPECT_EQ(c.TelScolarite, u"0402");
  EXPECT_EQ(c.Fax, u"0403");
  EXPECT_EQ(c.EMail, u"ce@lycee.fr");
  EXPECT_EQ(c.SiteInternet, u"lycee.fr");
  EXPECT_EQ(RequetesEtablissement.InfosTelephone(e), (TypeInfosTelephoneEtablissement{u"0401", u"0402", u"0403"}));
  EXPECT_EQ(RequetesEtablissement.InfosWeb(e).Email, u"ce@lycee.fr");
  EXPECT_EQ(RequetesEtablissement.InfosAdresse(e).Adresse2, u"Bât. B");

  const Cardinal sansContact = Etablissement(u"Collège Nord");
  for (Cardinal n : {sansContact, Cardinal{0}, Cardinal{77}}) {
    EXPECT_EQ(RequetesEtablissement.GetCoordonnees(n), RequetesEtablissement.InitialiserCoordonnees()) << n;
    EXPECT_TRUE(RequetesEtablissement.InfosAdresse(n).CourrierPapierAutorise);
    EXPECT_FALSE(RequetesEtablissement.InfosWeb(n).EMailAutorise);
  }
}

TEST_F(Establishments, ByTownInArticleOrder) {
  const Cardinal lyon = Ville(u"Lyon"), nice = Ville(u"Nice");
  const Cardinal a = Etablissement(u"A", u"", ContactEnVille(lyon));
  Etablissement(u"B", u"", ContactEnVille(nice));
  const Cardinal c = Etablissement(u"C", u"", ContactEnVille(lyon));
  const Cardinal d = Etablissement(u"D");
  EXPECT_EQ(RequetesEtablissement.NumerosEtablissementsDeVilleNumero(lyon), (TCardinalDynArray{a, c}));
  EXPECT_EQ(RequetesEtablissement.NombreEtablissementsDeVilleNumero(lyon), 2u);
  EXPECT_EQ(RequetesEtablissement.NumerosEtablissementsDeVilleNumero(0), (TCardinalDynArray{d}));
  EXPECT_EQ(RequetesEtablissement.NombreEtablissementsDeVilleNumero(Ville(u"Pau")), 0u);
}

TEST_F(Establishments, NationalCodeDecidesAloneElseNameAndTownLabel) {
  const Cardinal lyon = Ville(u"Lyon"), nice = Ville(u"Nice");
  const Cardinal aNice = Etablissement(u"Lycée du Parc", u"", ContactEnVille(nice));
  const Cardinal aLyon = Etablissement(u"Lycée du Parc", u"0690026D", ContactEnVille(lyon));
  const Cardinal ailleurs = Etablissement(u"Autre", u"0690027E", ContactEnVille(nice));

  // A code that names nothing is not made good by the name and town.
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"0000000X", u"Lycée du Parc", u"Lyon"), 0u);
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"0000000X", u"Lycée du Parc", lyon), 0u);
  // A code that names one wins over name and town.
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"0690027E", u"Lycée du Parc", u"Lyon"), ailleurs);
  // Without code: the first of that name whose town label is the given one, case ignored.
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"", u"Lycée du Parc", u"LYON"), aLyon);
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"", u"Lycée du Parc", u"nice"), aNice);
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"", u"Lycée du Parc", nice), aNice);
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"", u"Lycée du Parc", u"Pau"), 0u);
  // Both name and town are needed.
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"", u"", u"Lyon"), 0u);
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"", u"Lycée du Parc", u""), 0u);
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"", u"Lycée du Parc", Cardinal{0}), 0u);
  EXPECT_EQ(RequetesEtablissement.NumeroEtablissementDepuisInfos(u"", u"Lycée du Parc", Cardinal{999}), 0u);
}

}  // namespace
}  // namespace model::queries::requetes_etablissement_test
