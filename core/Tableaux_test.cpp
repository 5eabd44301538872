#include "core/Tableaux.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/FormateurBinaire.h"

namespace core {
namespace {

struct TObjetCompte : TObject {
  explicit TObjetCompte(int* AMorts) : FMorts(AMorts) {}
  ~TObjetCompte() override { ++*FMorts; }
  int* FMorts;
};

template <class A>
std::unique_ptr<A> Nouveau() {
  return Creer<A>(0, 100);
}

template <class A>
auto Valeurs(const A& a) {
  return std::vector<typename A::T>(a.begin(), a.end());
}

TEST(Tableaux, CapacityGrowsByTheIncrement) {
  auto a = Nouveau<TArrayOfInteger>();
  EXPECT_EQ(a->Taille(), 0);
  a->AjouterElement(1);
  EXPECT_EQ(a->Taille(), 100);
  for (Integer i = 2; i <= 100; ++i) a->AjouterElement(i);
  EXPECT_EQ(a->Taille(), 100);
  a->AjouterElement(101);
  EXPECT_EQ(a->Taille(), 200);
  a->SetTaille(5);
  EXPECT_EQ(a->Taille(), 200);
  auto b = Nouveau<TArrayOfInteger>();
  for (Integer i = 0; i < 10; ++i) b->AjouterElement(i);
  b->SetTaille(150);
  EXPECT_EQ(b->Taille(), 150);
  b->SetTaille(5);
  EXPECT_EQ(b->Taille(), 150);
}

TEST(Tableaux, SortedSearchBothWays) {
  auto a = Nouveau<TArrayOfCardinal>();
  a->SetItems({5, 3, 1, 3});
  a->Trier();
  ASSERT_EQ(a->Items(), (TCardinalDynArray{1, 3, 3, 5}));
  struct Cas {
    Cardinal valeur;
    Integer depart;
    bool croissant;
    bool trouve;
    Integer indice;
  };
  const Cas cas[] = {
      {3, 0, true, true, 1}, {4, 0, true, false, 3}, {3, 3, false, true, 2},
      {0, 3, false, false, -1}, {9, 0, true, false, 4}, {3, 4, true, false, 4},
  };
  for (const Cas& c : cas) {
    Integer idx = 77;
    EXPECT_EQ(a->ChercherElement(c.valeur, idx, c.depart, c.croissant), c.trouve) << c.valeur;
    EXPECT_EQ(idx, c.indice) << c.valeur << " from " << c.depart;
  }
  // Unsorted: a linear walk.
  a->SetItems({5, 3, 1, 3});
  Integer idx;
  EXPECT_TRUE(a->ChercherElement(3, idx, 2, true));
  EXPECT_EQ(idx, 3);
  EXPECT_FALSE(a->ChercherElement(7, idx, 0, true));
  EXPECT_EQ(idx, 4);
  EXPECT_FALSE(a->ChercherElement(7, idx, 3, false));
  EXPECT_EQ(idx, -1);
}

// The bisection of a sorted array against a plain walk: the first element
// not below the value ascending, the last not above it descending.
TEST(Tableaux, BisectionAgreesWithAWalkInBothModes) {
  const std::vector<Integer> valeurs = {-7, -7, 0, 2, 2, 2, 5, 9, 9, 12};
  for (Integer mode : {0, 1}) {
    auto a = Nouveau<TArrayOfInteger>();
    for (Integer v : valeurs) a->AjouterElement(v);
    a->Trier(mode, nullptr);
    const auto v = Valeurs(*a);
    auto avant = [&](Integer x, Integer y) { return mode == 1 ? x > y : x < y; };
    const Integer n = static_cast<Integer>(v.size());
    for (Integer cherche = -9; cherche <= 14; ++cherche)
      for (Integer depart = 0; depart < n; ++depart)
        for (bool croissant : {true, false}) {
          Integer attendu = croissant ? n : -1;
          if (croissant) {
            for (Integer i = depart; i < n && attendu == n; ++i)
              if (!avant(v[static_cast<size_t>(i)], cherche)) attendu = i;
          } else {
            for (Integer i = depart; i >= 0 && attendu == -1; --i)
              if (!avant(cherche, v[static_cast<size_t>(i)])) attendu = i;
          }
          const bool trouveAttendu = attendu >= 0 && attendu < n && v[static_cast<size_t>(attendu)] == cherche;
          Integer idx = 77;
          EXPECT_EQ(a->ChercherElement(cherche, idx, depart, croissant), trouveAttendu)
              << mode << " " << cherche << " " << depart << " " << croissant;
          EXPECT_EQ(idx, attendu) << mode << " " << cherche << " " << depart << " " << croissant;
        }
  }
}

TEST(Tableaux, KeptSortedNumbers) {
  TArrayOfNumero sansDoublon(false, true);
  sansDoublon.AfterConstruction();
  for (Cardinal v : {5u, 1u, 3u}) sansDoublon.AjouterElement(v);
  EXPECT_EQ(sansDoublon.AjouterElement(3), 1);
  EXPECT_EQ(sansDoublon.NombreElements(), 3);
  EXPECT_FALSE(sansDoublon.DoublonsAutorises());

  TArrayOfNumero avecDoublons(true, true);
  for (Cardinal v : {5u, 3u, 1u}) avecDoublons.AjouterElement(v);
  EXPECT_EQ(avecDoublons.AjouterElement(3), 1);
  EXPECT_EQ(avecDoublons.Items(), (TCardinalDynArray{1, 3, 3, 5}));
  avecDoublons.SetValeur(0, 99);  // refused while kept sorted
  avecDoublons.InsererElement(99, 0);
  EXPECT_EQ(avecDoublons.Items(), (TCardinalDynArray{1, 3, 3, 5}));

  TArrayOfNumero libre(false, false);
  EXPECT_TRUE(libre.DoublonsAutorises());
  EXPECT_FALSE(libre.ToujoursTrie());

  auto d = Nouveau<TArrayOfCardinal>();
  d->SetItems({4, 2, 4});
  d->SetDoublonsAutorises(false);
  EXPECT_TRUE(d->ToujoursTrie());
  EXPECT_TRUE(d->DoublonsAutorises());
  EXPECT_EQ(d->Items(), (TCardinalDynArray{2, 4, 4}));
}

TEST(Tableaux, StringsSortIgnoringCase) {
  auto a = Nouveau<TArrayOfString>();
  a->AjouterElement(u"b");
  a->AjouterElement(u"A");
  a->AjouterElement(u"a");
  a->Trier(0, nullptr);
  auto v = Valeurs(*a);
  EXPECT_EQ(v[2], u"b");
  EXPECT_TRUE(a->DoublonsAutorises());
  a->Trier(1, nullptr);
  EXPECT_EQ(a->GetValeur(0), u"b");
  EXPECT_EQ(a->GetValeur(7), u"");
  EXPECT_TRUE(a->EstValeurNulle(7));
}

TEST(Tableaux, SortLargeAndEqualRuns) {
  auto a = Nouveau<TArrayOfInteger>();
  for (Integer i = 0; i < 50000; ++i) a->AjouterElement((i * 7919) % 1000);
  a->Trier();
  auto v = Valeurs(*a);
  EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
  a->Trier(1, nullptr);  // mode 1: the reverse order
  v = Valeurs(*a);
  EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend()));
  EXPECT_EQ(v.front(), 999);
  Integer idx;
  EXPECT_TRUE(a->ChercherElement(999, idx, 0, true));
  EXPECT_EQ(idx, 0);
  auto b = Nouveau<TArrayOfInteger>();
  for (Integer i = 0; i < 100000; ++i) b->AjouterElement(0);
  b->Trier();  // all equal: must not go quadratic
  EXPECT_EQ(b->NombreElements(), 100000);
  auto c = Nouveau<TArrayOfInteger>();
  for (Integer i = 0; i < 100; ++i) c->AjouterElement(100 - i);
  c->SetDoublonsAutorises(false);
  EXPECT_FALSE(c->DoublonsAutorises());
  EXPECT_EQ(c->GetValeur(0), 1);
}

