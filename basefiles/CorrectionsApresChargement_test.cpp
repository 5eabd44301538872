#include "basefiles/CorrectionsApresChargement.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "basefiles/EssaiBasefiles_test.h"
#include "basefiles/VlqNetBaseServeurHttp.h"
#include "platform/ContexteProcessus.h"

namespace basefiles {
namespace {

TEST(AfterLoadCorrections, EveryLoadRunsThemInTheirOrderAndARaiseLeavesTheNextToRun) {
  platform::ContexteProcessusRestaure contexte;
  std::vector<std::string> appels;
  const objectdb::TNetBase* vue = nullptr;
  AjouterCorrectionApresChargement("premiere", [&](objectdb::TNetBase& ABase) {
    vue = &ABase;
    appels.push_back("premiere");
  });
  AjouterCorrectionApresChargement("echec", [&](objectdb::TNetBase&) {
    appels.push_back("echec");
    throw std::runtime_error("refus");
  });
  AjouterCorrectionApresChargement("vide", nullptr);
  AjouterCorrectionApresChargement("derniere", [&](objectdb::TNetBase&) { appels.push_back("derniere"); });
  EXPECT_EQ(NomsCorrectionsApresChargement(), (std::vector<std::string>{"premiere", "echec", "derniere"}));

  const std::vector<uint8_t> octets = essai::FluxEcole();
  auto b = essai::BaseServeurHttp();
  for (int chargement = 0; chargement < 2; ++chargement) {
    auto f = essai::Flux(octets);
    ASSERT_FALSE(b->Net->LireBaseDepuisStream(f.get()));
  }
  EXPECT_EQ(appels, (std::vector<std::string>{"premiere", "echec", "derniere", "premiere", "echec", "derniere"}));
  EXPECT_EQ(vue, b->Net.get());
}

TEST(AfterLoadCorrections, ANameJoinedAgainIsReplacedInPlaceAndARemovalTakesItOut) {
  platform::ContexteProcessusRestaure contexte;
  std::vector<int> appels;
  AjouterCorrectionApresChargement("une", [&](objectdb::TNetBase&) { appels.push_back(1); });
  AjouterCorrectionApresChargement("deux", [&](objectdb::TNetBase&) { appels.push_back(2); });
  AjouterCorrectionApresChargement("une", [&](objectdb::TNetBase&) { appels.push_back(3); });
  EXPECT_EQ(NomsCorrectionsApresChargement(), (std::vector<std::string>{"une", "deux"}));
  auto b = essai::BaseServeurHttp();
  ExecuterCorrectionsApresChargement(*b->Net);
  EXPECT_EQ(appels, (std::vector<int>{3, 2}));
  RetirerCorrectionApresChargement("une");
  RetirerCorrectionApresChargement("inconnue");
  EXPECT_EQ(NomsCorrectionsApresChargement(), std::vector<std::string>{"deux"});
}

TEST(AfterLoadCorrections, AResetEmptiesTheList) {
  AjouterCorrectionApresChargement("une", [](objectdb::TNetBase&) {});
  platform::ReinitialiserContexteProcessus();
  EXPECT_TRUE(NomsCorrectionsApresChargement().empty());
}

}  // namespace
}  // namespace basefiles
