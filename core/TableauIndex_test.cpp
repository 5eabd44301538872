#include "core/TableauIndex.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TCardinalDynArray De(std::initializer_list<Cardinal> v) { return TCardinalDynArray(v); }

// Owned arrays, compared through *R(...).
std::unique_ptr<TTableauIndices> R(std::initializer_list<Cardinal> v) {
  auto t = Creer<TTableauIndices>(16);
  for (Cardinal x : v) t->AjouterUnIndiceNonTrie(x);
  return t;
}

TEST(TableauIndices, SortedSearchAndRank) {
  auto t = Creer<TTableauIndices>(16);
  Integer p = 0;
  EXPECT_FALSE(t->TrouverIndice(4, p));
  EXPECT_EQ(p, 1);
  EXPECT_TRUE(t->AjouterUnIndice(5));
  EXPECT_TRUE(t->AjouterUnIndice(3));
  EXPECT_TRUE(t->AjouterUnIndice(9));
  EXPECT_FALSE(t->AjouterUnIndice(5));
  EXPECT_EQ(t->Items(), De({3, 5, 9}));
  EXPECT_EQ(t->RangIndice(4), 2u);
  EXPECT_EQ(t->RangIndice(10), 4u);
  EXPECT_EQ(t->RangIndice(3), 1u);
  EXPECT_TRUE(t->TrouverIndice(9, p));
  EXPECT_EQ(p, 3);
  // Unsigned order: the largest values sort last.
  EXPECT_TRUE(t->AjouterUnIndice(0xFFFFFFFFu));
  EXPECT_TRUE(t->AjouterUnIndice(0));
  EXPECT_EQ(t->Items(), De({0, 3, 5, 9, 0xFFFFFFFFu}));
  EXPECT_TRUE(t->AjouterUnIndiceAvecDoublon(5));
  EXPECT_EQ(t->Items(), De({0, 3, 5, 5, 9, 0xFFFFFFFFu}));
}

TEST(TableauIndices, GrowsAndShrinksByPages) {
  auto t = Creer<TTableauIndices>(16);
  EXPECT_EQ(t->NombreMaxElements(), 0);
  for (Cardinal i = 1; i <= 16; ++i) t->AjouterUnIndice(i);
  EXPECT_EQ(t->NombreMaxElements(), 16);
  t->AjouterUnIndice(17);
  EXPECT_EQ(t->NombreMaxElements(), 32);
  t->SupprimerUnIndice(17);
  EXPECT_EQ(t->NombreMaxElements(), 16);
  for (Cardinal i = 1; i <= 15; ++i) t->SupprimerUnIndice(i);
  EXPECT_EQ(t->NombreElements(), 1);
  EXPECT_EQ(t->NombreMaxElements(), 16);
  t->SupprimerIemeElement(1);
  EXPECT_EQ(t->NombreMaxElements(), 0);
  // Positions outside the array are ignored.
  t->SupprimerIemeElement(1);
  EXPECT_EQ(t->GetIndice(1), 0u);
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
    auto t = R(c.avant);
    EXPECT_EQ(t->AjouterEnIemePosition(c.valeur, c.position), c.resultat);
    EXPECT_EQ(t->Items(), c.apres);
  }
  auto loin = Creer<TTableauIndices>(16);
  loin->AjouterEnIemePosition(1, 40);
  EXPECT_EQ(loin->NombreMaxElements(), 48);
  EXPECT_EQ(loin->NombreElements(), 40);
}

TEST(TableauIndices, SetOperations) {
  auto a = R({1, 5, 8}), b = R({2, 5});
  a->Add(*b);
  EXPECT_EQ(a->Items(), De({1, 2, 5, 8}));
  auto c = R({1, 5, 8});
  c->Add(*R({9, 10}));
  EXPECT_EQ(c->Items(), De({1, 5, 8, 9, 10}));
  auto vide = Creer<TTableauIndices>(16);
  vide->Add(*b);
  EXPECT_EQ(vide->Items(), De({2, 5}));

  auto d = R({1, 5, 8});
  d->Sub(*R({5}));
  EXPECT_EQ(d->Items(), De({1, 8}));
  auto e = Creer<TTableauIndices>(16);
  e->Sub(*R({5}));
  EXPECT_EQ(e->NombreElements(), 0);

  EXPECT_TRUE(Creer<TTableauIndices>(16)->EstInclusDans(*R({1})));
  EXPECT_TRUE(R({2, 5})->EstInclusDans(*R({1, 2, 5, 8})));
  EXPECT_FALSE(R({2, 6})->EstInclusDans(*R({1, 2, 5, 8})));
  EXPECT_FALSE(R({1, 3})->AUnIndiceEnCommun(*R({2, 4})));
  EXPECT_TRUE(R({1, 3})->AUnIndiceEnCommun(*R({3, 4})));
  auto inter = R({1, 3, 5, 7})->Intersection(*R({3, 4, 7}));
  EXPECT_EQ(inter->Items(), De({3, 7}));
}

