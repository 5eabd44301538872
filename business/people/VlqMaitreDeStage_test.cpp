// Tutors and companies over the current base: login and password
// generation, the clear texts for the screens, the name texts, the login
// lookup, the company's references, the tutor's interns.
#include "business/people/VlqMaitreDeStage.h"

#include <gtest/gtest.h>

#include <set>

#include "business/people/EssaiStages_test.h"
#include "business/people/VlqEntreprise.h"
#include "business/people/VlqRelationStageMaitreDeStage.h"
#include "platform/Texte.h"

namespace business::people::essai::vlq_maitre_de_stage_test {
namespace {

using G = TGestionMaitreDeStage;
using M = TypeModeNomEtPrenom;

class MaitresDeStage : public TFixtureStages {
 protected:
  Cardinal AvecLogin(const String& ANom, const String& ALogin) {
    return MaitreDeStage(ANom, [&](sl::TypeMaitreDeStage& m) { m.Login = core::ChaineVersLoginCrypte(ALogin); });
  }
  static String Clair(const core::TypeLoginCrypte& ALogin) { return core::LoginCrypteVersChaine(ALogin); }
};

TEST_F(MaitresDeStage, ALoginFromTheNameTakesItWholeOrPadsItToFive) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Prenom;
    const char16_t* Attendu;
  };
  for (const Cas& c : {Cas{u"Martinez", u"Paul", u"MARTINEZ"}, Cas{u"Petit", u"", u"PETIT"},
                       Cas{u"Le", u"Roi", u"LEROI"}, Cas{u"D'Arc-Y", u"Jeanne", u"DARCY"}})
    EXPECT_EQ(Clair(G::GetLoginDeNom(c.Nom, c.Prenom, 0)), c.Attendu) << platform::Utf16VersUtf8(c.Nom);
  for (int i = 0; i < 20; ++i) {
    const String l = Clair(G::GetLoginDeNom(u"Li", u"", 0));
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l.substr(0, 2), u"LI");
    for (const char16_t c : l.substr(2)) EXPECT_TRUE(c >= u'0' && c <= u'8') << platform::Utf16VersUtf8(l);
  }
  EXPECT_EQ(Clair(G::GetLoginDeNomEtPrenom(u"Dupont", u"Jean", 0)), u"DUPJE");
}

TEST_F(MaitresDeStage, ATakenLoginGetsASuffixItsOwnerKeepsIt) {
  const Cardinal premier = AvecLogin(u"Dupont", u"DUPONT");
  EXPECT_EQ(Clair(G::GetLoginDeNom(u"Dupont", u"Paul", 0)), u"DUPONT1");
  EXPECT_EQ(Clair(G::GetLoginDeNom(u"Dupont", u"Paul", premier)), u"DUPONT") << "the owner keeps it";
  AvecLogin(u"Dupont-Bis", u"DUPONT1");
  EXPECT_EQ(Clair(G::GetLoginDeNom(u"Dupont", u"", 0)), u"DUPONT2");
  EXPECT_TRUE(G::LeLoginEstDejaUtilise(core::ChaineVersLoginCrypte(u"dupont"), 0)) << "case ignored";
  EXPECT_EQ(TMaitreDeStage::GetArticleNumeroParLogin(core::ChaineVersLoginCrypte(u"Dupont")), premier);
  EXPECT_EQ(TMaitreDeStage::GetArticleNumeroParLogin(core::ChaineVersLoginCrypte(u"inconnu")), 0u);
  EXPECT_TRUE(G::LeLoginEstVide(G::GetLogin(999)));
  const core::TypeLoginCrypte aleatoire = G::GetLoginAleatoire(0);
  EXPECT_EQ(Clair(aleatoire).size(), 5u);
  EXPECT_FALSE(G::LeLoginEstDejaUtilise(aleatoire, 0));
}

TEST_F(MaitresDeStage, ARandomPasswordHasTwelveDistinctUpperCaseLettersAndDigits) {
  std::set<String> vus;
  for (int i = 0; i < 20; ++i) {
    const String m = core::MotDePasseCrypteVersChaine(TMaitreDeStage::GetMotDePasseAleatoire());
    ASSERT_EQ(m.size(), 12u);
    EXPECT_EQ(std::set<char16_t>(m.begin(), m.end()).size(), 12u) << "no repeat";
    for (const char16_t c : m) EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'));
    vus.insert(m);
  }
  EXPECT_GT(vus.size(), 1u);
  const auto existant = core::ChaineVersMotDePasseCrypte(u"GARDE");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(G::GetInitialisationMotDePasse(existant)), u"GARDE");
}

