#include "business/people/VlqEleve.h"

#include <gtest/gtest.h>

#include <set>

#include "business/people/EssaiBasePeople_test.h"
#include "platform/Aleatoire.h"

namespace business::people {
namespace {

using essai::kDerniere;
using essai::kPremiere;
using essai::Ligne;
using model::assessment::TypeEleve;

// Answers a fixed sequence, then repeats its last value.
class TSourceFixe : public platform::SourceAleatoire {
 public:
  explicit TSourceFixe(std::vector<uint32_t> AValeurs) : FValeurs(std::move(AValeurs)) {}
  uint32_t Suivant(uint32_t ABorne) override {
    const uint32_t v = FValeurs[std::min(FIndice++, FValeurs.size() - 1)];
    EXPECT_LT(v, ABorne);
    return v;
  }

 private:
  std::vector<uint32_t> FValeurs;
  size_t FIndice = 0;
};

class Eleves : public essai::TFixtureBase {
 protected:
  void TearDown() override {
    platform::InstallerSourceAleatoire(nullptr);
    InstallerSourceSecreteMotsDePasse({});
    TFixtureBase::TearDown();
  }
  Cardinal EleveComplet(const String& ANom, const String& APrenom, TDateTime ANaissance, const String& ALogin = u"",
                        bool AHistorique = false) {
    return Ligne(Base->XiEleve(), [&](TypeEleve& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = ANaissance;
      e.Login = core::ChaineVersLoginCrypte(ALogin);
      e.Historique = AHistorique;
    });
  }
};

TEST_F(Eleves, ExactLookupKeepsTheCaseWhileTheNameLookupTrimsAndIgnoresIt) {
  const TDateTime naissance = essai::D(2012, 3, 4);
  const Cardinal e = EleveComplet(u"DUPONT", u"Léa", naissance);
  TypeEleve cle;
  cle.Nom = u"Dupont";
  cle.Prenom = u"Léa";
  cle.InfoNaissance.Date = naissance;
  EXPECT_EQ(TEleve::GetArticleNumero(cle), 0u);
  cle.Nom = u"DUPONT";
  EXPECT_EQ(TEleve::GetArticleNumero(cle), e);
  EXPECT_EQ(TEleve::GetArticleNumero(0, cle), e);
  TypeEleve trouve;
  EXPECT_EQ(TEleve::GetByNomPrenomDateDeNaissance(u"  Dupont ", u" lea ", naissance, trouve), e);
  EXPECT_EQ(trouve.Nom, u"DUPONT");
  EXPECT_EQ(TEleve::GetByNomPrenomDateDeNaissance(u"Dupont", u"Lea", naissance + 1, trouve), 0u);
}

TEST_F(Eleves, TheLoginLookupSkipsArchivedStudents) {
  EleveComplet(u"A", u"A", 1, u"jdupont", true);
  const Cardinal second = EleveComplet(u"B", u"B", 2, u"JDUPONT");
  EXPECT_EQ(TEleve::GetArticleNumeroParLogin(core::ChaineVersLoginCrypte(u"JDupont")), second);
  EXPECT_EQ(TEleve::GetArticleNumeroParLogin(core::ChaineVersLoginCrypte(u"autre")), 0u);
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginEleve(second), core::ChaineVersLoginCrypte(u"jdupont")));
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginEleve(999), core::ChaineVersLoginCrypte(u"")));
}

TEST_F(Eleves, LoginBasesAndTheSuffixWalk) {
  platform::InstallerSourceAleatoire(std::make_unique<TSourceFixe>(std::vector<uint32_t>{3, 8}));
  const struct {
    const char16_t *Nom, *Prenom, *Base;
  } cas[] = {{u"LI", u"JEAN-MARC", u"LIJEA"}, {u"DE LA-TOUR", u"X", u"DE LATOUR"}, {u"O", u"JEAN", u"OJEAN"},
             {u"O'", u"AL", u"OAL38"}, {u"Martin", u"jean", u"MARTIN"}};
  for (const auto& c : cas) EXPECT_EQ(BaseLoginEleve(c.Nom, c.Prenom), String(c.Base));

  const Cardinal e = EleveComplet(u"LI", u"JEAN-MARC", 1);
  EXPECT_TRUE(core::LoginsCryptesEgaux(GenererLoginEleve(e), core::ChaineVersLoginCrypte(u"LIJEA"))) << "self ignored";
  EleveComplet(u"X", u"X", 2, u"LIJEA");
  EXPECT_EQ(core::LoginCrypteVersChaine(GenererLoginEleve(e)), u"LIJEA1");
  EleveComplet(u"Y", u"Y", 3, u"lijea1");
  EXPECT_EQ(core::LoginCrypteVersChaine(GenererLoginEleve(e)), u"LIJEA2");
}

