#include "core/Allocateurs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace core {
namespace {

TEST(AllocateurParBloc, BlocksGrow) {
  TAllocateurParBloc a(16, 2);
  struct Cas {
    int allocation;
    std::vector<Integer> blocs;  // newest first
  } cas[] = {{1, {2}}, {2, {2}}, {3, {4, 2}}, {6, {4, 2}}, {7, {7, 4, 2}}};
  int fait = 0;
  for (const auto& c : cas) {
    while (fait < c.allocation) {
      ASSERT_NE(a.Allouer(), nullptr);
      ++fait;
    }
    EXPECT_EQ(a.TaillesDesBlocs(), c.blocs) << "apres " << c.allocation << " allocations";
  }
  EXPECT_EQ(a.NbElemsAlloues(), 7);
  EXPECT_EQ(a.NbElementsProchaineAlloc(), 11);
}

TEST(AllocateurParBloc, RecyclingAndResetToNew) {
  TAllocateurParBloc a(24, 3);
  void* x = a.Allouer();
  void* y = a.Allouer();
  EXPECT_NE(x, y);
  std::memset(y, 0xAB, 24);
  a.Liberer(y);
  EXPECT_EQ(a.Allouer(), y);  // the slot freed last comes back first
  a.Liberer(x);
  a.Liberer(y);
  EXPECT_EQ(a.Allouer(), y);
  EXPECT_EQ(a.Allouer(), x);
  for (int i = 0; i < 10; ++i) a.Allouer();
  a.LibererBlocs();
  EXPECT_TRUE(a.TaillesDesBlocs().empty());
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  a.Allouer();
  EXPECT_EQ(a.TaillesDesBlocs(), std::vector<Integer>{3});
}

int GDetruits = 0;
struct TAvecChamp {
  explicit TAvecChamp(std::string ANom) : FNom(std::move(ANom)) {}
  ~TAvecChamp() { ++GDetruits; }
  std::string FNom;
};
struct TSimple {
  int FValeur;
};

TEST(AllocateurRawObjects, DestroyAllSkipsFreedItems) {
  GDetruits = 0;
  TAllocateurRawObjects<TAvecChamp> a(2, false);
  EXPECT_TRUE(a.DestructeurNecessaire());
  std::vector<TAvecChamp*> objets;
  for (int i = 0; i < 5; ++i) objets.push_back(a.AllouerObjet(std::string(40, static_cast<char>('a' + i))));
  a.DetruireObjet(objets[1]);
  a.DetruireObjet(objets[3]);
  EXPECT_EQ(GDetruits, 2);
  EXPECT_EQ(a.NbElemsAlloues(), 3);
  a.DetruireTousLesObjets();
  EXPECT_EQ(GDetruits, 5);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  a.AllouerObjet("encore");
  a.Clear();
  EXPECT_EQ(GDetruits, 6);
  EXPECT_TRUE(a.TaillesDesBlocs().empty());
  {
    TAllocateurRawObjects<TAvecChamp> b(4, false);
    b.AllouerObjet("x");
    b.AllouerObjet("y");
  }
  EXPECT_EQ(GDetruits, 8);  // destruction of the allocator destroys the live objects
}

TEST(AllocateurRawObjects, WithoutADestructorItemsAreOnlyGivenBack) {
  TAllocateurRawObjects<TSimple> a(4, false);
  EXPECT_FALSE(a.DestructeurNecessaire());
  EXPECT_EQ(a.TailleElement(), static_cast<Integer>(sizeof(TSimple)));
  TSimple* s = a.AllouerObjet(TSimple{7});
  EXPECT_EQ(s->FValeur, 7);
  a.DetruireObjet(s);
  EXPECT_EQ(a.NbElemsAlloues(), 0);
  TAllocateurRawObjects<TSimple> b(4, true);  // asked: a back-pointer is kept
  EXPECT_TRUE(b.DestructeurNecessaire());
  EXPECT_GT(b.TailleElement(), static_cast<Integer>(sizeof(TSimple)));
  b.AllouerObjet(TSimple{1});
  b.DetruireTousLesObjets();
  EXPECT_EQ(b.NbElemsAlloues(), 0);
}

TEST(ZeroedMemory, BlockIsFilledWithZeros) {
  void* p = AllouerMemoireZero(0);
  EXPECT_EQ(p, nullptr);
  p = AllouerMemoireZero(64);
  ASSERT_NE(p, nullptr);
  const auto* o = static_cast<const unsigned char*>(p);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(o[i], 0);
  LibererMemoire(p);
  EXPECT_EQ(p, nullptr);
}

}  // namespace
}  // namespace core
