#include "bureau/InstallationBureau.h"

#include <gtest/gtest.h>

#include "bureau/DialoguesFichiersBureau.h"
#include "bureau/Patience.h"
#include "bureau/WrapperKxMessages.h"
#include "core/BoiteMessage.h"
#include "core/DialoguesFichiers.h"
#include "core/Progression.h"

namespace bureau::installation_bureau_test {

TEST(InstallationBureau, TheInteractiveStartUpReplacesEveryHeadlessRoutine) {
  core::ReinitialiserRoutinesMessages();
  core::RoutineExecuterAvecPatience() = nullptr;
  EXPECT_TRUE(core::MessagesSansEcran());
  InstallerDialoguesBureau();
  EXPECT_FALSE(core::MessagesSansEcran());
  using FBoite = decltype(&AfficherBoiteMessageParDefaut);
  using FDelai = decltype(&AfficherMessageAvecDelaiParDefaut);
  using FPatience = decltype(&ExecuterAvecPatienceParDefaut);
  const auto* boite = core::RoutineAfficherBoiteMessage().target<FBoite>();
  const auto* delai = core::RoutineAfficherMessageAvecDelai().target<FDelai>();
  const auto* patience = core::RoutineExecuterAvecPatience().target<FPatience>();
  ASSERT_TRUE(boite && delai && patience);
  EXPECT_EQ(*boite, &AfficherBoiteMessageParDefaut);
  EXPECT_EQ(*delai, &AfficherMessageAvecDelaiParDefaut);
  EXPECT_EQ(*patience, &ExecuterAvecPatienceParDefaut);
  core::ReinitialiserRoutinesMessages();
  core::RoutineExecuterAvecPatience() = nullptr;
  core::InstallerCrochetsMessages(nullptr, nullptr);
  EXPECT_TRUE(core::MessagesSansEcran());
}

TEST(InstallationBureau, TheInteractiveStartUpInstallsTheFileDialogsAndHeadlessKeepsCancelling) {
  core::InstallerDialoguesFichiers(nullptr);
  ASSERT_TRUE(core::DialoguesFichiersSansEcran());
  EXPECT_FALSE(core::DialoguesFichiers().Repertoire({}).Confirme);
  InstallerDialoguesFichiersBureau();
  EXPECT_FALSE(core::DialoguesFichiersSansEcran());
  EXPECT_NE(dynamic_cast<TDialoguesFichiersBureau*>(&core::DialoguesFichiers()), nullptr);
  core::InstallerDialoguesFichiers(nullptr);
  EXPECT_TRUE(core::DialoguesFichiersSansEcran());
  EXPECT_EQ(dynamic_cast<TDialoguesFichiersBureau*>(&core::DialoguesFichiers()), nullptr);
}

}  // namespace bureau::installation_bureau_test
