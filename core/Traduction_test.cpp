// The dictionary's life at program exit, in child processes.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Entites.h"
#include "core/Traduction.h"
#include "platform/Collation.h"
#include "platform/Texte.h"
#include "platform/ContexteProcessus.h"

namespace core {
namespace {

// The first translated text once installed the dictionary's exit hook before
// the list of language notifiables existed: at exit the list went first and
// the dictionary then unregistered from freed memory (a crash in about one
// run in five). Each child is a fresh process, so its first translation
// builds every static, as a program's would.
TEST(TraductionAtExit, AProgramThatTranslatedExitsCleanlyFiftyTimesInARow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int essai = 0; essai < 50; ++essai) {
    EXPECT_EXIT(
        {
          try {
            // An undeclared entity: the error message is a translated text.
            TEntitesXml().RemplacerNomsEntitesParCodes(u"a&b");
          } catch (...) {
          }
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << "run " << essai;
  }
}


// What a table answers by key, held to a plain model of the rules: keys are
// the same when their case-free collation keys are, and the first text of
// such a key wins.
struct ModeleCles {
  std::map<std::string, std::pair<String, String>> ParPli;
  bool Creer(const String& cle, const String& valeur) {
    return ParPli.emplace(platform::CleSansCasse(cle), std::make_pair(cle, valeur)).second;
  }
  const std::pair<String, String>* Chercher(const String& cle) const {
    const auto it = ParPli.find(platform::CleSansCasse(cle));
    return it == ParPli.end() ? nullptr : &it->second;
  }
};

void VerifierContreModele(TTableTraductions& table, const ModeleCles& modele, const std::vector<String>& requetes) {
  for (const String& q : requetes) {
    SCOPED_TRACE(platform::Utf16VersUtf8(q));
    const TypeTraduction* t = table.ChercherTraduction(q);
    const auto* attendu = modele.Chercher(q);
    ASSERT_EQ(t != nullptr, attendu != nullptr);
    if (t) {
      EXPECT_EQ(String(t->Cle), attendu->first);
      EXPECT_EQ(String(t->Valeur), attendu->second);
    }
  }
}

TEST(TraductionTableParCle, AnswersAsTheCollationsCaseFreeKeysWithTheFirstTextWinning) {
  // In creation order; the later spellings of a key are refused.
  const std::vector<std::pair<String, String>> creations = {
      {u"VlqConstNom", u"Nom"},
      {u"vlqconstnom", u"second"},
      {u"VLQCONSTNOM", u"troisième"},
      {u"Vlq.Http_Erreur.Titre", u"Erreur"},
      {u"vlq.http_erreur.titre", u"autre"},
      {u"Été", u"saison"},
      {u"ÉTÉ", u"refusé"},
      {u"Ete", u"sans accent"},  // accents count
      {u"Clé avec espace", u"espace"},
      {u"clé avec espace", u"refusé"},
      {u"\uFF21bc", u"pleine chasse"},  // equal to "Abc" for the collation
      {u"Abc", u"refusé ensuite"},
      {u"x\u0001y", u"ignorable"},
      {u"XY", u"refusé aussi"},
      {u"", u"vide"},
      {u"\u0001", u"ignorable seul"},
      {u"1234", u"chiffres"},
      {u"a_b", u"souligné"},
      {u"ab", u"pas le même"},
      // Simple keys met again through the collation, before and after the
      // first other key has been asked for.
      {u"\uFF36lqconstnom", u"refusé, pleine chasse"},
      {u"Zeta", u"après"},
      {u"\uFF3A\uFF25TA", u"refusé aussi"},
  };
  TTableTraductions table;
  ModeleCles modele;
  for (const auto& [cle, valeur] : creations) {
    SCOPED_TRACE(platform::Utf16VersUtf8(cle));
    EXPECT_EQ(table.CreerTraduction(cle, 0, 0, valeur), modele.Creer(cle, valeur));
  }
  EXPECT_EQ(table.NombreTraductions(), static_cast<Integer>(modele.ParPli.size()));
  std::vector<String> requetes = {u"vLqCoNsTnOm", u"VlqConstNo", u"VlqConstNomX", u"VLQ.HTTP_ERREUR.TITRE",
                                  u"été",         u"Été",        u"ete",          u"ETE",
                                  u"CLÉ AVEC ESPACE", u"abc",    u"ABC",          u"\uFF41\uFF42\uFF43",
                                  u"xy",          u"x\u0001Y",   u"",             u"1234",
                                  u"A_B",         u"AB",         u"a.b",          u"inconnue",
                                  u"\u0001\u0002", u"\uFF36LQCONSTNOM", u"\uFF5Aeta", u"Zêta"};
  for (const auto& [cle, valeur] : creations) requetes.push_back(cle);
  VerifierContreModele(table, modele, requetes);
}

// Keys made only of ASCII letters, digits, '_' and '.' are matched without
// the collation: for them the two equalities must agree, character by
// character, and none of these characters may be ignored.
TEST(TraductionTableParCle, TheCollationTellsSimpleCharactersApartAsAsciiCaseFreeEqualityDoes) {
  String simples = u"_.";
  for (char16_t c = u'0'; c <= u'9'; ++c) simples += c;
  for (char16_t c = u'a'; c <= u'z'; ++c) simples += {c, static_cast<char16_t>(c - 32)};
  const auto minuscule = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
  const std::string sansRien = platform::CleSansCasse(u"xy");
  for (const char16_t a : simples) {
    EXPECT_NE(platform::CleSansCasse(String(u"x") + a + u"y"), sansRien) << char(a);
    for (const char16_t b : simples)
      EXPECT_EQ(platform::CleSansCasse(String(1, a)) == platform::CleSansCasse(String(1, b)), minuscule(a) == minuscule(b))
          << char(a) << " " << char(b);
  }
}

// Thousands of keys and numbers: the indexes grow, numbers move from one
// article to another and leave, and every answer stays the model's.
TEST(TraductionTableParNumero, AnswersTheLastArticleGivenANumberThroughGrowthAndMoves) {
  TTableTraductions table;
  ModeleCles modele;
  std::map<std::pair<Integer, THandleModule>, String> numeros;  // -> key of the article
  const auto cleDe = [](int i) { return u"Cle." + platform::Utf8VersUtf16(std::to_string(i)); };
  for (int i = 0; i < 3000; ++i) {
    const String cle = cleDe(i);
    // Long texts too, beyond a block of the text store.
    const String valeur = String(i % 500 == 0 ? 5000 : 1 + i % 40, static_cast<char16_t>(u'a' + i % 26)) + cle;
    const Integer id = 1 + i % 1200;  // a number given again overrides
    const THandleModule module = 1 + i % 3;
    ASSERT_TRUE(table.CreerTraduction(cle, id, module, valeur));
    modele.Creer(cle, valeur);
    numeros[{id, module}] = cle;
  }
  // Every third article changes number; its old number is gone unless a later
  // article took it.
  for (int i = 0; i < 3000; i += 3) {
    TypeTraduction* t = table.ChercherTraduction(cleDe(i));
    ASSERT_NE(t, nullptr);
    const std::pair<Integer, THandleModule> ancien{t->IdRessource, t->Module};
    if (numeros[ancien] == String(t->Cle)) numeros.erase(ancien);
    const Integer id = 5000 + i % 700;
    ASSERT_TRUE(table.ModifierTraduction(*t, id, 7));
    numeros[{id, 7}] = cleDe(i);
  }
  std::vector<String> requetes;
  for (int i = 0; i < 3100; i += 7) requetes.push_back(i % 2 ? cleDe(i) : u"cle." + platform::Utf8VersUtf16(std::to_string(i)));
  VerifierContreModele(table, modele, requetes);
  for (Integer id = 0; id < 5800; ++id)
    for (THandleModule module : {1u, 2u, 3u, 7u}) {
      const TypeTraduction* t = table.ChercherTraduction(id, module);
      const auto it = numeros.find({id, module});
      ASSERT_EQ(t != nullptr, it != numeros.end()) << id << "/" << module;
      if (t) {
        EXPECT_EQ(String(t->Cle), it->second) << id << "/" << module;
        EXPECT_EQ(t->IdRessource, id);
      }
    }
}

// A reset of the process context makes the dictionary again on its next
// use, once: it is not left in the exit mode where each translation builds
// and frees one.
TEST(TraductionApresReinitialisation, TheDictionaryIsBuiltOnceAndKept) {
  (void)Traduire(u"VlqConstNom");
  ASSERT_TRUE(TDictionnaire::Existe());
  platform::ReinitialiserContexteProcessus();
  EXPECT_FALSE(TDictionnaire::Existe());
  const String premiere = Traduire(u"VlqConstNom");
  EXPECT_TRUE(TDictionnaire::Existe());
  EXPECT_EQ(Traduire(u"VlqConstNom"), premiere);
  EXPECT_TRUE(TDictionnaire::Existe());
  TDictionnaire::Reinitialiser();
}

}  // namespace
}  // namespace core