TEST(Tableaux, RemovalsAndInclusion) {
  auto a = Nouveau<TArrayOfInteger>();
  for (Integer v : {7, 1, 7, 2, 7}) a->AjouterElement(v);
  EXPECT_EQ(a->SupprimerValeur(7, 2), 2);
  EXPECT_EQ(Valeurs(*a), (std::vector<Integer>{1, 2, 7}));
  auto vide = Nouveau<TArrayOfInteger>();
  EXPECT_FALSE(vide->EstInclusDans(*a));
  auto sous = Nouveau<TArrayOfInteger>();
  sous->AjouterElement(2);
  EXPECT_TRUE(sous->EstInclusDans(*a));
  a->DeplacerElement(0, 2);
  EXPECT_EQ(Valeurs(*a), (std::vector<Integer>{2, 7, 1}));
  a->EchangerElements(0, 2);
  EXPECT_EQ(Valeurs(*a), (std::vector<Integer>{1, 7, 2}));
  a->ExtraireElement(9);
  a->ExtraireElement(1);
  EXPECT_EQ(Valeurs(*a), (std::vector<Integer>{1, 2}));
  auto c1 = Nouveau<TArrayOfCardinal>(), c2 = Nouveau<TArrayOfCardinal>();
  EXPECT_TRUE(c1->MemesValeursQue(*c2));
  auto s = Nouveau<TArrayOfString>();
  EXPECT_THROW(a->Assign(*s), std::bad_cast);
}

