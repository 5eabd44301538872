// Internship tutors: defaults, the per-row CAS login index, the web login
// index that lets a login repeat, the name lookups and the company's tutors.
#include "model/schoollife/TableVlq_MaitreDeStage.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiStages_test.h"

namespace model::schoollife::table_vlq_maitre_de_stage_test {
namespace {

class MaitresDeStage : public ::testing::Test {
 protected:
  void SetUp() override {
    garage = B.Entreprise(u"Garage");
    boulangerie = B.Entreprise(u"Boulangerie");
    ASSERT_NE(garage * boulangerie, 0u);
  }
  Cardinal AvecLogins(const String& ANom, const String& ALogin, const String& ALoginCAS) {
    return essai::CreerAvecDefauts(t, [&](TypeMaitreDeStage& m) {
      m.NumeroEntreprise = garage;
      m.Nom = ANom;
      m.Login = core::ChaineVersLoginCrypte(ALogin);
      m.LoginCAS = core::ChaineVersLoginCrypte(ALoginCAS);
    });
  }
  essai::TBaseStages B;
  TXiMaitreDeStage& t = *B.MaitresDeStage;
  Cardinal garage = 0, boulangerie = 0;
};

TEST_F(MaitresDeStage, ANewTutorConsentsToSmsLettersAndReportCardsWithEmptyLogins) {
  TypeMaitreDeStage m;
  m.EmailAutorise = true;
  m.MasquerMDP = true;
  m.NumeroEntreprise = 4;
  m.Login = core::ChaineVersLoginCrypte(u"ANCIEN");
  t.InitialiserArticle(m);
  EXPECT_EQ(m.TelephonePortable.Indicatif, u"+33");
  EXPECT_TRUE(m.SMSAutorise && m.DestinataireCourrier && m.DestinataireBulletin && m.EstExtrait);
  EXPECT_FALSE(m.EmailAutorise || m.MasquerMDP);
  EXPECT_EQ(m.NumeroEntreprise + m.NumeroCivilite + m.NumeroFonctionEntreprise, 0u);
  EXPECT_EQ(core::LoginCrypteVersChaine(m.Login), u"");
  EXPECT_EQ(core::LoginCrypteVersChaine(m.LoginCAS), u"");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(m.MotDePasse), u"");
}

TEST_F(MaitresDeStage, EmptyCasLoginsRepeatAFilledOneIsUnique) {
  const Cardinal a = AvecLogins(u"Abel", u"WEB", u""), b = AvecLogins(u"Basile", u"WEB", u""),
                 c = AvecLogins(u"Cyril", u"", u"");
  ASSERT_NE(a * b * c, 0u) << "any number of empty CAS logins, and one web login twice";
  EXPECT_EQ(t.NumeroArticleDeLoginCAS(core::ChaineVersLoginCrypte(u"")), 0u);
  EXPECT_EQ(t.NumerosArticlesDeLoginCAS(core::ChaineVersLoginCrypte(u"")), (TCardinalDynArray{a, b, c}));
  const Cardinal d = AvecLogins(u"Denis", u"", u"cas.denis");
  ASSERT_NE(d, 0u);
  EXPECT_EQ(AvecLogins(u"Emile", u"", u"CAS.DENIS"), 0u) << "a CAS login is held once, case ignored";
  EXPECT_EQ(t.NumeroArticleDeLoginCAS(core::ChaineVersLoginCrypte(u"cas.denis")), d);
  // Clearing the login moves the row out of the unique part: another may take it.
  TypeMaitreDeStage m = t.Get(d);
  m.LoginCAS = core::ChaineVersLoginCrypte(u"");
  t.ModifierCS(d, m);
  EXPECT_EQ(t.NumeroArticleDeLoginCAS(core::ChaineVersLoginCrypte(u"cas.denis")), 0u);
  EXPECT_NE(AvecLogins(u"Emile", u"", u"cas.denis"), 0u);
  // Giving a tutor a held CAS login is refused and leaves him as he was.
  m = t.Get(a);
  m.LoginCAS = core::ChaineVersLoginCrypte(u"cas.denis");
  EXPECT_THROW(t.ModifierCS(a, m), objectdb::EExceptionModificationImpossible);
  EXPECT_EQ(core::LoginCrypteVersChaine(t.Get(a).LoginCAS), u"");
}

TEST_F(MaitresDeStage, ACompanyHoldsOneTutorOfANameTwoCompaniesMay) {
  const Cardinal g = B.MaitreDeStage(garage, u"Dupont", u"Jean");
  EXPECT_EQ(B.MaitreDeStage(garage, u"DUPONT", u"jean"), 0u);
  const Cardinal b = B.MaitreDeStage(boulangerie, u"Dupont", u"Jean");
  ASSERT_NE(g * b, 0u);
  EXPECT_EQ(t.NumerosArticlesDeNomEtPrenom(u"dupont", u"JEAN"), (TCardinalDynArray{g, b}));
  EXPECT_EQ(t.NumeroArticleDEntrepriseNomEtPrenom(boulangerie, u"Dupont", u"Jean"), b);
  const Cardinal a = B.MaitreDeStage(garage, u"Albert", u"Zo\u00E9");
  EXPECT_EQ(t.NumerosArticlesDEntrepriseNumero(garage), (TCardinalDynArray{a, g}));
  EXPECT_EQ(t.NumerosArticlesDEntrepriseNumero(B.Entreprise(u"Vide")), TCardinalDynArray{});
}

TEST_F(MaitresDeStage, TheLightenedLookupDropsBlanksHyphensCaseAndAccents) {
  const Cardinal m = B.MaitreDeStage(garage, u"Le Gall", u"Jean-Fran\u00E7ois");
  EXPECT_EQ(t.NumerosArticlesDeNomEtPrenomAllege(u"LEGALL", u"jeanfrancois"), TCardinalDynArray{m});
  EXPECT_EQ(t.NumerosArticlesDeNomEtPrenom(u"LEGALL", u"jeanfrancois"), TCardinalDynArray{});
  EXPECT_EQ(t.NumerosArticlesDeNomEtPrenomAllege(u"Le Gall", u"Jean"), TCardinalDynArray{});
}

TEST_F(MaitresDeStage, ATutorNeedsAnExistingCompany) {
  EXPECT_EQ(essai::Message([&] { B.MaitreDeStage(0, u"Sans", u"Entreprise"); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiMaitreDeStage : NumeroEntreprise -> TXiEntreprise");
  EXPECT_EQ(t.NombreArticles(), 0u);
  B.MaitreDeStage(garage, u"Dupont");
  EXPECT_EQ(essai::Message([&] { B.Entreprises->DetruireCS(garage); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

}  // namespace
}  // namespace model::schoollife::table_vlq_maitre_de_stage_test
