#include "desktop/widgets/InstallationBureau.h"

#include <gtest/gtest.h>

#include "desktop/widgets/DialoguesFichiersBureau.h"
#include "desktop/widgets/ImplMonsieurFiche.h"
#include "desktop/widgets/KxFichePatience.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Patience.h"
#include "desktop/widgets/WrapperKxMessages.h"
#include "core/BoiteMessage.h"
#include "core/DialoguesFichiers.h"
#include "core/Langue.h"
#include "core/Progression.h"

namespace desktop::widgets::installation_bureau_test {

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

TEST(InstallationBureau, TheRestOfTheStartUpRegistersTheHelpServiceAndTheProgressWindow) {
  tests::ApplicationTest();
  EXPECT_EQ(ObtenirMonsieurFiche().Get(), nullptr);
  InstallerBureau();
  EXPECT_FALSE(core::DialoguesFichiersSansEcran());
  const auto aide = ObtenirMonsieurFiche();
  ASSERT_NE(aide.Get(), nullptr);
  core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "DFM/MFichePortPris",
                                            std::string("object TKxTraductionEditeur\r\n  Titre = 'Port pris'\r\nend\r\n"));
  EXPECT_TRUE(aide->TitreAide(u"MFichePortPris") == u"Port pris");
  core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "DFM/MFichePortPris", std::nullopt);
  const core::TRef<core::IProgression> p = core::CreerProgression(u"Calcul en cours");
  auto* fenetre = dynamic_cast<TKxSkinPatience*>(p.Get());
  ASSERT_NE(fenetre, nullptr);
  EXPECT_EQ(fenetre->LabelTitre()->text(), QStringLiteral("Calcul en cours"));
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  core::InstallerFabriqueProgression(nullptr);
  core::ReinitialiserRoutinesMessages();
  core::RoutineExecuterAvecPatience() = nullptr;
  core::InstallerCrochetsMessages(nullptr, nullptr);
  core::InstallerDialoguesFichiers(nullptr);
  // Headless again: the traced progress, no window.
  const core::TRef<core::IProgression> q = core::CreerProgression(u"Sans écran");
  EXPECT_EQ(dynamic_cast<TKxSkinPatience*>(q.Get()), nullptr);
}

}  // namespace desktop::widgets::installation_bureau_test
