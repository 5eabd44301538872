#include "core/TableauIndex.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TCardinalDynArray De(std::initializer_list<Cardinal> v) { return TCardinalDynArray(v); }

TTableauIndices Remplir(std::initializer_list<Cardinal> v) {
  TTableauIndices t(16);
  for (Cardinal x : v) t.AjouterUnIndiceNonTrie(x);
  return t;
}

TEST(TableauIndices, SortedSearchAndRank) {
  TTableauIndices t(16);
  Integer p = 0;
  EXPECT_FALSE(t.TrouverIndice(4, p));
  EXPECT_EQ(p, 1);
  EXPECT_TRUE(t.AjouterUnIndice(5));
  EXPECT_TRUE(t.AjouterUnIndice(3));
  EXPECT_TRUE(t.AjouterUnIndice(9));
  EXPECT_FALSE(t.AjouterUnIndice(5));
  EXPECT_EQ(t.Items(), De({3, 5, 9}));
  EXPECT_EQ(t.RangIndice(4), 2u);
  EXPECT_EQ(t.RangIndice(10), 4u);
  EXPECT_EQ(t.RangIndice(3), 1u);
  EXPECT_TRUE(t.TrouverIndice(9, p));
  EXPECT_EQ(p, 3);
  // Unsigned order: the largest values sort last.
  EXPECT_TRUE(t.AjouterUnIndice(0xFFFFFFFFu));
  EXPECT_TRUE(t.AjouterUnIndice(0));
  EXPECT_EQ(t.Items(), De({0, 3, 5, 9, 0xFFFFFFFFu}));
  EXPECT_TRUE(t.AjouterUnIndiceAvecDoublon(5));
  EXPECT_EQ(t.Items(), De({0, 3, 5, 5, 9, 0xFFFFFFFFu}));
}

TEST(TableauIndices, GrowsAndShrinksByPages) {
  TTableauIndices t(16);
  EXPECT_EQ(t.NombreMaxElements(), 0);
  for (Cardinal i = 1; i <= 16; ++i) t.AjouterUnIndice(i);
  EXPECT_EQ(t.NombreMaxElements(), 16);
  t.AjouterUnIndice(17);
  EXPECT_EQ(t.NombreMaxElements(), 32);
  t.SupprimerUnIndice(17);
  EXPECT_EQ(t.NombreMaxElements(), 16);
  for (Cardinal i = 1; i <= 15; ++i) t.SupprimerUnIndice(i);
  EXPECT_EQ(t.NombreElements(), 1);
  EXPECT_EQ(t.NombreMaxElements(), 16);
  t.SupprimerIemeElement(1);
  EXPECT_EQ(t.NombreMaxElements(), 0);
  // Positions outside the array are ignored.
  t.SupprimerIemeElement(1);
  EXPECT_EQ(t.GetIndice(1), 0u);
}

TEST(TableauIndices, PositionalInsertion) {
  struct Cas {
    std::initializer_list<Cardinal> avant;
    Cardinal valeur;
    Integer position;
    bool resultat;
    TCardinalDynArray apres;
  };
  const Cas cas[] = {
      {{}, 7, 4, true, De({0, 0, 0, 7})},
      {{1, 2}, 7, 4, true, De({1, 2, 0, 7})},
      {{1, 2}, 7, 1, true, De({7, 1, 2})},
      {{1, 2}, 7, 3, true, De({1, 2, 7})},
      {{1, 2}, 7, 0, false, De({1, 2})},
  };
  for (const Cas& c : cas) {
    TTableauIndices t = Remplir(c.avant);
    EXPECT_EQ(t.AjouterEnIemePosition(c.valeur, c.position), c.resultat);
    EXPECT_EQ(t.Items(), c.apres);
  }
  TTableauIndices loin(16);
  loin.AjouterEnIemePosition(1, 40);
  EXPECT_EQ(loin.NombreMaxElements(), 48);
  EXPECT_EQ(loin.NombreElements(), 40);
}

TEST(TableauIndices, SetOperations) {
  TTableauIndices a = Remplir({1, 5, 8}), b = Remplir({2, 5});
  a.Add(b);
  EXPECT_EQ(a.Items(), De({1, 2, 5, 8}));
  TTableauIndices c = Remplir({1, 5, 8});
  c.Add(Remplir({9, 10}));
  EXPECT_EQ(c.Items(), De({1, 5, 8, 9, 10}));
  TTableauIndices vide(16);
  vide.Add(b);
  EXPECT_EQ(vide.Items(), De({2, 5}));

  TTableauIndices d = Remplir({1, 5, 8});
  d.Sub(Remplir({5}));
  EXPECT_EQ(d.Items(), De({1, 8}));
  TTableauIndices e(16);
  e.Sub(Remplir({5}));
  EXPECT_EQ(e.NombreElements(), 0);

  EXPECT_TRUE(TTableauIndices(16).EstInclusDans(Remplir({1})));
  EXPECT_TRUE(Remplir({2, 5}).EstInclusDans(Remplir({1, 2, 5, 8})));
  EXPECT_FALSE(Remplir({2, 6}).EstInclusDans(Remplir({1, 2, 5, 8})));
  EXPECT_FALSE(Remplir({1, 3}).AUnIndiceEnCommun(Remplir({2, 4})));
  EXPECT_TRUE(Remplir({1, 3}).AUnIndiceEnCommun(Remplir({3, 4})));
  auto inter = Remplir({1, 3, 5, 7}).Intersection(Remplir({3, 4, 7}));
  EXPECT_EQ(inter->Items(), De({3, 7}));
}

