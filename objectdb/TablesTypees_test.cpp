#include "objectdb/TablesTypees.h"

#include <gtest/gtest.h>

#include "core/DescriptionTypesMacros.h"

namespace objectdb::tables_typees_test {
namespace {

struct TypeTraductionTest {
  String Cle;
  Integer Poids = 0;
};
QUORVEL_DECRIRE_RECORD(TypeTraductionTest, Cle, Poids)

using TTableTest = Table<TypeTraductionTest>;

TypeTraductionTest V(const char16_t* cle, Integer poids) { return TypeTraductionTest{cle, poids}; }

int ParPoids(const TypeTraductionTest& a, const TypeTraductionTest& b) {
  return a.Poids < b.Poids ? -1 : (a.Poids > b.Poids ? 1 : 0);
}

std::vector<String> Cles(TTableTest::TIterateur it) {
  std::vector<String> r;
  while (it.MoveNext()) r.push_back(it.Current()->FContenu.Cle);
  return r;
}

TEST(TablesTypees, IterationFollowsCreationOrderAndSkipsDeletions) {
  TTableTest t;
  auto* a = t.Creer(V(u"a", 3));
  t.Creer(V(u"b", 1));
  auto* c = t.Creer(V(u"c", 2));
  t.Detruire(a);
  EXPECT_EQ(Cles(t.GetEnumerator()), (std::vector<String>{u"b", u"c"}));
  auto* d = t.Creer(V(u"d", 0));
  EXPECT_EQ(d->FNumero, 1u);
  EXPECT_EQ(Cles(t.GetEnumerator()), (std::vector<String>{u"b", u"c", u"d"}))
      << "a reused number comes at the place of its creation";
  EXPECT_EQ(t.IndexCreation()->RangDuNumero(1), 3u);
  EXPECT_EQ(t.IndexCreation()->NumeroDuRang(1), 2u);
  EXPECT_TRUE(t.Modifier(c, V(u"c2", 2)));
  EXPECT_FALSE(t.Modifier(nullptr, V(u"x", 0)));
}

TEST(TablesTypees, CreationOrderFollowsTransactionsAndEmptying) {
  TTableTest t;
  t.Creer(V(u"a", 1));
  auto* b = t.Creer(V(u"b", 2));
  t.Creer(V(u"c", 3));
  t.InitTransaction();
  t.Detruire(b);
  t.Creer(V(u"x", 9));  // takes number 2 again, last in creation order
  EXPECT_EQ(Cles(t.GetEnumerator()), (std::vector<String>{u"a", u"c", u"x"}));
  t.Rollback();
  EXPECT_EQ(Cles(t.GetEnumerator()), (std::vector<String>{u"a", u"b", u"c"}));
  t.Clear();
  EXPECT_TRUE(Cles(t.GetEnumerator()).empty());
  t.Creer(V(u"z", 0));
  EXPECT_EQ(Cles(t.GetEnumerator()), (std::vector<String>{u"z"}));
}

TEST(TablesTypees, ReversedIndexAndUniqueRefusal) {
  TTableTest t;
  auto* asc = t.CreerIndex(true, ParPoids);
  auto* desc = t.CreerIndex(false, ParPoids, true);
  for (Integer p : {2, 3, 1}) t.Creer(V(u"k", p));
  EXPECT_EQ(Cles(asc->GetEnumerator()).size(), 3u);
  std::vector<Integer> a, d;
  for (auto it = asc->GetEnumerator(); it.MoveNext();) a.push_back(it.Current()->FContenu.Poids);
  for (auto it = desc->GetEnumerator(); it.MoveNext();) d.push_back(it.Current()->FContenu.Poids);
  EXPECT_EQ(a, (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(d, (std::vector<Integer>{3, 2, 1}));
  EXPECT_EQ(t.Creer(V(u"dup", 2)), nullptr);
  EXPECT_EQ(asc->RangExactDuContenu(V(u"", 7)), 0u);
  EXPECT_EQ(asc->RangExactDuContenu(V(u"", 2)), 2u);
  EXPECT_EQ(asc->RangDuContenu(V(u"", 7)), 4u);
  EXPECT_EQ(asc->TrouverArticle(V(u"", 3))->FContenu.Poids, 3);
}

TEST(TablesTypees, DisabledIndexHoldsNothingAndFilterSelects) {
  TTableTest t;
  auto* pairs = t.CreerIndexPartiel(false, ParPoids, [](const TypeTraductionTest& v) { return v.Poids % 2 == 0; });
  for (Integer p : {1, 2, 3, 4}) t.Creer(V(u"k", p));
  EXPECT_EQ(pairs->Count(), 2u);
  pairs->SetEnabled(false);
  EXPECT_EQ(pairs->Count(), 0u);
  t.Creer(V(u"k", 6));
  EXPECT_EQ(pairs->Count(), 0u);
  pairs->SetEnabled(true);
  EXPECT_EQ(pairs->Count(), 3u);
}

TEST(TablesTypees, ListOfArticlesFollowsDeletionsAndRollback) {
  TTableTest t;
  auto* a = t.Creer(V(u"a", 1));
  auto* b = t.Creer(V(u"b", 2));
  TTableTest::TListeArticles l(&t);
  l.Ajouter(a);
  l.Ajouter(b);
  l.Ajouter(a);
  EXPECT_FALSE(l.Ajouter(nullptr));
  t.InitTransaction();
  t.Creer(V(u"c", 3));  // opens the level
  l.Ajouter(t.Article(3));
  EXPECT_TRUE(l.Enlever(a));
  t.Rollback();
  EXPECT_EQ(l.Count(), 3);
  EXPECT_TRUE(l.Contient(a));
  t.Detruire(a);
  EXPECT_EQ(l.Count(), 1);
  EXPECT_EQ(l.Get(0), b);
  EXPECT_EQ(l.Get(5), nullptr);
}

TEST(TablesTypees, ListDetachesItselfWhenFreed) {
  TTableTest t;
  const size_t avant = t.Hooks().size();  // the creation index follows the table too
  {
    TTableTest::TListeArticles l(&t);
    EXPECT_EQ(t.Hooks().size(), avant + 1);
  }
  EXPECT_EQ(t.Hooks().size(), avant);
  t.Creer(V(u"a", 1));
}

}  // namespace
}  // namespace objectdb::tables_typees_test