TEST(TableauIndices, WalkStopsWhereTheCallbackSaysSo) {
  auto t = R({3, 5, 9});
  Integer retour = -1;
  EXPECT_TRUE(t->Parcourir([](TTableauIndices*, Cardinal i, void*) { return i == 5; }, nullptr, retour));
  EXPECT_EQ(retour, 2);
  EXPECT_FALSE(t->Parcourir([](TTableauIndices*, Cardinal, void*) { return false; }, nullptr, retour));
  EXPECT_EQ(retour, 3);
  auto vide = Creer<TTableauIndices>(16);
  EXPECT_FALSE(vide->Parcourir([](TTableauIndices*, Cardinal, void*) { return true; }, nullptr, retour));
  EXPECT_EQ(retour, 0);
}

TEST(TableauIndices, SortsDuplicatesAndSums) {
  auto t = R({9, 3, 7, 3, 1, 9});
  auto u = R({9, 3, 7, 3, 1, 9});
  t->TrierRapidement();
  u->TrierABulle();
  EXPECT_EQ(t->Items(), De({1, 3, 3, 7, 9, 9}));
  EXPECT_EQ(u->Items(), t->Items());
  auto d = R({9, 3, 9, 1, 3});
  d->SupprimerDoublons();
  EXPECT_EQ(d->Items(), De({9, 3, 1}));
  // A long sorted run does not recurse once per element.
  auto grand = Creer<TTableauIndices>(16);
  for (Cardinal i = 0; i < 200000; ++i) grand->AjouterUnIndiceNonTrie(i);
  grand->TrierRapidement();
  EXPECT_EQ(grand->GetIndice(200000), 199999u);

  auto s = R({1, 0xFFFFFFFFu});
  s->Sommer(*R({2, 2}));
  EXPECT_EQ(s->Items(), De({3, 1}));
  s->Sommer(*R({1}));
  EXPECT_EQ(s->Items(), De({3, 1}));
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

#include "core/FormateurBinaire.h"

namespace core {
namespace {

TEST(TableauIndicesFlux, RoundTripAndPageOfAReader) {
  auto f = Creer<TBinaryFormatter>();
  auto t = R({3, 5, 9});
  TFSComplet::Format()->SerialiserObjet(t.get(), f.get());
  EXPECT_EQ(f->Stream()->GetSize(), 16);  // count then three indices, no flag
  f->Stream()->SetPosition(0);
  // Detached: a counted reference keeps it alive.
  TTableauIndices* lu = Creer<TTableauIndices>(true).release();
  TRef<ISerialisable> garde(lu);
  EXPECT_EQ(lu->TaillePage(), 0);
  TFSComplet::Format()->DeserialiserObjet(lu, f.get());
  EXPECT_EQ(lu->TaillePage(), 16);
  EXPECT_EQ(lu->Items(), De({3, 5, 9}));
  EXPECT_EQ(lu->NombreMaxElements(), 16);
}

TEST(TableauIndicesFlux, BadCountRaisesAndKeepsTheArray) {
  for (Integer nombre : {-1, 4, 0x7FFFFFFF}) {
    auto f = Creer<TBinaryFormatter>();
    f->WriteInteger(nombre);
    for (Cardinal v : {1u, 2u, 3u}) f->WriteCardinal(v);
    f->Stream()->SetPosition(0);
    auto t = R({7});
    EXPECT_THROW(TFSComplet::Format()->DeserialiserObjet(t.get(), f.get()), EReadError) << nombre;
    EXPECT_EQ(t->Items(), De({7}));
  }
}

}  // namespace
}  // namespace core
