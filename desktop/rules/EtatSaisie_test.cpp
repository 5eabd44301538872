#include "desktop/rules/EtatSaisie.h"

#include <gtest/gtest.h>

namespace desktop::rules::etat_saisie_test {

class ChampFactice : public IChampSaisieCourant {
 public:
  bool Visible = true;
  bool EstVisible() const override { return Visible; }
  void SortirSiPossible(bool) override {}
};

// Leaves the module state as it found it.
class EtatSaisieTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EtatSaisie = 0;
    ChampsSaisieSimpleCourant = nullptr;
    ChampsSaisieNumeriqueCourant = nullptr;
    FonctionSaisieEnCours = SaisieEnCours;
  }
  void TearDown() override { SetUp(); }
  ChampFactice FChamp;
};

TEST_F(EtatSaisieTest, WithNoEditRunningEndingAnswersFalseAndKeepsTheState) {
  EtatSaisie = esAbandonnee;
  for (bool abandon : {true, false}) {
    EXPECT_FALSE(TerminerSaisieEnCellule(abandon));
    EXPECT_EQ(EtatSaisie, esAbandonnee);
  }
}

TEST_F(EtatSaisieTest, AHiddenCurrentFieldIsNoRunningEdit) {
  FChamp.Visible = false;
  ChampsSaisieNumeriqueCourant = &FChamp;
  EXPECT_FALSE(SaisieEnCours());
  EXPECT_FALSE(TerminerSaisieEnCellule(false));
  EXPECT_EQ(EtatSaisie, 0);
  FChamp.Visible = true;
  EXPECT_TRUE(SaisieEnCours());
}

TEST_F(EtatSaisieTest, DuringAnEditEndingAddsValidatedWithCancelledOrLeft) {
  ChampsSaisieSimpleCourant = &FChamp;
  EXPECT_TRUE(TerminerSaisieEnCellule(true));
  EXPECT_EQ(EtatSaisie, esValidee | esAbandonnee);
  EtatSaisie = 0;
  EXPECT_TRUE(TerminerSaisieEnCellule(false));
  EXPECT_EQ(EtatSaisie, esValidee | esSortie);
}

TEST_F(EtatSaisieTest, TheReplaceableTestDecides) {
  FonctionSaisieEnCours = [] { return true; };
  EXPECT_TRUE(TerminerSaisieEnCellule(false));
  EXPECT_EQ(EtatSaisie, esValidee | esSortie);
}

}  // namespace desktop::rules::etat_saisie_test