TEST_F(Eleves, WithEverySuffixTakenTheLastProposalStays) {
  const Cardinal e = EleveComplet(u"LI", u"JEAN", 1);
  EleveComplet(u"Z", u"Z", 2, u"LIJEA");
  for (int i = 1; i <= 1000; ++i) EleveComplet(u"Z", u"Z", 3 + i, u"LIJEA" + core::String(u"") + [&] {
    core::String r;
    for (int v = i; v; v /= 10) r.insert(r.begin(), static_cast<char16_t>(u'0' + v % 10));
    return r;
  }());
  EXPECT_EQ(core::LoginCrypteVersChaine(GenererLoginEleve(e)), u"LIJEA1000");
}

TEST_F(Eleves, PasswordsComeFromTheSecretSourceAndAreEncoded) {
  std::vector<int> demandes;
  InstallerSourceSecreteMotsDePasse([&](int n) {
    demandes.push_back(n);
    return core::String(u"K7M2P9");
  });
  const auto fixe = GenererMotDePasseEleveAleatoire(6);
  EXPECT_EQ(demandes, std::vector<int>{6});
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(fixe), u"K7M2P9");
  InstallerSourceSecreteMotsDePasse({});
  const String texte = core::MotDePasseCrypteVersChaine(GenererMotDePasseEleveAleatoire(8));
  ASSERT_EQ(texte.size(), 8u);
  EXPECT_EQ(std::set<char16_t>(texte.begin(), texte.end()).size(), 8u) << "no repeated character";
  for (char16_t c : texte) EXPECT_TRUE((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'));

  const Cardinal e = EleveComplet(u"A", u"A", 1), archive = EleveComplet(u"B", u"B", 2, u"", true);
  auto m = Base->XiEleve()->Get(e);
  m.MotDePasse = fixe;
  Base->XiEleve()->ModifierArticle(e, m);
  core::TypeMotDePasseCrypte lu = core::ChaineVersMotDePasseCrypte(u"");
  EXPECT_FALSE(TEleve::GetMotDePasse(archive, lu));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(lu), u"") << "left untouched";
  ASSERT_TRUE(TEleve::GetMotDePasse(e, lu));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(lu), u"K7M2P9");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(MotDePasseEleve(e)), u"K7M2P9");
}

TEST_F(Eleves, TextsOfAStudent) {
  const struct {
    const char16_t *Numero, *Texte;
  } telephones[] = {{u"0612345678", u"06 12 34 56 78"}, {u"+33612345678", u"+33612345678"}, {u"", u""}};
  for (const auto& t : telephones) EXPECT_EQ(MiseEnFormeTelephonePortable(t.Numero), String(t.Texte));
  const Cardinal e = Ligne(Base->XiEleve(), [](TypeEleve& x) {
    x.Nom = u"A";
    x.TelephonePortable.Numero = u"0612345678";
    x.OptionLangueRegionaleA2 = true;
  });
  EXPECT_EQ(StrTelephonePortableEleve(e), u"06 12 34 56 78");
  EXPECT_EQ(TEleve::StrOptionLangueRegionaleActive(e), u"O");
  EXPECT_EQ(TEleve::StrOptionLangueRegionaleActive(Eleve(u"B")), u"N");
  const Cardinal x = Classe(u"6A"), y = Classe(u"6B");
  Appartenance(x, e, kPremiere, kPremiere + 20);
  Appartenance(y, e, kPremiere + 10, kDerniere);
  EXPECT_EQ(TEleve::StrClasseALaDate(e, kPremiere + 5), u"6A");
  EXPECT_EQ(TEleve::StrClasseALaDate(e, kPremiere + 15), u"") << "two classes";
  EXPECT_TRUE(TEleve::EstHistorique(Eleve(u"H")) == false);
  EXPECT_ANY_THROW(TEleve::EstHistorique(999));
}

TEST_F(Eleves, TheExitDateIsCheckedAgainstTheLastGrade) {
  const Cardinal e = Eleve(u"A");
  const TDateTime note = kPremiere + 50;
  NoteDatee(e, note);
  NoteDatee(e, kPremiere + 10);
  const struct {
    TDateTime Date;
    bool Forcer;
    TDateTime Attendu;
  } cas[] = {{0, false, 0}, {0, true, 0}, {note - 1, false, -1}, {note - 1, true, note}, {note, false, note},
             {note + 5, false, note + 5}};
  for (const auto& c : cas) EXPECT_EQ(DateSortieEleveAutorisee(e, c.Forcer, c.Date), c.Attendu) << c.Date;
  EXPECT_EQ(Base->XiEleve()->NumArticleCourant, e) << "left on the student";
}

}  // namespace
}  // namespace business::people