TEST(TableauIndices, WalkStopsWhereTheCallbackSaysSo) {
  TTableauIndices t = Remplir({3, 5, 9});
  Integer retour = -1;
  EXPECT_TRUE(t.Parcourir([](TTableauIndices*, Cardinal i, void*) { return i == 5; }, nullptr, retour));
  EXPECT_EQ(retour, 2);
  EXPECT_FALSE(t.Parcourir([](TTableauIndices*, Cardinal, void*) { return false; }, nullptr, retour));
  EXPECT_EQ(retour, 3);
  TTableauIndices vide(16);
  EXPECT_FALSE(vide.Parcourir([](TTableauIndices*, Cardinal, void*) { return true; }, nullptr, retour));
  EXPECT_EQ(retour, 0);
}

TEST(TableauIndices, SortsDuplicatesAndSums) {
  TTableauIndices t = Remplir({9, 3, 7, 3, 1, 9});
  TTableauIndices u = Remplir({9, 3, 7, 3, 1, 9});
  t.TrierRapidement();
  u.TrierABulle();
  EXPECT_EQ(t.Items(), De({1, 3, 3, 7, 9, 9}));
  EXPECT_EQ(u.Items(), t.Items());
  TTableauIndices d = Remplir({9, 3, 9, 1, 3});
  d.SupprimerDoublons();
  EXPECT_EQ(d.Items(), De({9, 3, 1}));
  // A long sorted run does not recurse once per element.
  TTableauIndices grand(16);
  for (Cardinal i = 0; i < 200000; ++i) grand.AjouterUnIndiceNonTrie(i);
  grand.TrierRapidement();
  EXPECT_EQ(grand.GetIndice(200000), 199999u);

  TTableauIndices s = Remplir({1, 0xFFFFFFFFu});
  s.Sommer(Remplir({2, 2}));
  EXPECT_EQ(s.Items(), De({3, 1}));
  s.Sommer(Remplir({1}));
  EXPECT_EQ(s.Items(), De({3, 1}));
}

TEST(TypeTableauIndices, RecordGrowsByFive) {
  TypeTableauIndices r;
  EXPECT_EQ(r.NombreMaxElements, 0u);
  EXPECT_TRUE(AjouterIndiceTableau(r, 4));  // a zero record grows from nothing
  EXPECT_EQ(r.NombreMaxElements, 5u);
  ReinitialiserTableauIndices(r);
  EXPECT_EQ(r.NombreMaxElements, 5u);
  EXPECT_EQ(r.NombreElements, 0u);
  for (Cardinal i = 10; i >= 6; --i) AjouterIndiceTableau(r, i);
  EXPECT_EQ(r.NombreMaxElements, 5u);
  AjouterIndiceTableau(r, 1);
  EXPECT_EQ(r.NombreMaxElements, 10u);
  EXPECT_FALSE(AjouterIndiceTableau(r, 7));
  EXPECT_EQ(TableauIndicesVersTableau(r), De({1, 6, 7, 8, 9, 10}));
  EXPECT_EQ(RangIndiceTableau(r, 8), 4u);
  Integer p;
  EXPECT_TRUE(TrouverIndiceTableau(r, 9, p));
  EXPECT_EQ(p, 5);
  EXPECT_TRUE(SupprimerIndiceTableau(r, 1));
  EXPECT_EQ(r.NombreMaxElements, 5u);
  EXPECT_EQ(IndiceTableau(r, 1), 6u);

  TypeTableauIndices copie;
  CopierTableauIndices(r, copie);
  AjouterIndiceTableauNonTrie(copie, 2);
  EXPECT_EQ(r.NombreElements, 5u);
  EXPECT_EQ(copie.NombreElements, 6u);
  TypeTableauIndices somme;
  SommerTableauIndices(r, somme);
  SommerTableauIndices(r, somme);
  EXPECT_EQ(TableauIndicesVersTableau(somme), De({12, 14, 16, 18, 20}));
  LibererTableauIndices(r);
  EXPECT_TRUE(r.Table.empty());
}

}  // namespace
}  // namespace core
