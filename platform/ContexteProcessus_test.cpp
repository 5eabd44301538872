#include "platform/ContexteProcessus.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <stdexcept>

#include "platform/BoucleEvenements.h"
#include "platform/GardeSortie.h"

namespace platform {
namespace {

bool Contient(const std::vector<std::string>& ANoms, const std::string& ANom) {
  return std::find(ANoms.begin(), ANoms.end(), ANom) != ANoms.end();
}

TEST(ContexteProcessus, AValueStartsAtItsInitialAndTheResetBringsItBack) {
  EtatProcessus<int> rang("essai.Rang", -1);
  EXPECT_EQ(*rang, -1);
  *rang = 4;
  ReinitialiserContexteProcessus();
  EXPECT_EQ(*rang, -1);
  EXPECT_TRUE(Contient(EtatsProcessus(), "essai.Rang"));
}

TEST(ContexteProcessus, ARegistrationEndsWithItsHolderAndANameRegistersOnce) {
  int appels = 0;
  {
    EnregistrementEtat a("essai.Double", [&] { appels += 1; });
    EnregistrementEtat b("essai.Double", [&] { appels += 10; });  // replaces a's reset
    ReinitialiserContexteProcessus();
    EXPECT_EQ(appels, 10);
    const auto noms = EtatsProcessus();
    EXPECT_EQ(std::count(noms.begin(), noms.end(), "essai.Double"), 1);
  }
  EXPECT_FALSE(Contient(EtatsProcessus(), "essai.Double"));
  ReinitialiserContexteProcessus();  // calls nothing that died
  EXPECT_EQ(appels, 10);
}

TEST(ContexteProcessus, ResetsRunLatestRegisteredFirst) {
  std::string ordre;
  EnregistrementEtat a("essai.A", [&] { ordre += "a"; });
  EnregistrementEtat b("essai.B", [&] { ordre += "b"; });
  ReinitialiserContexteProcessus();
  EXPECT_EQ(ordre, "ba");
}

TEST(ContexteProcessus, TheMainLoopIsRegisteredAndComesBackWithoutHooksOrTimers) {
  auto& boucle = BouclePrincipale();
  boucle.DemarrerMinuteur(std::chrono::hours(1), [] {});
  boucle.SetInactiviteActive(false);
  boucle.Terminer();
  boucle.Tour(false);
  ASSERT_TRUE(boucle.Termine());
  ReinitialiserContexteProcessus();
  EXPECT_TRUE(Contient(EtatsProcessus(), "platform.BouclePrincipale"));
  EXPECT_EQ(boucle.NombreMinuteurs(), 0u);
  EXPECT_TRUE(boucle.InactiviteActive());
  EXPECT_FALSE(boucle.Termine());
}

// Fails halfway on purpose, under overrides of a process value and of a
// plain global.
int GGlobal = 1;
EtatProcessus<std::string>& Nom() {
  static EtatProcessus<std::string> n("essai.Nom", "initial");
  return n;
}
void EchouerSousSurcharge() {
  const Surcharge global(GGlobal, 2);
  const Surcharge nom(*Nom(), std::string("change"));
  ASSERT_EQ(GGlobal, 3) << "voulu";
  GGlobal = 4;  // never reached
}

TEST(ContexteProcessus, AnOverrideIsUndoneWhenTheTestFailsHalfway) {
  EXPECT_FATAL_FAILURE(EchouerSousSurcharge(), "voulu");
  EXPECT_EQ(GGlobal, 1);
  EXPECT_EQ(*Nom(), "initial");
}

TEST(ContexteProcessus, TheRestoringHolderResetsWhatATestChangedByHand) {
  {
    ContexteProcessusRestaure restaure;
    *Nom() = "change";
  }
  EXPECT_EQ(*Nom(), "initial");
}

TEST(GardeSortie, RunsOnEveryExitUnlessAbandoned) {
  int n = 0;
  { GardeSortie g([&] { ++n; }); }
  EXPECT_EQ(n, 1);
  {
    GardeSortie g([&] { ++n; });
    g.Abandonner();
  }
  EXPECT_EQ(n, 1);
  EXPECT_THROW(
      {
        GardeSortie g([&] { ++n; });
        throw std::runtime_error("x");
      },
      std::runtime_error);
  EXPECT_EQ(n, 2);
}

TEST(GardeEchec, RunsOnlyWhenAnExceptionLeavesTheScope) {
  int n = 0;
  { GardeEchec g([&] { ++n; }); }
  EXPECT_EQ(n, 0);
  EXPECT_THROW(
      {
        GardeEchec g([&] { ++n; });
        throw std::runtime_error("x");
      },
      std::runtime_error);
  EXPECT_EQ(n, 1);
  // Built while another exception unwinds: only its own scope's exception counts.
  struct Destructeur {
    int& FN;
    ~Destructeur() {
      GardeEchec g([&] { ++FN; });
    }
  };
  EXPECT_THROW(
      {
        Destructeur d{n};
        throw std::runtime_error("y");
      },
      std::runtime_error);
  EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace platform
