#include "app/ProgressionBase.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(ProgressionBase, TheBaseProgressReachesTheProgressValues) {
  std::vector<core::String> titres;
  auto p = core::CreerRef<core::TKxMerePatienceSansEcran>(
      u"", core::TKxPatienceOptions{}, [] { return core::Cardinal(0); },
      [&](const core::String& t) { titres.push_back(t); });
  TProgressionBaseSurProgression a{core::TRef<core::IProgression>(p.Get())};
  a.SetTitre(u"Chargement de la base");
  a.SetMaximum(400);
  a.SetValeur(120);
  a.Afficher();
  EXPECT_EQ(p->ValeurMax(), 400u);
  EXPECT_EQ(p->Valeur(), 120u);
  EXPECT_EQ(a.GetValeur(), 120);
  EXPECT_TRUE(p->Visible());
  a.Cacher();
  EXPECT_FALSE(p->Visible());
  a.SetValeur(-3);
  EXPECT_EQ(p->Valeur(), 0u);
  EXPECT_EQ(titres, (std::vector<core::String>{u"Chargement de la base", u"Chargement de la base"}));
}

}  // namespace
}  // namespace app
