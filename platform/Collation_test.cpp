#include "platform/Collation.h"

#include "platform/Texte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace platform {
namespace {

struct CasComparaison {
  const char16_t* a;
  const char16_t* b;
  int sansCasse;
  int sansCasseNiAccents;
};

TEST(Collation, ComparaisonsParForce) {
  const CasComparaison cas[] = {
      {u"abc", u"ABC", 0, 0},
      {u"Élève", u"eleve", 1, 0},
      {u"eleve", u"Élève", -1, 0},
      {u"a", u"b", -1, -1},
      {u"B", u"a", 1, 1},
      {u"", u"", 0, 0},
      {u"", u"a", -1, -1},
      {u"Ecole", u"École", -1, 0},
      {u"cote", u"côte", -1, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(U8(std::u16string(c.a) + u" / " + c.b));
    EXPECT_EQ(ComparerSansCasse(c.a, c.b), c.sansCasse);
    EXPECT_EQ(ComparerSansCasseNiAccents(c.a, c.b), c.sansCasseNiAccents);
  }
}

TEST(Collation, AvecCasseDistingueLesCapitales) {
  EXPECT_NE(ComparerAvecCasse(u"abc", u"ABC"), 0);
  EXPECT_EQ(ComparerAvecCasse(u"abc", u"abc"), 0);
  EXPECT_EQ(ComparerAvecCasse(u"abc", u"abd"), -1);
}

TEST(Collation, FormesCanoniquesEgales) {
  // "é" precomposed against "e" + combining acute.
  EXPECT_EQ(ComparerSansCasse(u"\u00e9", u"e\u0301"), 0);
}

TEST(Collation, ClesSuiventLaComparaison) {
  std::vector<std::u16string> mots = {u"zèbre", u"Zebre", u"école", u"Ecole", u"abc", u"ABD", u"", u"côte", u"cote"};
  for (const auto& a : mots)
    for (const auto& b : mots) {
      const int parCle = (CleSansCasse(a) < CleSansCasse(b)) ? -1 : (CleSansCasse(a) == CleSansCasse(b) ? 0 : 1);
      EXPECT_EQ(parCle, ComparerSansCasse(a, b));
      const int parCle2 = (CleSansCasseNiAccents(a) < CleSansCasseNiAccents(b))
                              ? -1
                              : (CleSansCasseNiAccents(a) == CleSansCasseNiAccents(b) ? 0 : 1);
      EXPECT_EQ(parCle2, ComparerSansCasseNiAccents(a, b));
    }
}

TEST(Collation, VersAscii) {
  EXPECT_EQ(VersAscii(u"Élève à l'école"), u"Eleve a l'ecole");
  EXPECT_EQ(VersAscii(u"cœur"), u"coeur");
  EXPECT_EQ(VersAscii(u"plain"), u"plain");
  EXPECT_EQ(VersAscii(u""), u"");
  // No ASCII form: one "?" per character, surrogate pairs included.
  EXPECT_EQ(VersAscii(u"\u4e2d\U0001F600"), u"??");
  for (char16_t c : VersAscii(u"Ωµ€ñçÅß")) EXPECT_LT(c, 0x80);
}

TEST(Collation, EnMajuscules) {
  EXPECT_EQ(EnMajuscules(u" dupont "), u" DUPONT ");
  EXPECT_EQ(EnMajuscules(u"élève"), u"ÉLÈVE");
  EXPECT_EQ(EnMajuscules(u"straße"), u"STRASSE");  // may grow
  EXPECT_EQ(EnMajuscules(u""), u"");
}

TEST(Collation, UtilisableDepuisPlusieursFils) {
  std::vector<std::thread> fils;
  std::vector<int> resultats(4, 99);
  for (int i = 0; i < 4; ++i)
    fils.emplace_back([&, i] { resultats[i] = ComparerSansCasseNiAccents(u"ÉLÈVE", u"eleve"); });
  for (auto& f : fils) f.join();
  EXPECT_TRUE(std::all_of(resultats.begin(), resultats.end(), [](int r) { return r == 0; }));
}

}  // namespace
}  // namespace platform
