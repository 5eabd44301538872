#include "core/Association.h"

#include <gtest/gtest.h>

#include <vector>

namespace core {
namespace {

std::vector<String> ClesParCle(TAssociationStringCardinal& a) {
  std::vector<String> r;
  String k;
  for (bool ok = a.PremiereCle(k); ok; ok = a.CleSuivante(k)) r.push_back(k);
  return r;
}

TEST(Association, DefaultValueRemovesTheKey) {
  TAssociationStringCardinal a(0);
  a.SetValeur(u"a", 5);
  EXPECT_EQ(a.NombreCles(), 1);
  EXPECT_EQ(a.GetValeur(u"a"), 5u);
  a.SetValeur(u"a", 0);
  EXPECT_EQ(a.NombreCles(), 0);
  EXPECT_EQ(a.GetValeur(u"a"), 0u);
  EXPECT_FALSE(a.CleEstPresente(u"a"));
  EXPECT_EQ(a.IndexOf(u"a"), -1);
}

TEST(Association, KeysWalkByCodeUnitCaseSensitive) {
  TAssociationStringCardinal a(0);
  a.SetValeur(u"B", 1);
  a.SetValeur(u"a", 2);
  a.SetValeur(u"A", 3);
  a.SetValeur(u"", 4);
  a.SetValeur(u"AB", 5);
  EXPECT_EQ(ClesParCle(a), (std::vector<String>{u"", u"A", u"AB", u"B", u"a"}));
  EXPECT_EQ(a.IndexOf(u"B"), 3);
  EXPECT_EQ(a.NiemeCle(4), u"a");
  // A next call without a first one starts at the beginning.
  TAssociationStringCardinal b(0);
  b.SetValeur(u"x", 1);
  String k;
  EXPECT_TRUE(b.CleSuivante(k));
  EXPECT_EQ(k, u"x");
  EXPECT_FALSE(b.CleSuivante(k));
  EXPECT_EQ(k, u"");
}

TEST(Association, FreedSlotIsReused) {
  TAssociationCardinalCardinal a(0);
  for (Cardinal i = 1; i <= 3; ++i) a.SetValeur(i, i * 10);
  EXPECT_EQ(a.NombreSlots(), 3);
  a.SetValeur(2, 0);
  a.SetValeur(9, 90);
  EXPECT_EQ(a.NombreSlots(), 3);
  EXPECT_EQ(a.GetValeur(9), 90u);
  EXPECT_EQ(a.GetValeur(1), 10u);
  EXPECT_EQ(a.GetValeur(3), 30u);
  // Growth past one step of 20 keeps every couple.
  for (Cardinal i = 100; i < 150; ++i) a.SetValeur(i, i);
  for (Cardinal i = 100; i < 150; ++i) ASSERT_EQ(a.GetValeur(i), i);
  EXPECT_EQ(a.NombreCles(), 53);
}

TEST(Association, ReplacingAValueKeepsTheValueIndexInOrder) {
  TAssociationCardinalCardinal a(0, true);
  a.SetValeur(1, 50);
  a.SetValeur(2, 10);
  a.SetValeur(3, 30);
  a.SetValeur(2, 40);
  std::vector<Cardinal> valeurs;
  Cardinal k, v;
  for (bool ok = a.PremierCoupleParValeur(k, v); ok; ok = a.CoupleSuivantParValeur(k, v)) valeurs.push_back(v);
  EXPECT_EQ(valeurs, (std::vector<Cardinal>{30, 40, 50}));
  Cardinal cle = 77;
  EXPECT_TRUE(a.ValeurEstPresente(40, cle));
  EXPECT_EQ(cle, 2u);
  cle = 77;
  EXPECT_FALSE(a.ValeurEstPresente(10, cle));
  EXPECT_EQ(cle, 77u);
}

TEST(Association, DistinctValuesAndKeysOfAValue) {
  TAssociationCardinalCardinal a(0, true);
  a.SetValeur(7, 1);  // k1 -> v
  a.SetValeur(3, 1);  // k2 -> v
  a.SetValeur(5, 2);  // k3 -> w
  Cardinal v;
  ASSERT_TRUE(a.PremiereValeur(v));
  EXPECT_EQ(v, 1u);
  ASSERT_TRUE(a.ValeurSuivante(v));
  EXPECT_EQ(v, 2u);
  EXPECT_FALSE(a.ValeurSuivante(v));

  std::vector<Cardinal> cles;
  Cardinal k;
  for (bool ok = a.PremiereClePourValeur(1, k); ok; ok = a.CleSuivantePourValeur(1, k)) cles.push_back(k);
  EXPECT_EQ(cles, (std::vector<Cardinal>{3, 7}));

  ASSERT_TRUE(a.PremiereValeurPourCle(5, v));
  EXPECT_EQ(v, 2u);
  EXPECT_FALSE(a.ValeurSuivantePourCle(5, v));
}

TEST(Association, StringValuesAndOutParametersEmptied) {
  TAssociationCardinalString a(u"", true);
  a.SetValeur(2, u"b");
  a.SetValeur(1, u"a");
  Cardinal cle = 0;
  EXPECT_TRUE(a.ValeurEstPresente(u"b", cle));
  EXPECT_EQ(cle, 2u);
  String v = u"stale";
  EXPECT_FALSE(a.PremiereValeurPourCle(9, v));
  EXPECT_EQ(v, u"");
  EXPECT_EQ(a.GetValeur(9), u"");
}

TEST(Association, FusionnerRefusesOtherDefaultAndStopsAtConflict) {
  TAssociationIntegerInteger dst(0), autreDefaut(-1), src(0);
  autreDefaut.SetValeur(1, 1);
  EXPECT_FALSE(dst.Fusionner(autreDefaut));
  EXPECT_EQ(dst.NombreCles(), 0);

  dst.SetValeur(5, 50);
  src.SetValeur(1, 10);
  src.SetValeur(5, 51);  // conflict
  src.SetValeur(9, 90);
  EXPECT_FALSE(dst.Fusionner(src));
  EXPECT_EQ(dst.GetValeur(1), 10);
  EXPECT_EQ(dst.GetValeur(5), 50);
  EXPECT_FALSE(dst.CleEstPresente(9));

  TAssociationIntegerInteger ok(0);
  ok.SetValeur(5, 50);
  ok.SetValeur(6, 60);
  EXPECT_TRUE(dst.Fusionner(ok));
  EXPECT_EQ(dst.GetValeur(6), 60);
}

TEST(Association, MarksRemoveAfterTheWalk) {
  TAssociationIntegerInteger a(0);
  for (Integer i = 1; i <= 6; ++i) a.SetValeur(i, i * 2);
  a.ParcourirParCles(
      [&](const Integer& k, const Integer& v, void*) {
        if (k % 2 == 0) a.MarquerAssoc(k, v);
        return false;
      },
      nullptr);
  a.MarquerAssoc(1, 0);   // default value: removes key 1 whatever its value
  a.MarquerAssoc(3, 99);  // wrong value: nothing
  EXPECT_EQ(a.SupprimerAssocsMarquees(), 4);
  EXPECT_EQ(a.NombreCles(), 2);
  EXPECT_TRUE(a.CleEstPresente(3));
  EXPECT_TRUE(a.CleEstPresente(5));
  EXPECT_EQ(a.SupprimerAssocsMarquees(), 0);
}

TEST(Association, CallbackWalkStopsOnTrue) {
  TAssociationIntegerInteger a(0, true);
  a.SetValeur(1, 30);
  a.SetValeur(2, 20);
  a.SetValeur(3, 10);
  std::vector<Integer> vus;
  EXPECT_TRUE(a.ParcourirParValeurs(
      [&](const Integer& k, const Integer&, void*) {
        vus.push_back(k);
        return k == 2;
      },
      nullptr));
  EXPECT_EQ(vus, (std::vector<Integer>{3, 2}));
  EXPECT_FALSE(a.ParcourirParCles([](const Integer&, const Integer&, void*) { return false; }, nullptr));
}

TEST(Association, AssignCopiesIndependently) {
  TAssociationStringCardinal src(0, true), dst(0, true);
  src.SetValeur(u"b", 2);
  src.SetValeur(u"a", 1);
  dst.SetValeur(u"z", 26);
  dst.Assign(src);
  src.SetValeur(u"c", 3);
  EXPECT_EQ(ClesParCle(dst), (std::vector<String>{u"a", u"b"}));
  String k;
  EXPECT_TRUE(dst.ValeurEstPresente(2, k));
  EXPECT_EQ(k, u"b");
}

TEST(Association, ChercherCleGivesTheKeyAtOrBelow) {
  TAssociationIntegerInteger a(0);
  a.SetValeur(10, 1);
  a.SetValeur(20, 2);
  Integer k = -1;
  EXPECT_TRUE(a.ChercherCle(20, k));
  EXPECT_EQ(k, 20);
  EXPECT_TRUE(a.ChercherCle(15, k));
  EXPECT_EQ(k, 10);
  k = -1;
  EXPECT_FALSE(a.ChercherCle(5, k));
  EXPECT_EQ(k, -1);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// Counts its destructions, so double frees and leaks show.
struct TObjetCompte : TObject {
  explicit TObjetCompte(int* AMorts) : FMorts(AMorts) {}
  ~TObjetCompte() override { ++*FMorts; }
  int* FMorts;
};

TEST(AssociationObjets, SharedObjectFreedWithItsLastCouple) {
  int morts = 0;
  TAssociationStringObject a(true, true);
  auto* o = Creer<TObjetCompte>(&morts).release();
  a.SetValeur(u"k1", o);
  a.SetValeur(u"k2", o);
  a.SetValeur(u"k1", nullptr);
  EXPECT_EQ(morts, 0);
  a.SetValeur(u"k2", nullptr);
  EXPECT_EQ(morts, 1);
}

TEST(AssociationObjets, ViderFreesEachDistinctObjectOnce) {
  int morts = 0;
  {
    TAssociationCardinalObjet a(true, true);
    auto* o = Creer<TObjetCompte>(&morts).release();
    a.SetValeur(1, o);
    a.SetValeur(2, o);
    a.SetValeur(3, Creer<TObjetCompte>(&morts).release());
  }
  EXPECT_EQ(morts, 2);
}

TEST(AssociationObjets, ReplacingAndDetachingLeaveTheObjectToTheCaller) {
  int morts = 0;
  TAssociationStringObject a(true, false);
  auto* ancien = Creer<TObjetCompte>(&morts).release();
  auto* nouveau = Creer<TObjetCompte>(&morts).release();
  a.SetValeur(u"k", ancien);
  a.SetValeur(u"k", nouveau);
  EXPECT_EQ(morts, 0);
  EXPECT_TRUE(a.DetacherAssociation(u"k", nouveau));
  EXPECT_FALSE(a.DetacherAssociation(u"k", nouveau));
  EXPECT_EQ(morts, 0);
  Liberer(ancien);
  Liberer(nouveau);
}

TEST(AssociationObjets, SetLibererValeursOnlyWhileEmpty) {
  int morts = 0;
  TAssociationStringObject a(false, false);
  auto* o = Creer<TObjetCompte>(&morts).release();
  a.SetValeur(u"k", o);
  a.SetLibererValeurs(true);
  EXPECT_FALSE(a.LibererValeurs());
  a.Vider();
  EXPECT_EQ(morts, 0);
  a.SetLibererValeurs(true);
  EXPECT_TRUE(a.LibererValeurs());
  Liberer(o);
}

TEST(AssociationObjets, AssignNeverMakesTwoOwners) {
  int morts = 0;
  {
    TAssociationStringObject src(true, false), copie(true, false);
    src.SetValeur(u"a", Creer<TObjetCompte>(&morts).release());
    copie.Assign(src);
    EXPECT_FALSE(copie.LibererValeurs());
    EXPECT_EQ(copie.GetValeur(u"a"), src.GetValeur(u"a"));
  }
  EXPECT_EQ(morts, 1);
}

TEST(AssociationObjets, FusionnerBetweenOwnersMovesTheObjects) {
  int morts = 0;
  {
    TAssociationStringObject src(true, false), dst(true, false);
    src.SetValeur(u"a", Creer<TObjetCompte>(&morts).release());
    src.SetValeur(u"b", Creer<TObjetCompte>(&morts).release());
    EXPECT_TRUE(dst.Fusionner(src));
    EXPECT_EQ(dst.NombreCles(), 2);
    EXPECT_EQ(src.NombreCles(), 0);
  }
  EXPECT_EQ(morts, 2);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

TEST(Association, ManyReplacementsKeepBothIndexesConsistent) {
  TAssociationIntegerInteger a(0, true);
  for (Integer i = 0; i < 60; ++i) a.SetValeur(i, (i * 37) % 61 + 1);
  for (Integer i = 0; i < 60; i += 3) a.SetValeur(i, (i * 11) % 7 + 1);
  Integer k, v, precedente = -1, n = 0;
  for (bool ok = a.PremierCoupleParValeur(k, v); ok; ok = a.CoupleSuivantParValeur(k, v), ++n) {
    EXPECT_GE(v, precedente);
    EXPECT_EQ(a.GetValeur(k), v);
    precedente = v;
  }
  EXPECT_EQ(n, 60);
}

}  // namespace
}  // namespace core