TEST_F(MaitresDeStage, TheClearPasswordAndLoginGoOnlyWhereAsked) {
  const Cardinal m = MaitreDeStage(u"Dupont", [](sl::TypeMaitreDeStage& r) {
    r.Login = core::ChaineVersLoginCrypte(u"jdupont");
    r.MotDePasse = core::ChaineVersMotDePasseCrypte(u"secret12");
    r.MasquerMDP = true;
  });
  EXPECT_EQ(TChaineMaitreDeStage::StrMotDePasse(m, false), u"SECRET12") << "the mask off shows it";
  EXPECT_EQ(TChaineMaitreDeStage::StrMotDePasse(m, true), u"*****");
  EXPECT_EQ(TChaineMaitreDeStage::StrLogin(m, 0), u"JDUPONT");
  EXPECT_EQ(TChaineMaitreDeStage::StrLogin(m, 7), u"") << "empty for a teacher";
  EXPECT_TRUE(TMaitreDeStage::EstMasque(m));
  EXPECT_THROW(TChaineMaitreDeStage::StrLoginEnClair(999), objectdb::EExceptionArticleInexistant);
}

TEST_F(MaitresDeStage, NameTextsByMode) {
  sl::TypeMaitreDeStage m;
  m.Nom = u"Dupont";
  m.Prenoms = u"jean";
  struct Cas {
    M Mode;
    const char16_t* Attendu;
  };
  for (const Cas& c : {Cas{M::MNP_Nom, u"Dupont"}, Cas{M::MNP_Prenom, u"jean"}, Cas{M::MNP_Nom_Prenom, u"Dupont jean"},
                       Cas{M::MNP_Nom_IPrenom, u"Dupont J."}, Cas{M::MNP_INom_IPrenom, u"DJ"},
                       Cas{M::MNP_IPrenom_Nom, u"J. Dupont"}, Cas{M::MNP_Prenom_Nom, u"jean Dupont"}})
    EXPECT_EQ(TChaineMaitreDeStage::StrNomEtPrenoms(m, c.Mode, false), c.Attendu) << static_cast<int>(c.Mode);
  m.Prenoms.clear();
  EXPECT_EQ(TChaineMaitreDeStage::StrNomEtPrenoms(m, M::MNP_INom_IPrenom, false), u"D.");
  EXPECT_EQ(TChaineMaitreDeStage::StrNomEtPrenoms(m, M::MNP_Prenom_Nom, false), u"Dupont");
}

TEST_F(MaitresDeStage, ACompanyOnlyAnOfferNamesIsReferred) {
  const Cardinal seule = Entreprise(u"Boulangerie");
  EXPECT_FALSE(TEntreprise::ArticleReference(seule));
  Ligne(Base->XiOffreDeStage(), [&](sl::TypeOffreDeStage& o) {
    o.NumeroEntreprise = seule;
    o.NumeroTypeDeStage = type;
    o.NumeroSujetDeStage = sujet;
  });
  EXPECT_TRUE(TEntreprise::ArticleReference(seule));
  EXPECT_FALSE(TEntreprise::ArticleReference(999));
  EXPECT_EQ(TEntreprise::GetArticleNumero(u"GARAGE DU CENTR\u00C9"), entreprise);
}

TEST_F(MaitresDeStage, ATutorsInternsAreHisStudentsOnce) {
  const Cardinal tuteur = MaitreDeStage(u"Dupont"), autre = MaitreDeStage(u"Martin");
  const Cardinal e1 = Eleve(u"Durand"), e2 = Eleve(u"Petit");
  Tutorat(Stage(e1), tuteur);
  Tutorat(Stage(e1), tuteur);
  Tutorat(Stage(e2), autre);
  EXPECT_EQ(TRelationStageMaitreDeStage::GetListeELeveDeMaitreDeStage(tuteur), core::TCardinalDynArray{e1});
  EXPECT_TRUE(TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(e1, tuteur));
  EXPECT_FALSE(TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(e2, tuteur));
  EXPECT_FALSE(TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(0, tuteur));
}

}  // namespace
}  // namespace business::people::essai::vlq_maitre_de_stage_test