TEST(TableauxObjets, OwnershipOnRemovalCopyAndMerge) {
  int morts = 0;
  {
    auto possede = Nouveau<TArrayOfObject>();
    possede->SetLibererElements(true);
    possede->AjouterElement(Creer<TObjetCompte>(&morts).release());
    possede->AjouterElement(Creer<TObjetCompte>(&morts).release());
    possede->ExtraireElement(0);
    EXPECT_EQ(morts, 1);

    auto copie = possede->Dupliquer();
    EXPECT_FALSE(copie->LibererElements());
    copie.reset();
    EXPECT_EQ(morts, 1);

    auto autre = Nouveau<TArrayOfObject>();
    autre->SetLibererElements(true);
    autre->Ajouter(*possede);  // moved: a single owner
    EXPECT_EQ(possede->NombreElements(), 0);
    EXPECT_EQ(autre->NombreElements(), 1);
  }
  EXPECT_EQ(morts, 2);

  auto libre = Nouveau<TArrayOfObject>();
  auto* o = Creer<TObjetCompte>(&morts).release();
  libre->AjouterElement(o);
  libre->ExtraireElement(0);
  EXPECT_EQ(morts, 2);
  Liberer(o);
}

class TableauxFlux : public ::testing::Test {
 protected:
  std::unique_ptr<TBinaryFormatter> f = Creer<TBinaryFormatter>();
  std::vector<uint8_t>& Octets() { return static_cast<TMemoryStream*>(f->Stream())->Donnees(); }
  void Relire() { f->Stream()->SetPosition(0); }
};

TEST_F(TableauxFlux, DateTimesRoundTrip) {
  auto a = Nouveau<TArrayOfDateTime>();
  a->AjouterElement(45000.5);
  a->AjouterElement(40000.25);
  a->SetTaille(150);
  a->SetIncrementTaille(7);
  a->SetTraceActive(false);
  f->SerialiserObjet(a.get(), TFSComplet::Format());
  Relire();
  std::unique_ptr<TObject, TLibereur> lu(f->DeserialiserObjet(TFSComplet::Format()));
  auto* b = dynamic_cast<TArrayOfDateTime*>(lu.get());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Valeurs(*b), (std::vector<double>{45000.5, 40000.25}));
  EXPECT_EQ(b->Taille(), 150);
  EXPECT_EQ(b->IncrementTaille(), 7);
  EXPECT_FALSE(b->Trie());
  EXPECT_FALSE(b->TraceActive());
  EXPECT_TRUE(std::isnan(b->GetValeur(5)));
}

