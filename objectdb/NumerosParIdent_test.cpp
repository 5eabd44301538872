#include "objectdb/NumerosParIdent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/DescriptionTypesMacros.h"
#include "objectdb/XiClientServeur.h"
#include "platform/Texte.h"

namespace objectdb::numeros_par_ident_test {
namespace {

struct TypeLigne {
  Cardinal Ident = 0;
  String Nom;
  Integer Valeur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLigne, Ident, Nom, Valeur)

class TXiLigne : public TXiClientServeur<TypeLigne> {
 public:
  TXiLigne() { CreerIndex(true, {u"Nom"}, 2); }
  // The search the map stands in for.
  Cardinal ParRecherche(Cardinal ident) {
    TypeLigne cle;
    cle.Ident = ident;
    return FIndexParIdent->TrouverNumero(cle);
  }
  TNumerosParIdent* Numeros() const {
    for (THookXi* h : Hooks())
      if (auto* n = dynamic_cast<TNumerosParIdent*>(h)) return n;
    return nullptr;
  }
};

// Random creations (some refused for a taken ident or name), modifications
// with and without an ident change, deletions, nested levels committed or
// rolled back, and the table emptied and filled again: after every step the
// lookup answers what the index search answers, for idents present and absent.
TEST(NumerosParIdent, FollowsEveryChangeAsTheIndexSearchDoes) {
  std::mt19937 alea(20261227);
  TXiLigne t;
  ASSERT_NE(t.Numeros(), nullptr);
  constexpr Cardinal kIdents = 400;
  auto nom = [&] { return String(u"n") + static_cast<char16_t>(u'a' + alea() % 26) + static_cast<char16_t>(u'a' + alea() % 26); };
  int niveaux = 0, construites = 0;
  for (int pas = 0; pas < 20000; ++pas) {
    const unsigned choix = alea() % 100;
    const Cardinal numero = 1 + alea() % (t.PlusGrandNumero() + 1);
    if (choix < 40) {
      TypeLigne l{1 + static_cast<Cardinal>(alea() % kIdents), nom(), static_cast<Integer>(pas)};
      t.CreerArticle_Untyped(&l);
    } else if (choix < 60 && t.Existe(numero)) {
      TypeLigne l = t.Get(numero);
      if (alea() % 2) l.Ident = 1 + static_cast<Cardinal>(alea() % kIdents);
      else l.Valeur = -pas;
      t.ModifierArticle_Untyped(numero, &l);
    } else if (choix < 75) {
      t.DetruireArticle(numero);
    } else if (choix < 80) {
      t.InitTransaction();
      ++niveaux;
    } else if (choix < 85 && niveaux > 0) {
      --niveaux;
      if (alea() % 2) t.Rollback();
      else t.Commit();
    } else if (choix == 85) {
      // Emptied and filled again in another order, as a reload does.
      std::vector<TypeLigne> lignes;
      for (Cardinal n : t.NumerosArticles()) lignes.push_back(t.Get(n));
      t.Vider();
      std::shuffle(lignes.begin(), lignes.end(), alea);
      for (const TypeLigne& l : lignes) ASSERT_NE(t.CreerArticle_Untyped(&l), 0u);
    }
    // Looked up at some steps only, so that changes also reach a map never built.
    if (alea() % 4 == 0) {
      for (int k = 0; k < 8; ++k) {
        const Cardinal ident = static_cast<Cardinal>(alea() % (kIdents + 10));
        ASSERT_EQ(t.IdentEnNumero(ident), t.ParRecherche(ident)) << "pas " << pas << ", ident " << ident;
      }
      construites += t.Numeros()->Construit();
    }
  }
  for (Cardinal ident = 0; ident <= kIdents + 1; ++ident) ASSERT_EQ(t.IdentEnNumero(ident), t.ParRecherche(ident));
  for (Cardinal n : t.NumerosArticles()) EXPECT_EQ(t.IdentEnNumero(t.Get(n).Ident), n);
  EXPECT_GT(construites, 0);
  EXPECT_GT(t.NombreArticles(), 0u);
}

// Many idents through a few slots and back out: the probes stay whole when
// slots are freed in the middle of a run.
TEST(NumerosParIdent, DeletionsInsideProbeRunsKeepTheOthersFound) {
  TXiLigne t;
  std::vector<Cardinal> numeros;
  for (Cardinal i = 0; i < 3000; ++i) {
    TypeLigne l{i * 65536u + 1, u"l" + platform::U16(std::to_string(i)), 0};
    numeros.push_back(t.CreerArticle_Untyped(&l));
  }
  ASSERT_EQ(t.IdentEnNumero(1), numeros[0]);
  for (size_t i = 0; i < numeros.size(); i += 3) ASSERT_TRUE(t.DetruireArticle(numeros[i]));
  for (Cardinal i = 0; i < 3000; ++i)
    EXPECT_EQ(t.IdentEnNumero(i * 65536u + 1), i % 3 == 0 ? 0u : numeros[i]) << i;
}

// Idents from a counter are held in the array form, which grows as they come;
// one ident far past the others moves every number into the hash, and a
// reload of close idents brings the array back. Each step answers as the
// index search does.
TEST(NumerosParIdent, CloseIdentsTakeTheArrayAndAFarOneTheHash) {
  TXiLigne t;
  auto creer = [&](Cardinal ident) {
    TypeLigne l{ident, u"l" + platform::U16(std::to_string(ident)), 0};
    return t.CreerArticle_Untyped(&l);
  };
  auto verifier = [&](std::initializer_list<Cardinal> autres) {
    for (Cardinal ident = 0; ident <= 2100; ++ident) ASSERT_EQ(t.IdentEnNumero(ident), t.ParRecherche(ident)) << ident;
    for (Cardinal ident : autres) ASSERT_EQ(t.IdentEnNumero(ident), t.ParRecherche(ident)) << ident;
  };
  for (Cardinal i = 1; i <= 300; ++i) ASSERT_NE(creer(i), 0u);
  ASSERT_NE(t.IdentEnNumero(7), 0u);
  EXPECT_TRUE(t.Numeros()->ParTableau());
  for (Cardinal i = 301; i <= 2000; ++i) {
    const Cardinal n = creer(i);
    ASSERT_EQ(t.IdentEnNumero(i), n) << i;
  }
  EXPECT_TRUE(t.Numeros()->ParTableau());
  // Holes and an ident changed in place stay in the array.
  for (Cardinal i = 5; i <= 2000; i += 7) ASSERT_TRUE(t.DetruireArticle(t.IdentEnNumero(i)));
  TypeLigne l = t.Get(t.IdentEnNumero(10));
  l.Ident = 2050;
  ASSERT_TRUE(t.ModifierArticle_Untyped(t.IdentEnNumero(10), &l));
  EXPECT_TRUE(t.Numeros()->ParTableau());
  verifier({});
  const Cardinal loin = creer(4000000000u);
  ASSERT_NE(loin, 0u);
  EXPECT_EQ(t.IdentEnNumero(4000000000u), loin);
  EXPECT_FALSE(t.Numeros()->ParTableau());
  verifier({4000000000u, 3999999999u, 4000000001u});
  ASSERT_TRUE(t.DetruireArticle(loin));
  verifier({4000000000u});
  // Emptied and filled again with close idents, as a reload does.
  std::vector<TypeLigne> lignes;
  for (Cardinal n : t.NumerosArticles()) lignes.push_back(t.Get(n));
  t.Vider();
  for (const TypeLigne& r : lignes) ASSERT_NE(t.CreerArticle_Untyped(&r), 0u);
  verifier({4000000000u});
  EXPECT_TRUE(t.Numeros()->ParTableau());
}

}  // namespace
}  // namespace objectdb::numeros_par_ident_test
