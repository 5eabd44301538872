#include "objectdb/CollectionsJournalisees.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "core/Listes.h"

namespace objectdb::collections_journalisees_test {
namespace {

using Liste = TListe_Transactionnelle<TStockageBlocs>;
using V = std::vector<uint32_t>;

V Remplir(Liste& l, uint32_t n) {
  for (uint32_t i = 0; i < n; ++i) l.Append(i * 10);
  return l.Items();
}

TEST(ListeTransactionnelle, RollbackRestoresEveryChangeOfALevel) {
  Liste l;
  const V avant = Remplir(l, 6);
  l.InitTrans();
  l.Insert(2, 99);
  l.MovePos(0, 4);
  l.SetValeur(3, 77);
  l.Delete(5);
  l.Append(5);
  EXPECT_FALSE(l.IsEqual(avant));
  l.Rollback();
  EXPECT_TRUE(l.IsEqual(avant));
  EXPECT_EQ(l.EntreesJournal(), 0u);
}

TEST(ListeTransactionnelle, ClearInsideALevelIsOneEntryAndRollsBackInOneStep) {
  Liste l;
  const V avant = Remplir(l, 50);
  l.InitTrans();
  l.Clear();
  const size_t entrees = l.EntreesJournal();
  for (uint32_t i = 0; i < 5; ++i) l.Append(i);
  EXPECT_EQ(l.EntreesJournal(), entrees) << "changes after an emptying are not journaled";
  EXPECT_EQ(l.CopiesJournal(), 1u);
  l.Rollback();
  EXPECT_TRUE(l.IsEqual(avant));
}

TEST(ListeTransactionnelle, InnerClearCommittedThenOuterRollback) {
  Liste l;
  const V avant = Remplir(l, 10);
  l.InitTrans();
  l.Delete(0);
  l.InitTrans();
  l.Clear();
  l.Append(1);
  l.Commit();
  l.Append(2);
  l.Rollback();
  EXPECT_TRUE(l.IsEqual(avant));
}

TEST(ListeTransactionnelle, TwoClearsNestedKeepOnlyTheOuterCopyOnCommit) {
  Liste l;
  const V avant = Remplir(l, 10);
  l.InitTrans();
  l.Clear();
  l.Append(3);
  l.InitTrans();
  l.Clear();
  EXPECT_EQ(l.CopiesJournal(), 2u);
  l.Append(4);
  l.Commit();
  EXPECT_EQ(l.CopiesJournal(), 1u) << "the inner copy is freed, the outer one kept";
  l.Rollback();
  EXPECT_TRUE(l.IsEqual(avant));
}

TEST(ListeTransactionnelle, InnerRollbackKeepsOuterChanges) {
  Liste l;
  Remplir(l, 4);
  l.InitTrans();
  l.Append(100);
  const V milieu = l.Items();
  l.InitTrans();
  l.Delete(1);
  l.Insert(0, 5);
  l.Rollback();
  EXPECT_TRUE(l.IsEqual(milieu));
  l.Commit();
  EXPECT_TRUE(l.IsEqual(milieu));
  EXPECT_EQ(l.NiveauxOuverts(), 0);
}

TEST(ListeTransactionnelle, BlocksSplitAndMergeUnderRandomEditsLikeAVector) {
  Liste l;
  V modele;
  std::mt19937 g(7);
  l.InitTrans();
  for (int k = 0; k < 20000; ++k) {
    const uint32_t v = g();
    const int op = static_cast<int>(g() % 4);
    if (op < 2 || modele.empty()) {
      const size_t p = modele.empty() ? 0 : g() % (modele.size() + 1);
      l.Insert(p, v);
      modele.insert(modele.begin() + static_cast<long>(p), v);
    } else if (op == 2) {
      const size_t p = g() % modele.size();
      l.Delete(p);
      modele.erase(modele.begin() + static_cast<long>(p));
    } else {
      const size_t a = g() % modele.size(), b = g() % modele.size();
      l.MovePos(a, b);
      const uint32_t x = modele[a];
      modele.erase(modele.begin() + static_cast<long>(a));
      modele.insert(modele.begin() + static_cast<long>(b), x);
    }
  }
  ASSERT_TRUE(l.IsEqual(modele));
  for (size_t i = 0; i < modele.size(); i += 97) ASSERT_EQ(l.Get(i), modele[i]);
  l.Rollback();
  EXPECT_EQ(l.Count(), 0);
}

// Appends at the end (what a load in key order does) after every state the
// last block can be left in: full, split by an insert, emptied and dropped,
// ahead of the block last used. Each step is checked against a vector, at
// every position, and the level rolls back to the list before it.
TEST(ListeTransactionnelle, AppendsAfterSplitsAndDroppedBlocksLikeAVector) {
  constexpr uint32_t kBloc = TStockageBlocs::kTailleBloc;
  Liste l;
  V modele = Remplir(l, 2 * kBloc);  // two full blocks
  const V avant = modele;
  l.InitTrans();
  uint32_t valeur = 1;
  auto ajouter = [&](uint32_t n) {
    for (uint32_t i = 0; i < n; ++i, ++valeur) {
      l.Append(valeur);
      modele.push_back(valeur);
    }
  };
  auto verifier = [&](const char* AEtape) {
    ASSERT_EQ(l.Count(), static_cast<int>(modele.size())) << AEtape;
    for (size_t i = 0; i < modele.size(); ++i) ASSERT_EQ(l.Get(i), modele[i]) << AEtape << " at " << i;
  };
  ajouter(3);
  verifier("after full blocks");
  l.Insert(modele.size() - 10, 7);  // the last block has room: a plain insert
  modele.insert(modele.end() - 10, 7);
  ajouter(kBloc);  // fills the last block, then opens one
  verifier("across a block end");
  l.Insert(kBloc / 3, 8);  // splits the full first block
  modele.insert(modele.begin() + kBloc / 3, 8);
  (void)l.Get(0);  // the block last used is now the first
  ajouter(5);
  verifier("after a split ahead");
  while (l.Count() > static_cast<int>(2 * kBloc)) {  // drops the last blocks from the end
    l.Delete(static_cast<size_t>(l.Count() - 1));
    modele.pop_back();
  }
  ajouter(kBloc + 1);
  verifier("after dropped blocks");
  l.Rollback();
  EXPECT_TRUE(l.IsEqual(avant));
}

// Levels requested, changed or left alone, ended in any order of commits and
// rollbacks, against a copy of the list kept for each open level: a level
// opened late (on its first change) rolls back exactly what was changed
// since it was requested, and commits fold into the level around.
TEST(ListeTransactionnelle, NestedLevelsChangedOrNotMatchACopyPerLevel) {
  for (uint32_t graine = 1; graine <= 20; ++graine) {
    Liste l;
    V modele = Remplir(l, 40);
    std::vector<V> copies;
    std::mt19937 g(graine);
    for (int k = 0; k < 3000; ++k) {
      const uint32_t op = g() % 10;
      if (op == 0 && copies.size() < 6) {
        l.InitTrans();
        copies.push_back(modele);
      } else if (op == 1 && !copies.empty()) {
        l.Commit();
        copies.pop_back();
      } else if (op == 2 && !copies.empty()) {
        l.Rollback();
        modele = copies.back();
        copies.pop_back();
      } else if (op == 3 && g() % 20 == 0) {
        l.Clear();
        modele.clear();
      } else if (op < 7 || modele.empty()) {
        const size_t p = g() % (modele.size() + 1);
        const uint32_t v = g();
        l.Insert(p, v);
        modele.insert(modele.begin() + static_cast<long>(p), v);
      } else if (op == 7) {
        const size_t p = g() % modele.size();
        l.Delete(p);
        modele.erase(modele.begin() + static_cast<long>(p));
      } else if (op == 8) {
        const size_t p = g() % modele.size();
        const uint32_t v = g();
        l.SetValeur(p, v);
        modele[p] = v;
      } else {
        const size_t a = g() % modele.size(), b = g() % modele.size();
        l.MovePos(a, b);
        const uint32_t x = modele[a];
        modele.erase(modele.begin() + static_cast<long>(a));
        modele.insert(modele.begin() + static_cast<long>(b), x);
      }
      ASSERT_TRUE(l.IsEqual(modele)) << "seed " << graine << ", step " << k;
      ASSERT_EQ(l.NiveauxOuverts(), static_cast<int>(copies.size())) << "seed " << graine << ", step " << k;
    }
    while (!copies.empty()) {
      l.Rollback();
      modele = copies.back();
      copies.pop_back();
      ASSERT_TRUE(l.IsEqual(modele)) << "seed " << graine;
    }
    EXPECT_EQ(l.EntreesJournal(), 0u);
    EXPECT_EQ(l.CopiesJournal(), 0u);
  }
}

// Blocks start small and grow before they split: from every starting size (empty, one small block, just
// full, several blocks), random inserts and erases anywhere, and inserts at
// the edges of blocks, give what a vector gives, at every position.
// The last start is past fifty blocks: an insert or an erase near the front
// moves the starts of tens of later blocks at once.
TEST(StockageBlocs, GrowsAndSplitsLikeAVector) {
  constexpr uint32_t kBloc = TStockageBlocs::kTailleBloc;
  for (uint32_t depart : {0u, 1u, TStockageBlocs::kPremiereTaille, TStockageBlocs::kPremiereTaille + 1, 700u,
                          kBloc * 3 / 4, kBloc * 3 / 4 + 1, 3 * kBloc, 40 * kBloc + 5}) {
    V modele(depart);
    for (uint32_t i = 0; i < depart; ++i) modele[i] = i;
    TStockageBlocs s;
    s.Assigner(modele.data(), modele.size());
    std::mt19937 alea(depart);
    for (uint32_t pas = 0; pas < 4000; ++pas) {
      const bool inserer = modele.empty() || alea() % 3 != 0;
      size_t i = alea() % (modele.size() + (inserer ? 1 : 0));
      // Every fourth insert near a multiple of half a block: where blocks
      // split and meet.
      if (inserer && pas % 4 == 0) i = std::min(modele.size(), i / (kBloc / 2) * (kBloc / 2) + alea() % 3);
      if (inserer) {
        s.insert(i, pas + 100000);
        modele.insert(modele.begin() + static_cast<std::ptrdiff_t>(i), pas + 100000);
      } else {
        ASSERT_EQ(s.erase(i), modele[i]) << "from " << depart << ", step " << pas;
        modele.erase(modele.begin() + static_cast<std::ptrdiff_t>(i));
      }
      if (pas % 500 != 0 && pas != 3999) continue;
      ASSERT_EQ(s.size(), modele.size()) << "from " << depart << ", step " << pas;
      for (size_t k = 0; k < modele.size(); ++k) ASSERT_EQ(s.at(k), modele[k]) << "from " << depart << " at " << k;
    }
    V parcours;
    s.ForEach([&](uint32_t v) { parcours.push_back(v); });
    EXPECT_EQ(parcours, modele) << "from " << depart;
    EXPECT_GE(s.capacity(), s.size());
  }
}

TEST(EnsembleTransactionnel, AddFindRemove) {
  TEnsemble_Transactionnel e;
  for (uint32_t v : {5u, 1u, 9u, 3u}) EXPECT_TRUE(e.Add(v));
  EXPECT_TRUE(e.IsEqual({1, 3, 5, 9}));
  e.InitTrans();
  EXPECT_FALSE(e.Add(5));
  EXPECT_EQ(e.EntreesJournal(), 1u) << "a refused add records nothing";
  EXPECT_EQ(e.Find(4), -5);
  EXPECT_EQ(e.Find(9), 3);
  EXPECT_TRUE(e.Remove(1));
  EXPECT_FALSE(e.Remove(1));
  EXPECT_TRUE(e.Add(0xFFFFFFF0u)) << "unsigned order";
  e.Rollback();
  EXPECT_TRUE(e.IsEqual({1, 3, 5, 9}));
}

TEST(EnsembleTransactionnel, AssignSorted) {
  TEnsemble_Transactionnel e;
  e.AssignSorted({1, 2, 2, 5});
  EXPECT_TRUE(e.IsEqual({1, 2, 5}));
  try {
    e.AssignSorted({3, 1});
    FAIL();
  } catch (const core::ERangeError& ex) {
    EXPECT_STREQ(ex.what(), "Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  }
  EXPECT_TRUE(e.IsEqual({1, 2, 5})) << "a refused assignment loses nothing";
}

// Numbers drawn from ranges that keep the set in its vector (far numbers),
// push it into bits (dense numbers) or go back and forth (a few far numbers
// among dense ones), under nested levels, emptying and rollbacks: the set
// is a std::set at every step, and a rolled-back level gives its start back.
TEST(EnsembleNumeros, FollowsASetAcrossItsTwoFormsAndNestedLevels) {
  struct Cas {
    const char* nom;
    uint32_t etendue;   // numbers below it
    uint32_t lointain;  // one number in `lointain` is far (0: none)
  };
  for (const Cas& c : {Cas{"dense", 3000, 0}, Cas{"sparse", 0xFFFFFFFFu, 0}, Cas{"dense with far ones", 5000, 50}}) {
    for (uint32_t graine = 1; graine <= 8; ++graine) {
      TEnsembleNumeros_Transactionnel e;
      std::set<uint32_t> modele;
      std::vector<std::set<uint32_t>> copies;
      std::mt19937 g(graine);
      auto tirer = [&] { return c.lointain && g() % c.lointain == 0 ? 100000000u + g() % 1000 : g() % c.etendue; };
      for (int k = 0; k < 6000; ++k) {
        const uint32_t op = g() % 100;
        if (op < 2 && copies.size() < 5) {
          e.InitTrans();
          copies.push_back(modele);
        } else if (op < 4 && !copies.empty()) {
          e.Commit();
          copies.pop_back();
        } else if (op < 6 && !copies.empty()) {
          e.Rollback();
          modele = copies.back();
          copies.pop_back();
        } else if (op == 6 && g() % 10 == 0) {
          e.Clear();
          modele.clear();
        } else if (op < 70) {
          const uint32_t v = tirer();
          ASSERT_EQ(e.Add(v), modele.insert(v).second) << c.nom << " seed " << graine << ", step " << k;
        } else {
          const uint32_t v = modele.empty() || g() % 4 == 0 ? tirer() : *modele.lower_bound(tirer() % (*modele.rbegin() + 1));
          ASSERT_EQ(e.Remove(v), modele.erase(v) == 1) << c.nom << " seed " << graine << ", step " << k;
        }
        ASSERT_EQ(static_cast<size_t>(e.Count()), modele.size()) << c.nom << " seed " << graine << ", step " << k;
        if (k % 97 == 0) {
          ASSERT_EQ(e.Items(), V(modele.begin(), modele.end())) << c.nom << " seed " << graine << ", step " << k;
          const uint32_t v = tirer();
          ASSERT_EQ(e.Contains(v), modele.count(v) == 1) << c.nom << " seed " << graine << ", step " << k;
        }
      }
      while (!copies.empty()) {
        e.Rollback();
        modele = copies.back();
        copies.pop_back();
        ASSERT_EQ(e.Items(), V(modele.begin(), modele.end())) << c.nom << " seed " << graine;
      }
      EXPECT_EQ(e.EntreesJournal(), 0u);
      EXPECT_EQ(e.CopiesJournal(), 0u);
    }
  }
}

// What a load queues: every number of a table, ascending. They take about
// a bit each, whether added one by one or assigned, and fitting the storage
// keeps them; far numbers never make a bitmap out of proportion.
TEST(EnsembleNumeros, DenseNumbersTakeABitEachAndFarOnesStayInTheVector) {
  constexpr uint32_t kNombre = 100000;
  TEnsembleNumeros_Transactionnel ajoutes, assignes;
  V tous;
  for (uint32_t n = 1; n <= kNombre; ++n) {
    ajoutes.Add(n);
    tous.push_back(n);
  }
  assignes.AssignSorted(tous);
  for (TEnsembleNumeros_Transactionnel* e : {&ajoutes, &assignes}) {
    EXPECT_LE(e->MemoireOctets(), 2 * (kNombre / 8 + 8));
    e->Tasser();
    EXPECT_LE(e->MemoireOctets(), kNombre / 8 + 8);
    EXPECT_EQ(e->Count(), static_cast<int>(kNombre));
    EXPECT_TRUE(e->IsEqual(tous));
  }
  // Then a few far numbers, one by one: each moves the set to its vector
  // rather than stretch the bitmap to them.
  TEnsembleNumeros_Transactionnel e;
  e.AssignSorted({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
  for (uint32_t v : {0xFFFFFFFFu, 0x80000000u, 4000000000u}) EXPECT_TRUE(e.Add(v));
  EXPECT_LE(e.MemoireOctets(), 1024u);
  EXPECT_EQ(e.Items().back(), 0xFFFFFFFFu);
  EXPECT_TRUE(e.Contains(0x80000000u));
}

TEST(EnsembleNumeros, AssignSortedSkipsRepeatsAndRefusesDisorder) {
  struct Cas {
    V donnes, attendus;
  };
  V dense, denseAttendu;
  for (uint32_t n = 0; n < 3000; ++n) {
    dense.push_back(n / 2 * 2);
    if (n % 2 == 0) denseAttendu.push_back(n);
  }
  for (const Cas& c : {Cas{{}, {}}, Cas{{1, 2, 2, 5}, {1, 2, 5}}, Cas{{0, 0xFFFFFFFFu}, {0, 0xFFFFFFFFu}},
                       Cas{dense, denseAttendu}}) {
    TEnsembleNumeros_Transactionnel e;
    e.AssignSorted(c.donnes);
    EXPECT_EQ(e.Items(), c.attendus);
    try {
      e.AssignSorted({3, 1});
      FAIL();
    } catch (const core::ERangeError& ex) {
      EXPECT_STREQ(ex.what(), "Liste non triée en argument de TEnsembleNumeros_Transactionnel.AssignSorted");
    }
    EXPECT_EQ(e.Items(), c.attendus) << "a refused assignment loses nothing";
  }
}

// From lists built every way a table builds them (appends, inserts that
// split blocks, a bulk assignment, sizes at block edges), packing keeps
// every value in place and leaves no room but a last block's header; the
// list then takes inserts and erases anywhere as a vector does, and a
// level opened before the packing rolls back through it.
TEST(StockageBlocs, PackedListsKeepTheirValuesAndGrowAgain) {
  constexpr uint32_t kBloc = TStockageBlocs::kTailleBloc;
  enum class Genre { ajouts, insertions, assignation };
  struct Cas {
    Genre genre;
    uint32_t nombre;
  };
  for (const Cas& c : {Cas{Genre::ajouts, 0}, Cas{Genre::ajouts, 5}, Cas{Genre::ajouts, kBloc},
                       Cas{Genre::ajouts, 3 * kBloc + 7}, Cas{Genre::insertions, 17}, Cas{Genre::insertions, 5000},
                       Cas{Genre::assignation, kBloc * 3 / 4 + 1}, Cas{Genre::assignation, 4000}}) {
    const std::string nom = std::to_string(static_cast<int>(c.genre)) + "/" + std::to_string(c.nombre);
    Liste l;
    V modele;
    std::mt19937 g(c.nombre + 1);
    if (c.genre == Genre::assignation) {
      for (uint32_t i = 0; i < c.nombre; ++i) modele.push_back(i);
      l.Assign(modele);
    } else {
      for (uint32_t i = 0; i < c.nombre; ++i) {
        const size_t p = c.genre == Genre::ajouts ? modele.size() : g() % (modele.size() + 1);
        l.Insert(p, i);
        modele.insert(modele.begin() + static_cast<long>(p), i);
      }
    }
    const size_t avant = l.MemoireOctets();
    l.InitTrans();
    l.Insert(0, 77);  // opens the level before the packing
    V dansNiveau = modele;
    dansNiveau.insert(dansNiveau.begin(), 77);
    l.Tasser();
    ASSERT_TRUE(l.IsEqual(dansNiveau)) << nom;
    EXPECT_EQ(l.Stockage().capacity(), dansNiveau.size()) << nom;
    EXPECT_LE(l.Stockage().MemoireOctets(),
              dansNiveau.size() * sizeof(uint32_t) + (dansNiveau.size() / kBloc + 1) * (8 + 8 + 4)) << nom;
    if (c.genre != Genre::ajouts || c.nombre % kBloc != 0) {
      EXPECT_LE(l.Stockage().MemoireOctets(), avant) << nom;
    }
    for (uint32_t pas = 0; pas < 3000; ++pas) {
      const bool inserer = dansNiveau.empty() || g() % 3 != 0;
      const size_t p = g() % (dansNiveau.size() + (inserer ? 1 : 0));
      if (inserer) {
        l.Insert(p, 100000 + pas);
        dansNiveau.insert(dansNiveau.begin() + static_cast<long>(p), 100000 + pas);
      } else {
        l.Delete(p);
        dansNiveau.erase(dansNiveau.begin() + static_cast<long>(p));
      }
      if (pas % 250 == 0) l.Tasser();
    }
    ASSERT_TRUE(l.IsEqual(dansNiveau)) << nom;
    for (size_t k = 0; k < dansNiveau.size(); k += 37) ASSERT_EQ(l.Get(k), dansNiveau[k]) << nom << " at " << k;
    l.Rollback();
    EXPECT_TRUE(l.IsEqual(modele)) << nom;
  }
}

}  // namespace
}  // namespace objectdb::collections_journalisees_test
