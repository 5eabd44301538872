#include "desktop/rules/ModeleFicheNettoyage.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/BoiteMessage.h"
#include "core/Traduction.h"

namespace desktop::rules::modele_fiche_nettoyage_test {
namespace {

using app::TOptionsNettoyage;

class FicheNettoyage : public ::testing::Test {
 protected:
  void SetUp() override { TOptionsNettoyage::Reinitialiser(); }
  void TearDown() override {
    TOptionsNettoyage::Reinitialiser();
    core::ReinitialiserRoutinesMessages();
  }
  app::TypeOptionsNettoyage& O() { return TOptionsNettoyage::Courantes(); }
  TModeleFicheNettoyage M;
};

TEST_F(FicheNettoyage, EveryOptionStartsClearedAndTheResetClearsThem) {
  EXPECT_EQ(O(), app::TypeOptionsNettoyage{});
  O() = {true, true, true, true, true, 45000};
  TOptionsNettoyage::Reinitialiser();
  EXPECT_EQ(O(), app::TypeOptionsNettoyage{});
}

TEST_F(FicheNettoyage, TheProposedFirstDayIsTheYearsFirstDatePlus365Days) {
  M.Afficher(44805);  // 1 September 2022
  EXPECT_EQ(M.Date(), 45170);
  EXPECT_EQ(O().PremierJourNouvelleAnnee, 45170);
  M.ChangerDate(45172.75);  // the time of day is dropped
  EXPECT_EQ(M.Date(), 45172);
  EXPECT_EQ(O().PremierJourNouvelleAnnee, 45172);
}

TEST_F(FicheNettoyage, OnShowTheBoxesTakeTheOptionsAndSubServicesWaitForServices) {
  O().SuppressionService = true;
  O().CompleterHistorique = true;
  M.Afficher(0);
  EXPECT_EQ(M.SuppressionEleve(), (TypeEtatCase{false, true}));
  EXPECT_EQ(M.SuppressionService(), (TypeEtatCase{true, true}));
  EXPECT_EQ(M.SuppressionSousService(), (TypeEtatCase{false, false}));
  EXPECT_EQ(M.Historique(), (TypeEtatCase{true, true}));
}

TEST_F(FicheNettoyage, DeletingStudentsSetsAndLocksTheirOptionsAndUncheckingUnlocksOnly) {
  M.Afficher(0);
  M.CliquerSuppressionEleve(true);
  EXPECT_TRUE(O().SuppressionEleve);
  EXPECT_TRUE(O().SuppressionOptionEleve);
  EXPECT_EQ(M.SuppressionOption(), (TypeEtatCase{true, false}));
  M.CliquerSuppressionEleve(false);
  EXPECT_FALSE(O().SuppressionEleve);
  EXPECT_TRUE(O().SuppressionOptionEleve);
  EXPECT_EQ(M.SuppressionOption(), (TypeEtatCase{true, true}));
  M.CliquerSuppressionOption(false);
  EXPECT_FALSE(O().SuppressionOptionEleve);
}

TEST_F(FicheNettoyage, DeletingServicesSetsAndLocksSubServicesWhileChecked) {
  M.Afficher(0);
  M.CliquerSuppressionService(true);
  EXPECT_TRUE(O().SuppressionService);
  EXPECT_TRUE(O().SuppressionSousService);
  EXPECT_EQ(M.SuppressionSousService(), (TypeEtatCase{true, false}));
  M.CliquerSuppressionService(false);
  EXPECT_FALSE(O().SuppressionService);
  EXPECT_EQ(M.SuppressionSousService(), (TypeEtatCase{true, true}));
  M.CliquerSuppressionSousService(false);
  M.CliquerHistorique(true);
  EXPECT_FALSE(O().SuppressionSousService);
  EXPECT_TRUE(O().CompleterHistorique);
}

TEST_F(FicheNettoyage, TheSecondLabelJoinsTheBaseNameItsTextAndTheYear) {
  EXPECT_EQ(TModeleFicheNettoyage::TexteL2(u"Lycee", u"2022 - 2023"),
            u"Lycee " + core::Traduire(u"EcnNettoyageL2") + u" 2022 - 2023");
  EXPECT_EQ(TModeleFicheNettoyage::CleLibelle(8), u"EcnNettoyageL8");
}

TEST_F(FicheNettoyage, WithoutAScreenTheQuestionIsAskedAndCancelled) {
  EXPECT_FALSE(ConfirmerNettoyageSansEcran());
  std::vector<core::Integer> reponses{core::mrOk, core::mrCancel};
  std::vector<core::String> messages;
  core::RoutineAfficherBoiteMessage() = [&](bool, const core::String& AMessage, const core::String&,
                                            core::TZkTMsgDlgType, core::Byte, void*, core::Integer, core::Integer,
                                            core::Integer, bool) {
    messages.push_back(AMessage);
    const core::Integer r = reponses.front();
    reponses.erase(reponses.begin());
    return r;
  };
  EXPECT_TRUE(ConfirmerNettoyageSansEcran());
  EXPECT_FALSE(ConfirmerNettoyageSansEcran());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], core::Traduire(TModeleFicheNettoyage::kCleTitre));
  EXPECT_FALSE(O().SuppressionEleve);
}

}  // namespace
}  // namespace desktop::rules::modele_fiche_nettoyage_test
