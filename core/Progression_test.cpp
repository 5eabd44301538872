#include "core/Progression.h"

#include <gtest/gtest.h>

#include "platform/GardeSortie.h"

namespace core {
namespace {

using O = TKxPatienceOption;

class ProgressionTest : public ::testing::Test {
 protected:
  TRef<TKxMerePatienceSansEcran> Creer(TKxPatienceOptions options) {
    return CreerRef<TKxMerePatienceSansEcran>(u"Chargement en cours ...", options, [this] { return FTick; },
                                              [this](const String& t) { FTitres.push_back(t); });
  }
  Cardinal FTick = 1000;
  std::vector<String> FTitres;
};

TEST_F(ProgressionTest, StepsStayWithinTheBounds) {
  auto p = Creer({O::KxPODecroissant});
  EXPECT_EQ(p->ValeurMin(), 0u);
  EXPECT_EQ(p->ValeurMax(), 100u);
  p->SetValeur(3);
  p->Progresser(5);
  EXPECT_EQ(p->Valeur(), 0u);
  p->SetValeurMin(2);  // decreasing: the value stays
  EXPECT_EQ(p->Valeur(), 0u);
  p->Progresser(5);
  EXPECT_EQ(p->Valeur(), 2u);  // 0, then raised to the lower bound
  p->SetValeurMax(40);  // decreasing: the value goes to the upper bound
  EXPECT_EQ(p->Valeur(), 40u);

  auto c = Creer({});
  c->SetValeur(90);
  c->Progresser(30);
  EXPECT_EQ(c->Valeur(), 100u);
  c->Progresser(0xFFFFFFF0u);
  EXPECT_LE(c->Valeur(), 100u);
  c->SetValeur(50);
  c->SetValeurMin(10);  // increasing: the value goes to the lower bound, even downwards
  EXPECT_EQ(c->Valeur(), 10u);
}

TEST_F(ProgressionTest, FigureShowsTheValueOrWhatRemains) {
  auto p = Creer({O::KxPOChiffreProgression, O::KxPOAfficherRestant});
  p->SetValeur(30);
  EXPECT_EQ(p->TexteChiffre(), u"70");
  p->SetOptions({O::KxPOChiffreProgression, O::KxPOAfficherRestant, O::KxPODecroissant});
  EXPECT_EQ(p->TexteChiffre(), u"30");
  p->SetOptions({O::KxPOChiffreProgression});
  EXPECT_EQ(p->TexteChiffre(), u"30");
  p->SetOptions({O::KxPOAfficherRestant});
  EXPECT_EQ(p->TexteChiffre(), u"");
}

TEST_F(ProgressionTest, TimerGateHoldsValuesForHalfASecond) {
  auto p = Creer({O::KxPOActualisationSurTimer});
  // Created at 1000: the creation refreshed the gauge.
  FTick = 1400;
  p->SetValeur(7);
  EXPECT_EQ(p->Valeur(), 7u);
  EXPECT_EQ(p->ValeurAffichee(), 0u);
  FTick = 1499;
  p->Progresser(1);
  EXPECT_EQ(p->ValeurAffichee(), 0u);
  FTick = 1500;
  p->Progresser(1);
  EXPECT_EQ(p->ValeurAffichee(), 9u);
  FTick = 1600;
  p->SetValeurMax(50);  // bounds refresh at once
  EXPECT_EQ(p->ValeurAffichee(), 9u);
  p->SetValeur(20);
  EXPECT_EQ(p->ValeurAffichee(), 9u);

  auto sansPorte = Creer({});
  sansPorte->SetValeur(5);
  EXPECT_EQ(sansPorte->ValeurAffichee(), 5u);
}

TEST_F(ProgressionTest, InterruptionTitlesAndReferences) {
  auto p = Creer(kOptionsPatienceParDefaut);
  EXPECT_TRUE(p->GetOptions().Contient(O::KxPOInfinie));
  TRef<IProgression> i(p.Get());
  EXPECT_FALSE(i->Interruption());
  p->DemanderInterruption();
  EXPECT_TRUE(i->Interruption());
  i->Afficher();
  i->SetChangeTitre(u"Enregistrement");
  i->Masquer();
  EXPECT_EQ(FTitres, (std::vector<String>{u"Chargement en cours ...", u"Enregistrement"}));
  EXPECT_EQ(p->CompteurReferences(), 2);
  i.Reset();
  EXPECT_EQ(p->CompteurReferences(), 1);
}

TEST_F(ProgressionTest, FactoryGivesTheHeadlessProgressUnlessAWindowIsInstalled) {
  auto a = CreerProgression(u"x");
  ASSERT_TRUE(a);
  a->SetValeur(3);
  int fenetres = 0;
  const platform::GardeSortie retablir([] { InstallerFabriqueProgression(nullptr); });
  InstallerFabriqueProgression([&](const String&, const TKxPatienceOptions& o) -> TRef<IProgression> {
    ++fenetres;
    return TRef<IProgression>(Creer(o).Get());
  });
  auto b = CreerProgression(u"y", {O::KxPOAvecInterruption});
  EXPECT_EQ(fenetres, 1);
  EXPECT_TRUE(b->GetOptions().Contient(O::KxPOAvecInterruption));
}

}  // namespace
}  // namespace core
