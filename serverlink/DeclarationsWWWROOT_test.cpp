#include "serverlink/DeclarationsWWWROOT.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <fstream>
#include <iterator>

#include "platform/Crypto.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"

namespace serverlink::declarations_wwwroot_test {
namespace {

namespace fs = std::filesystem;
using core::String;

const char16_t kTousLesEspaces[] =
    u"Academie;Commun;Eleve;Entreprise;Etablissement;Parent;Professeur;MobileEleve;MobileParent;MobileProfesseur";

bool DigestMinuscule(const String& t) {
  if (t.size() != 32) return false;
  for (char16_t c : t)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
  return true;
}

TEST(DeclarationsWWWROOT, FirstAndLastEntriesHoldTheDeclaredTexts) {
  TypeTableDeclarationsWWWROOT t;
  CopierDeclarationsWWWROOT(t);
  const auto& premier = t.front();
  EXPECT_EQ(premier.Chemin, u"css\\ObjetMessageInformatif.css");
  EXPECT_EQ(premier.CheminVersionne, u"css\\ObjetMessageInformatif-69494.css");
  EXPECT_TRUE(DigestMinuscule(premier.CheckSum)) << platform::U8(premier.CheckSum);
  EXPECT_EQ(premier.Espaces, kTousLesEspaces);
  EXPECT_EQ(premier.Taille, u"1902");
  EXPECT_EQ(premier.Media, u"");
  EXPECT_EQ(premier.Progression, u"false");
  const auto& dernier = t.back();
  EXPECT_EQ(dernier.Chemin, u"mobile\\script\\Professeur.js");
  EXPECT_EQ(dernier.CheminVersionne, u"mobile\\script\\Professeur-97860.js");
  EXPECT_TRUE(DigestMinuscule(dernier.CheckSum));
  EXPECT_EQ(dernier.Espaces, u"MobileProfesseur");
  EXPECT_EQ(dernier.Taille, u"145645");
  EXPECT_EQ(dernier.Media, u"");
  EXPECT_EQ(dernier.Progression, u"");
}

TEST(DeclarationsWWWROOT, ShapeOfTheTable) {
  TypeTableDeclarationsWWWROOT t;
  CopierDeclarationsWWWROOT(t);
  int versionnes = 0, avecEspaces = 0, nonVides = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const auto& e = t[i];
    versionnes += e.CheminVersionne != e.Chemin;
    avecEspaces += !e.Espaces.empty();
    nonVides += !e.Espaces.empty() || !e.Media.empty() || !e.Progression.empty();
    EXPECT_FALSE(e.Taille.empty());
    EXPECT_EQ(e.Taille.find_first_not_of(u"0123456789"), String::npos) << i + 1;
  }
  EXPECT_EQ(versionnes, 27);
  EXPECT_EQ(avecEspaces, 28);
  EXPECT_EQ(nonVides, 28);
  EXPECT_EQ(t[71].Chemin, u"externe\\tiny_mce\\tiny_mce.js");
  EXPECT_EQ(t[71].CheminVersionne, t[71].Chemin);  // in a space, yet not versioned
  EXPECT_EQ(t[23].Media, u"print");
  EXPECT_EQ(t[214].Espaces.substr(t[214].Espaces.size() - 29), u"MobileProfesseur;MobileParent");
  EXPECT_EQ(t[222].CheminVersionne, u"espace\\script\\Professeur-97984.js");
  EXPECT_EQ(t[222].Taille, u"1380843");
}

TEST(DeclarationsWWWROOT, ASecondCopyLeavesExactlyTheTableTexts) {
  TypeTableDeclarationsWWWROOT t;
  CopierDeclarationsWWWROOT(t);
  for (auto& e : t) e.Chemin = e.CheckSum = e.Media = u"ancien texte plus long que tous";
  CopierDeclarationsWWWROOT(t);
  int textes = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    const auto& e = t[i];
    const String* v[] = {&e.Chemin, &e.CheminVersionne, &e.CheckSum, &e.Espaces, &e.Taille, &e.Media, &e.Progression};
    for (int k = 0; k < 7; ++k, ++textes) EXPECT_EQ(*v[k], platform::U16(TableDeclarationsWWWROOT[i][k])) << i << k;
  }
  EXPECT_EQ(textes, 1582);
}

// The deployed stand-ins have the digests of the table.
TEST(DeclarationsWWWROOT, EachDigestMatchesItsDeployedFile) {
  const char* source = std::getenv("QUORVEL_SOURCE");
  if (!source) GTEST_SKIP() << "QUORVEL_SOURCE is not set";
  const fs::path racine = fs::path(source) / "web" / "protocol" / "wwwroot";
  TypeTableDeclarationsWWWROOT t;
  CopierDeclarationsWWWROOT(t);
  for (const auto& e : t) {
    std::string relatif = platform::U8(e.CheminVersionne);
    for (char& c : relatif)
      if (c == '\\') c = '/';
    const fs::path f = racine / relatif;
    std::ifstream in(f, std::ios::binary);
    ASSERT_TRUE(in) << f;
    const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto md5 = platform::Md5(octets);
    EXPECT_EQ(platform::EnHexa(md5.data(), md5.size()), platform::U8(e.CheckSum)) << f;
  }
}

}  // namespace
}  // namespace serverlink::declarations_wwwroot_test
