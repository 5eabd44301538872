#include "desktop/rules/ElargissementsColonnes.h"

#include <gtest/gtest.h>

#include "desktop/rules/ColonnesListe.h"

namespace desktop::rules::elargissementscolonnes_test {

using core::Integer;

class Grille : public TListeAbstraite {
 public:
  TColonnesListe* Colonnes = nullptr;
  void ColWidthsChanged() override {
    if (Colonnes) Colonnes->LargeursGrilleChangees();
    TListeAbstraite::ColWidthsChanged();
  }
};

class ElargissementsColonnes : public ::testing::Test {
 protected:
  void SetUp() override {
    G.Colonnes = &C;
    G.SetFixedCols(0);
  }
  void Colonnes(std::initializer_list<const char16_t*> ANoms, Integer ALargeur) {
    for (const char16_t* nom : ANoms) C.DefinirColonne(nom, ALargeur, TZkTDrawCellProc(nullptr), nullptr, nullptr, nullptr);
  }
  Grille G;
  TColonnesListe C{G};
};

TEST_F(ElargissementsColonnes, ACappedColumnTakesItsMaximumAndTheOthersShareTheRestInEitherOrder) {
  Colonnes({u"a", u"b"}, 20);
  for (bool aDabord : {true, false}) {
    C.DefinirLargeurColonneParNom(u"a", 20);
    C.DefinirLargeurColonneParNom(u"b", 20);
    TTableElargissementsColonnes t;
    if (aDabord) t.DefinirElargissement(u"a", 1, 10);
    t.DefinirElargissement(u"b", 1, 0);
    if (!aDabord) t.DefinirElargissement(u"a", 1, 10);
    EXPECT_EQ(t.Elargir(C, 100), 100) << aDabord;
    EXPECT_EQ(C.LargeurColonneParNom(u"a"), 30) << aDabord;
    EXPECT_EQ(C.LargeurColonneParNom(u"b"), 110) << aDabord;
  }
}

TEST_F(ElargissementsColonnes, SpareWidthGoesByCoefficientTheLastTakingTheRemainder) {
  Colonnes({u"colProp", u"colDesc", u"colType", u"colVal"}, 50);
  TTableElargissementsColonnes t;
  for (const char16_t* nom : {u"colProp"}) t.DefinirElargissement(nom, 3, 0);
  for (const char16_t* nom : {u"colDesc", u"colType", u"colVal"}) t.DefinirElargissement(nom, 2, 0);
  // 101 over 3:2:2:2: 33, then 68*2/6 = 22, 46*2/4 = 23, and the last 23.
  EXPECT_EQ(t.Elargir(C, 101), 101);
  EXPECT_EQ(C.LargeurColonneParNom(u"colProp"), 83);
  EXPECT_EQ(C.LargeurColonneParNom(u"colDesc"), 72);
  EXPECT_EQ(C.LargeurColonneParNom(u"colType"), 73);
  EXPECT_EQ(C.LargeurColonneParNom(u"colVal"), 73);
}

TEST_F(ElargissementsColonnes, NoRuleAZeroCoefficientOrAbsentColumnsGiveNothing) {
  Colonnes({u"x"}, 40);
  TTableElargissementsColonnes t;
  EXPECT_EQ(t.Elargir(C, 50), 0);
  t.DefinirElargissement(u"x", 0, 0);
  EXPECT_EQ(t.Count(), 0);
  EXPECT_EQ(t.Elargir(C, 50), 0);
  t.DefinirElargissement(u"absente", 2, 0);
  t.DefinirElargissement(u"autre", 1, 5);
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Elargir(C, 50), 0);
  EXPECT_EQ(C.LargeurColonneParNom(u"x"), 40);
  // An absent column leaves its share to the displayed ones.
  t.DefinirElargissement(u"x", 1, 0);
  EXPECT_EQ(t.Elargir(C, 50), 50);
  EXPECT_EQ(C.LargeurColonneParNom(u"x"), 90);
}

}  // namespace desktop::rules::elargissementscolonnes_test
