#include "core/Chronometre.h"

#include <gtest/gtest.h>

namespace core {
namespace {

// A counter the test moves by hand, at one tick per microsecond.
struct CompteurManuel {
  Int64 valeur = 0;
  TChronometre::TCompteur Lecteur() {
    return [this] { return valeur; };
  }
};

TEST(Chronometre, ReducedFrequency) {
  TChronometre c(u"x", [] { return Int64(0); }, 1000000);
  EXPECT_EQ(c.Frequence(), 1);
  EXPECT_EQ(c.Multiplicateur(), 1000);
  TChronometre d(u"y", [] { return Int64(0); }, 3579545);
  EXPECT_EQ(d.Frequence(), 3579545);
  EXPECT_EQ(d.Multiplicateur(), 1000000000);
}

TEST(Chronometre, StartAndStop) {
  CompteurManuel t;
  TChronometre c(u"essai", t.Lecteur(), 1000000);
  t.valeur = 100;
  c.Start();
  t.valeur = 200;
  c.Start();  // already running: the start count stays
  t.valeur = 1600;
  c.Stop();
  t.valeur = 5000;
  c.Stop();  // already stopped
  EXPECT_EQ(c.TempsChronometre(), 1500);
  EXPECT_EQ(c.PerfsToMicroSecondes(1500), 1500u);
  EXPECT_EQ(c.TexteTemps(1500), u"1,500 ms");
}

TEST(Chronometre, TextPerUnit) {
  TChronometre c(u"n", [] { return Int64(0); }, 1000000000);  // ticks are nanoseconds
  EXPECT_EQ(c.TexteTemps(999), u"999,000 ns");
  EXPECT_EQ(c.TexteTemps(1500), u"1,500 µs");
  EXPECT_EQ(c.TexteTemps(1500000), u"1,500 ms");
  EXPECT_EQ(c.TexteTemps(2250000000LL), u"2,250 s");
  EXPECT_EQ(c.TexteTemps(5000000000000LL), u"5000,000 s");
  EXPECT_EQ(c.TexteTemps(-1500), u"-1,500 µs");
  EXPECT_EQ(c.TexteTemps(-999), u"-999,000 ns");
  EXPECT_EQ(c.TexteTemps(1005), u"1,005 µs");
  EXPECT_EQ(c.TexteTemps(0), u"0,000 ns");
  TChronometre sans(u"s", nullptr, 0);
  EXPECT_EQ(sans.TexteTemps(1000), u"");
  EXPECT_EQ(sans.PerfsToMicroSecondes(1000), 0u);
}

TEST(Chronometre, DebugTraceKeepsTheState) {
  CompteurManuel t;
  TChronometre c(u"calcul", t.Lecteur(), 1000000);
  t.valeur = 10;
  c.Start();
  t.valeur = 2010;
  EXPECT_EQ(c.TraceDebug(), u"Total = 2,000 ms (calcul)");
  EXPECT_TRUE(c.Started());
  EXPECT_EQ(c.PerfCountOnStop(), 2010);
  c.SetTraceActive(false);
  EXPECT_EQ(c.TraceDebug(), u"");
  EXPECT_EQ(c.TracerAttributs(nullptr), u"");
}

TEST(Chronometre, AttributesNameTheTimerAndItsSettings) {
  CompteurManuel t;
  TChronometre c(u"calcul", t.Lecteur(), 1000000);
  TCustomTraceur traceur;
  const String texte = c.TracerAttributs(&traceur);
  EXPECT_NE(texte.find(u"calcul"), String::npos);
  EXPECT_NE(texte.find(u"False"), String::npos);
  EXPECT_NE(texte.find(u"PerfCountOnStop"), String::npos);
}

TEST(Chronometre, DefaultTimerIsOneNamedInstance) {
  EXPECT_EQ(ChronometreParDefaut().Name(), u"Défaut");
  EXPECT_EQ(&ChronometreParDefaut(), &ChronometreParDefaut());
}

}  // namespace
}  // namespace core
