#include "model/shared/TableQdr_Authentifiant.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "objectdb/EssaiCreation_test.h"
#include "platform/Horloge.h"

namespace model::shared::table_qdr_authentifiant_test {
namespace {

using core::ChaineVersLoginCrypte;
using core::ChaineVersMotDePasseCrypte;
using A = TypeGenreAuthentifiant;
using G = TypeGenreConnexion;

class Authentifiant : public ::testing::Test {
 protected:
  void TearDown() override { platform::InstallerHorloge(nullptr); }
  Cardinal Creer(const core::TypeLoginCrypte& login, G connexion, A genre) {
    TypeAuthentifiant a;
    t.InitialiserArticle(a);
    a.Ident = t.GetIdentValide();
    a.Login = login;
    a.MotDePasse = ChaineVersMotDePasseCrypte(u"secret");
    a.GenreConnexion = connexion;
    a.GenreAuthentifiant = genre;
    return objectdb::essai::CreeOuRefusee(t, a);
  }
  TXiAuthentifiant t;
};

TEST_F(Authentifiant, ANewRecordIsEmptyInitialAndDatedByTheClock) {
  const double maintenant = platform::EncoderDate(2024, 9, 2) + platform::EncoderHeure(8, 30, 0);
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(maintenant));
  TypeAuthentifiant a;
  a.MasquerMDP = true;
  a.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Utilisateur;
  a.Login = ChaineVersLoginCrypte(u"ancien");
  t.InitialiserArticle(a);
  EXPECT_FALSE(a.MasquerMDP);
  EXPECT_EQ(a.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
  EXPECT_DOUBLE_EQ(a.DateModifMDP, maintenant);
  EXPECT_EQ(core::LoginCrypteVersChaine(a.Login), u"");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(a.MotDePasse), u"");
}

TEST_F(Authentifiant, OneRecordPerLoginAndKindsWhateverTheCase) {
  const Cardinal n = Creer(ChaineVersLoginCrypte(u"dupont"), G::GConnex_PersonnelProfs, A::GAut_Marvix);
  ASSERT_NE(n, 0u);
  // The same login in upper case is the same key; other kinds are other keys.
  EXPECT_EQ(Creer(ChaineVersLoginCrypte(u"DUPONT"), G::GConnex_PersonnelProfs, A::GAut_Marvix), 0u);
  EXPECT_EQ(t.NombreArticles(), 1u);
  const Cardinal ent = Creer(ChaineVersLoginCrypte(u"DUPONT"), G::GConnex_PersonnelProfs, A::GAut_ENT);
  const Cardinal resp = Creer(ChaineVersLoginCrypte(u"DUPONT"), G::GConnex_Resp, A::GAut_Marvix);
  EXPECT_NE(ent, 0u);
  EXPECT_NE(resp, 0u);
  EXPECT_EQ(t.NumeroArticleDeLoginGenreConnexionEtGenreAuth(ChaineVersLoginCrypte(u" Dupont "),
                                                             G::GConnex_PersonnelProfs, A::GAut_Marvix),
            n);
  EXPECT_EQ(t.NumeroArticleDeLoginGenreConnexionEtGenreAuth(ChaineVersLoginCrypte(u"DUPONT"), G::GConnex_Resp,
                                                             A::GAut_Marvix),
            resp);
  EXPECT_EQ(t.NumeroArticleDeLoginGenreConnexionEtGenreAuth(ChaineVersLoginCrypte(u"DUPOND"),
                                                             G::GConnex_PersonnelProfs, A::GAut_Marvix),
            0u);
}

// Lookups are answered from the rows' weights, kept along the changes: each
// kind of change, a refused one, a rollback and logins only the collator
// compares must show in the next answers.
TEST_F(Authentifiant, LookupsFollowEveryChangeOfTheRows) {
  const auto trouver = [this](const char16_t* login, G connexion = G::GConnex_PersonnelProfs,
                              A genre = A::GAut_Marvix) {
    return t.NumeroArticleDeLoginGenreConnexionEtGenreAuth(ChaineVersLoginCrypte(login), connexion, genre);
  };
  const Cardinal dupont = Creer(ChaineVersLoginCrypte(u"dupont"), G::GConnex_PersonnelProfs, A::GAut_Marvix);
  const Cardinal martin = Creer(ChaineVersLoginCrypte(u"martin"), G::GConnex_PersonnelProfs, A::GAut_Marvix);
  EXPECT_EQ(trouver(u"Dupont"), dupont);
  const Cardinal durand = Creer(ChaineVersLoginCrypte(u"durand"), G::GConnex_PersonnelProfs, A::GAut_Marvix);
  EXPECT_EQ(trouver(u"DURAND"), durand);

  TypeAuthentifiant a = t.Get(durand);
  a.Login = ChaineVersLoginCrypte(u"duval");
  t.ModifierCS(durand, a);
  EXPECT_EQ(trouver(u"durand"), 0u);
  EXPECT_EQ(trouver(u"duval"), durand);
  a.GenreConnexion = G::GConnex_Resp;
  t.ModifierCS(durand, a);
  EXPECT_EQ(trouver(u"duval"), 0u);
  EXPECT_EQ(trouver(u"duval", G::GConnex_Resp), durand);
  a.Login = ChaineVersLoginCrypte(u"DUPONT");
  a.GenreConnexion = G::GConnex_PersonnelProfs;
  EXPECT_ANY_THROW(t.ModifierCS(durand, a)) << "the login is taken";
  EXPECT_EQ(trouver(u"duval", G::GConnex_Resp), durand);
  EXPECT_EQ(trouver(u"dupont"), dupont);
  t.DetruireCS(durand);
  EXPECT_EQ(trouver(u"duval", G::GConnex_Resp), 0u);

  t.InitTransaction();
  const Cardinal bernard = Creer(ChaineVersLoginCrypte(u"bernard"), G::GConnex_PersonnelProfs, A::GAut_Marvix);
  t.DetruireCS(martin);
  EXPECT_EQ(trouver(u"bernard"), bernard);
  EXPECT_EQ(trouver(u"martin"), 0u);
  t.Rollback();
  EXPECT_EQ(trouver(u"bernard"), 0u);
  EXPECT_EQ(trouver(u"martin"), martin);

  // A login beyond the ASCII table, held or searched.
  const Cardinal eric = Creer(ChaineVersLoginCrypte(u"éric"), G::GConnex_PersonnelProfs, A::GAut_Marvix);
  ASSERT_NE(eric, 0u);
  EXPECT_EQ(trouver(u"ÉRIC"), eric);
  EXPECT_EQ(trouver(u"eric"), 0u) << "accents count";
  EXPECT_EQ(trouver(u"martin"), martin);
  EXPECT_EQ(trouver(u"zoé"), 0u);
  t.DetruireCS(eric);
  EXPECT_EQ(trouver(u"éric"), 0u);
  EXPECT_EQ(trouver(u"dupont"), dupont);

  t.Vider();
  EXPECT_EQ(trouver(u"dupont"), 0u);
  const Cardinal encore = Creer(ChaineVersLoginCrypte(u"dupont"), G::GConnex_PersonnelProfs, A::GAut_Marvix);
  EXPECT_EQ(trouver(u"DUPONT"), encore);
}

// Many rows, so that the kept lookups grow and hold long runs of
// neighbours, then removals and renamings through them: every row left is
// found under its login and kinds, and no removed one is.
TEST_F(Authentifiant, LookupsHoldThroughGrowthAndRemovals) {
  const auto login = [](int i) {
    const std::string s = "prof" + std::to_string(i);
    return core::String(s.begin(), s.end());
  };
  const auto trouver = [this](const core::String& l, A genre) {
    return t.NumeroArticleDeLoginGenreConnexionEtGenreAuth(ChaineVersLoginCrypte(l), G::GConnex_PersonnelProfs,
                                                           genre);
  };
  constexpr int kLignes = 600;
  std::vector<Cardinal> numeros(kLignes);
  ASSERT_EQ(trouver(login(0), A::GAut_Marvix), 0u);  // the lookups are kept from here on
  for (int i = 0; i < kLignes; ++i) {
    numeros[i] = Creer(ChaineVersLoginCrypte(login(i)), G::GConnex_PersonnelProfs, i % 2 ? A::GAut_ENT : A::GAut_Marvix);
    ASSERT_NE(numeros[i], 0u);
  }
  for (int i = 0; i < kLignes; i += 3) t.DetruireCS(numeros[i]);
  for (int i = 1; i < kLignes; i += 3) {
    TypeAuthentifiant a = t.Get(numeros[i]);
    a.Login = ChaineVersLoginCrypte(login(i + kLignes));
    t.ModifierCS(numeros[i], a);
  }
  for (int i = 0; i < kLignes; ++i) {
    const A genre = i % 2 ? A::GAut_ENT : A::GAut_Marvix;
    const A autre = i % 2 ? A::GAut_Marvix : A::GAut_ENT;
    const bool detruite = i % 3 == 0, renommee = i % 3 == 1;
    EXPECT_EQ(trouver(login(i), genre), detruite || renommee ? 0u : numeros[i]) << i;
    EXPECT_EQ(trouver(login(i + kLignes), genre), renommee ? numeros[i] : 0u) << i;
    EXPECT_EQ(trouver(login(i), autre), 0u) << i;
  }
}

// Whatever the lookups keep to go fast, they answer as the comparison of
// the logins does, row by row: logins of every length up to the block's
// room, differing in one place only, typed in another case or with blanks
// around, each encoded afresh (other bytes, same login), and logins no row
// holds.
TEST_F(Authentifiant, LookupsAnswerAsTheLoginComparisonRowByRow) {
  std::vector<core::String> logins;
  for (size_t n = 1; n <= core::kCaracteresLoginCrypte; ++n) {
    core::String l;
    for (size_t i = 0; i < n; ++i) l += static_cast<char16_t>(u'a' + (i * 7 + n) % 26);
    logins.push_back(l);
    l.back() = l.back() == u'z' ? u'y' : static_cast<char16_t>(l.back() + 1);
    logins.push_back(l);
  }
  logins.push_back(u"dupont.jean");
  logins.push_back(u"du-pont");
  logins.push_back(u"Hélène");
  const G connexions[] = {G::GConnex_PersonnelProfs, G::GConnex_Resp, G::GConnex_Academie};
  const A genres[] = {A::GAut_Marvix, A::GAut_ENT, A::GAut_CAS};
  for (size_t i = 0; i < logins.size(); ++i)
    ASSERT_NE(Creer(ChaineVersLoginCrypte(logins[i]), connexions[i % 3], genres[(i / 3) % 3]), 0u) << i;
  const auto attendu = [this](const core::TypeLoginCrypte& l, G connexion, A genre) {
    Cardinal r = 0;
    for (const Cardinal n : t.NumerosArticles()) {
      const TypeAuthentifiant& a = t.Get(n);
      if (a.GenreConnexion == connexion && a.GenreAuthentifiant == genre && core::LoginsCryptesEgaux(a.Login, l)) {
        EXPECT_EQ(r, 0u) << "two rows hold one login";
        r = n;
      }
    }
    return r;
  };
  std::vector<core::String> cherches;
  for (const core::String& l : logins) {
    core::String haut;
    for (const char16_t c : l) haut += c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
    cherches.insert(cherches.end(), {l, haut, u"  " + l + u" ", l + u"x", l.substr(1)});
  }
  cherches.push_back(u"hélène");
  cherches.push_back(u"personne");
  size_t trouves = 0;
  for (const core::String& c : cherches)
    for (const G connexion : connexions)
      for (const A genre : genres) {
        const core::TypeLoginCrypte l = ChaineVersLoginCrypte(c);
        const Cardinal n = t.NumeroArticleDeLoginGenreConnexionEtGenreAuth(l, connexion, genre);
        EXPECT_EQ(n, attendu(l, connexion, genre)) << std::string(c.begin(), c.end());
        trouves += n != 0;
      }
  // Each row is found from its own text, its upper case and its padded form.
  EXPECT_GE(trouves, 3 * logins.size());
}

TEST_F(Authentifiant, TheEncodedBytesAreKeptAsGiven) {
  const core::TypeLoginCrypte login = ChaineVersLoginCrypte(u"martin");
  const Cardinal n = Creer(login, G::GConnex_Eleves, A::GAut_CAS);
  const TypeAuthentifiant lu = t.Get(n);
  EXPECT_EQ(std::memcmp(lu.Login.FValeurCryptee.data(), login.FValeurCryptee.data(), login.FValeurCryptee.size()), 0);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(lu.MotDePasse), u"SECRET");
}

}  // namespace
}  // namespace model::shared::table_qdr_authentifiant_test