TEST_F(TableauxFlux, BadCountsAreRefusedAndLoseNothing) {
  auto a = Nouveau<TArrayOfInteger>();
  for (Integer i = 0; i < 3; ++i) a->AjouterElement(i);
  TFSComplet::Format()->SerialiserObjet(a.get(), f.get());
  const auto sain = Octets();
  // Layout: flag(1) capacity(4) increment(4) 2 flags, mode(4), "NIL"(7), 3 flags, count(4).
  const size_t posNombre = 1 + 4 + 4 + 2 + 4 + 7 + 3, posTaille = 1;
  struct Cas {
    size_t position;
    Integer valeur;
  };
  const Cas cas[] = {{posNombre, 4}, {posNombre, -1}, {posNombre, 0x7FFFFFFF}, {posTaille, 2}, {posTaille, -5}};
  for (const Cas& c : cas) {
    auto cible = Nouveau<TArrayOfInteger>();
    cible->AjouterElement(42);
    Octets() = sain;
    std::memcpy(Octets().data() + c.position, &c.valeur, 4);
    Relire();
    EXPECT_THROW(TFSComplet::Format()->DeserialiserObjet(cible.get(), f.get()), EReadError) << c.valeur;
    EXPECT_EQ(Valeurs(*cible), (std::vector<Integer>{42}));
  }
  // Truncated elements: the read fails, the array keeps its content.
  Octets() = sain;
  Octets().resize(Octets().size() - 2);
  Relire();
  auto cible = Nouveau<TArrayOfInteger>();
  cible->AjouterElement(42);
  EXPECT_THROW(TFSComplet::Format()->DeserialiserObjet(cible.get(), f.get()), EReadError);
  EXPECT_EQ(Valeurs(*cible), (std::vector<Integer>{42}));
}

TEST_F(TableauxFlux, IncrementFromTheStreamNeverOverflowsTheCapacity) {
  auto a = Creer<TArrayOfInteger>(0, 1);
  a->AjouterElement(1);  // full at capacity 1
  a->SetIncrementTaille(0x7FFFFFFF);
  TFSComplet::Format()->SerialiserObjet(a.get(), f.get());
  Relire();
  auto b = Nouveau<TArrayOfInteger>();
  TFSComplet::Format()->DeserialiserObjet(b.get(), f.get());
  EXPECT_EQ(b->IncrementTaille(), 0x7FFFFFFF);
  b->AjouterElement(2);
  b->AjouterElement(3);
  EXPECT_EQ(b->Taille(), 0x7FFFFFFF);
  EXPECT_EQ(Valeurs(*b), (std::vector<Integer>{1, 2, 3}));
}

TEST_F(TableauxFlux, StreamFlagsDecideNoOwnershipAndNoFalseOrder) {
  int morts = 0;
  auto a = Nouveau<TArrayOfObject>();
  a->AjouterElement(TParametreCardinal::CreateParNom(u"x").release());  // the array frees it
  a->SetLibererElements(true);
  TFSComplet::Format()->SerialiserObjet(a.get(), f.get());
  Octets()[10] = 0;  // the ownership flag, cleared
  Relire();
  auto b = Nouveau<TArrayOfObject>();
  b->SetLibererElements(false);
  TFSComplet::Format()->DeserialiserObjet(b.get(), f.get());
  EXPECT_TRUE(b->LibererElements());  // it made the object: it frees it
  ASSERT_EQ(b->NombreElements(), 1);
  (void)morts;

  // A stream claiming a sorted array whose elements are not in order.
  auto c = Nouveau<TArrayOfInteger>();
  c->AjouterElement(5);
  c->AjouterElement(1);
  auto g = Creer<TBinaryFormatter>();
  TFSComplet::Format()->SerialiserObjet(c.get(), g.get());
  auto& d = static_cast<TMemoryStream*>(g->Stream())->Donnees();
  d[11] = 1;  // sorted
  d[23] = 1;  // kept sorted
  g->Stream()->SetPosition(0);
  auto e = Nouveau<TArrayOfInteger>();
  TFSComplet::Format()->DeserialiserObjet(e.get(), g.get());
  EXPECT_FALSE(e->Trie());
  EXPECT_FALSE(e->ToujoursTrie());
  Integer idx;
  EXPECT_TRUE(e->ChercherElement(1, idx, 0, true));
  EXPECT_EQ(idx, 1);
}

TEST(Tableaux, TypedParameterAccess) {
  auto a = Nouveau<TArrayOfCardinal>();
  auto p = TParametreCardinal::CreateParNom(u"p");
  p->SetValeur(8);
  a->AjouterElementParam(*p);
  EXPECT_TRUE(a->ElementParamExiste(*p));
  auto q = TParametreCardinal::CreateParNom(u"q");
  a->GetElementParam(0, *q);
  EXPECT_EQ(q->Valeur(), 8u);
  auto s = TParametreString::CreateParNom(u"s");
  EXPECT_THROW(a->AjouterElementParam(*s), std::bad_cast);
  EXPECT_TRUE(a->SupprimerElementParam(*p));
  EXPECT_EQ(a->NombreElements(), 0);
  p.reset();
  q.reset();
  s.reset();
}

}  // namespace
}  // namespace core
