// An index whose table has just been read gives back the room its lists kept
// for growth (TXi::TasserApresChargement) and answers as before: the sorted
// records, their row keys and the pending ones stay where they were, and the
// index keeps following creations, changes, deletions and levels, a level
// opened before the packing rolling back through it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "core/OptionsLibrairies.h"
#include "objectdb/Index.h"
#include "objectdb/XiClientServeur.h"
#include "platform/Texte.h"

namespace objectdb::index_tasse_test {

struct TypeEleveTasse {
  Cardinal Ident = 0;
  String Nom;
  Integer Age = 0;
};
QUORVEL_DECRIRE_RECORD(TypeEleveTasse, Ident, Nom, Age)

// Unique by name (a text: row keys), non-unique by age (pending until read).
class TXiEleveTasse : public TXiClientServeur<TypeEleveTasse> {
 public:
  TXiEleveTasse() {
    FParNom = CreerIndex(true, {u"Nom"}, 2);
    FParAge = CreerIndex(false, {u"Age"}, 3);
  }
  TIndexComparaison<TypeEleveTasse>* FParNom;
  TIndexComparaison<TypeEleveTasse>* FParAge;
};

TypeEleveTasse E(Cardinal ident, uint32_t nom, Integer age) {
  TypeEleveTasse e;
  e.Ident = ident;
  e.Nom = platform::U16("eleve " + std::to_string(nom));
  e.Age = age;
  return e;
}

// The table read as a load reads it: names in no order, so the unique
// index's blocks split as it fills.
void Charger(TXiEleveTasse& t, uint32_t nombre, std::mt19937& g) {
  std::vector<uint32_t> noms(nombre);
  for (uint32_t i = 0; i < nombre; ++i) noms[i] = i * 3;
  std::shuffle(noms.begin(), noms.end(), g);
  for (uint32_t i = 0; i < nombre; ++i) ASSERT_NE(t.CreerArticle(E(i + 1, noms[i], static_cast<Integer>(g() % 20))), 0u);
}

// Each index against the order of a scan of the table, and every record
// found by its name.
void Verifier(TXiEleveTasse& t, const std::string& ou) {
  const TCardinalDynArray tous = t.NumerosArticles();
  for (auto* ix : {t.FParNom, t.FParAge, t.FIndexParIdent}) {
    TCardinalDynArray attendu = tous;
    std::stable_sort(attendu.begin(), attendu.end(), [&](Cardinal a, Cardinal b) {
      const int c = ix->ComparaisonArticles_(t.Contenu(a), t.Contenu(b), 0);
      return c != 0 ? c < 0 : a < b;
    });
    ASSERT_EQ(ix->NumerosArticles(), attendu) << ou << ", index " << platform::U8(ix->ToString());
  }
  for (Cardinal n : tous) ASSERT_EQ(t.FParNom->TrouverNumero(t.Get(n)), n) << ou;
}

// The least an index's storage can take: its entries in full blocks, one
// row key reference per record number, the keys of the sorted records.
size_t Minimum(TIndexComparaison_& ix, const TXi& t) {
  const size_t n = ix.FArticlesTries.Stockage().size();
  size_t cles = 0;
  ix.FArticlesTries.Stockage().ForEach([&](const TEntreeIndex& e) { cles += ix.CleLigneDe(e.FNumero).size(); });
  const size_t blocs = (n + TStockageBlocsT<TEntreeIndex>::kTailleBloc - 1) / TStockageBlocsT<TEntreeIndex>::kTailleBloc;
  const size_t refs = ix.AvecClesLignes() ? (static_cast<size_t>(t.PlusGrandNumero()) + 1) * 8 : 0;
  return n * sizeof(TEntreeIndex) + blocs * (8 + sizeof(void*) + sizeof(uint32_t)) + refs + cles;
}

TEST(IndexTasse, AReadTableGivesBackTheRoomOfItsListsAndAnswersAsBefore) {
  std::mt19937 g(11);
  TXiEleveTasse t;
  Charger(t, 5000, g);
  ASSERT_TRUE(t.FParNom->AvecClesLignes());
  const size_t avant = t.FParNom->MemoireOctets();
  const std::vector<TEntreeIndex> tries = t.FParNom->FArticlesTries.Items();
  std::vector<std::string> cles;
  for (const TEntreeIndex& e : tries) cles.emplace_back(t.FParNom->CleLigneDe(e.FNumero));
  ASSERT_EQ(t.FParAge->FArticlesModifies.Count(), 5000) << "the non-unique index has sorted nothing yet";
  EXPECT_LE(t.FParAge->FArticlesModifies.MemoireOctets(), 2 * (5000 / 8 + 8)) << "pending numbers take a bit each";

  t.TasserApresChargement();
  EXPECT_LT(t.FParNom->MemoireOctets(), avant);
  EXPECT_LE(t.FParNom->MemoireOctets(), Minimum(*t.FParNom, t) + 16);
  EXPECT_EQ(t.FParNom->FArticlesTries.Items(), tries);
  for (size_t k = 0; k < tries.size(); ++k) ASSERT_EQ(t.FParNom->CleLigneDe(tries[k].FNumero), cles[k]) << k;
  EXPECT_EQ(t.FParAge->FArticlesModifies.Count(), 5000) << "packing sorts nothing in";
  EXPECT_LE(t.FParAge->FArticlesModifies.MemoireOctets(), 5000 / 8 + 8);
  Verifier(t, "after packing");
}

// Levels opened before and after a packing, changes on both sides of it,
// each level ended by a commit or a rollback: the indexes self-check every
// placement and match a scan at every step. One case per seed, so that the
// seeds, slow under the sanitizers, run side by side.
class IndexTasseGraine : public ::testing::TestWithParam<uint32_t> {};

TEST_P(IndexTasseGraine, ChangesAndLevelsAcrossAPackingMatchAScan) {
  core::OptionsLibrairies().xi.verifindexes = true;
  struct Remise {
    ~Remise() { core::ReinitialiserOptionsLibrairies(); }
  } remise;
  const uint32_t graine = GetParam();
  std::mt19937 g(graine);
  TXiEleveTasse t;
  Charger(t, 1500, g);
  int profondeur = 0;
  for (int etape = 0; etape < 1200; ++etape) {
    const unsigned op = g() % 12;
    const Cardinal n = t.NumeroDArticleAleatoire();
    const auto nom = static_cast<uint32_t>(g() % 6000);
    const auto age = static_cast<Integer>(g() % 20);
    if (op < 3) {
      t.CreerArticle(E(static_cast<Cardinal>(100000 + etape), nom, age));
    } else if (op < 6 && n) {
      t.ModifierArticle(n, E(t.Get(n).Ident, g() % 2 ? nom : static_cast<uint32_t>(etape) * 3 + 1, age));
    } else if (op < 7 && n) {
      t.DetruireArticle(n);
    } else if (op < 8 && profondeur < 4) {
      t.InitTransaction();
      ++profondeur;
    } else if (op < 9 && profondeur > 0) {
      t.Commit();
      --profondeur;
    } else if (op < 10 && profondeur > 0) {
      t.Rollback();
      --profondeur;
    } else if (op < 11) {
      t.TasserApresChargement();
    } else {
      // Reads sort the pending records in; the next changes queue again.
      ASSERT_EQ(t.FParAge->Count(), t.NombreArticles());
    }
    if (etape % 50 == 0 || op >= 7) Verifier(t, "seed " + std::to_string(graine) + ", step " + std::to_string(etape));
    if (HasFatalFailure()) return;
  }
  while (profondeur-- > 0) t.Rollback();
  Verifier(t, "seed " + std::to_string(graine) + ", end");
}

INSTANTIATE_TEST_SUITE_P(Graines, IndexTasseGraine, ::testing::Range<uint32_t>(1, 5));

}  // namespace objectdb::index_tasse_test
