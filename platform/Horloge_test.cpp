#include "platform/Horloge.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/Horloge_Locale.h"

namespace platform {
namespace {

struct CasDecodage {
  const char* nom;
  double valeur;
  int annee, mois, jour, heure, minute, seconde, ms, jourSemaine;
};

// Negative date-times keep their day in the integer part and their time of
// day in the fraction's absolute value; a value within half a millisecond of
// midnight stays on its day.
TEST(HorlogeDecodage, DayAndTimeLikeTheRuntime) {
  const CasDecodage cas[] = {
      {"origine", 0.0, 1899, 12, 30, 0, 0, 0, 0, 7},
      {"veille a 6 h", -1.25, 1899, 12, 29, 6, 0, 0, 0, 6},
      {"deux jours avant a midi", -2.5, 1899, 12, 28, 12, 0, 0, 0, 5},
      {"fraction seule negative", -0.75, 1899, 12, 30, 18, 0, 0, 0, 7},
      {"juste avant minuit", 40791.0 + 0.9999999999, 2011, 9, 5, 23, 59, 59, 999, 2},
      {"derniere milliseconde", 40791.0 + 86399999.0 / 86400000.0, 2011, 9, 5, 23, 59, 59, 999, 2},
      {"matin", 40791.0 + EncoderHeure(8, 5, 3, 250), 2011, 9, 5, 8, 5, 3, 250, 2},
  };
  for (const auto& c : cas) {
    int a, m, j, h, mi, s, ms;
    DecoderDate(c.valeur, a, m, j);
    DecoderHeure(c.valeur, h, mi, s, ms);
    EXPECT_EQ((std::array{a, m, j}), (std::array{c.annee, c.mois, c.jour})) << c.nom;
    EXPECT_EQ((std::array{h, mi, s, ms}), (std::array{c.heure, c.minute, c.seconde, c.ms})) << c.nom;
    EXPECT_EQ(JourDeLaSemaine(c.valeur), c.jourSemaine) << c.nom;
  }
}

TEST(HorlogeDecodage, EncodingAndDecodingMatch) {
  for (const auto& [a, m, j] : {std::array{1600, 2, 29}, std::array{1899, 12, 31}, std::array{2000, 2, 29},
                                std::array{2026, 12, 26}, std::array{9999, 12, 31}}) {
    int aa, mm, jj;
    // Noon of that day: the time of day counts away from zero.
    const double date = EncoderDate(a, m, j);
    DecoderDate(date < 0 ? date - 0.5 : date + 0.5, aa, mm, jj);
    EXPECT_EQ((std::array{aa, mm, jj}), (std::array{a, m, j}));
  }
}

// The zone of the C library set for one test, put back after it.
class HorlogeZone : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) FAncienne = tz;
  }
  void TearDown() override {
    if (FAncienne)
      setenv("TZ", FAncienne->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static void Zone(const char* ARegle) {
    setenv("TZ", ARegle, 1);
    tzset();
  }
  static int64_t MsUtc(int annee, int mois, int jour, int heure, int minute, int seconde, int ms) {
    const auto jours = static_cast<int64_t>(EncoderDate(annee, mois, jour)) - 25569;
    return ((jours * 24 + heure) * 60 + minute) * 60000 + seconde * 1000 + ms;
  }

 private:
  std::optional<std::string> FAncienne;
};

struct CasHeureLocale {
  const char* nom;
  int64_t msUtc;
  double attendu;
};

// One converter asked in turn across the changes of offset: the offset kept
// for a minute never leaks into the next one, even when the zone moves on
// the half hour, and a step back in time asks the zone again.
TEST_F(HorlogeZone, KeptOffsetFollowsEveryChange) {
  Zone("CET-1CEST,M3.5.0,M10.5.0/3");
  ConvertisseurHeureLocale c;
  const CasHeureLocale paris[] = {
      {"hiver", MsUtc(2027, 3, 28, 0, 59, 30, 250), EncoderDate(2027, 3, 28) + EncoderHeure(1, 59, 30, 250)},
      {"meme minute", MsUtc(2027, 3, 28, 0, 59, 59, 999), EncoderDate(2027, 3, 28) + EncoderHeure(1, 59, 59, 999)},
      {"passage a l'ete", MsUtc(2027, 3, 28, 1, 0, 0, 0), EncoderDate(2027, 3, 28) + EncoderHeure(3, 0, 0, 0)},
      {"ete", MsUtc(2027, 3, 28, 1, 0, 0, 500), EncoderDate(2027, 3, 28) + EncoderHeure(3, 0, 0, 500)},
      {"retour en arriere", MsUtc(2027, 3, 28, 0, 59, 59, 0), EncoderDate(2027, 3, 28) + EncoderHeure(1, 59, 59, 0)},
      {"fin de l'ete", MsUtc(2027, 10, 31, 0, 59, 59, 0), EncoderDate(2027, 10, 31) + EncoderHeure(2, 59, 59, 0)},
      {"retour a l'hiver", MsUtc(2027, 10, 31, 1, 0, 0, 0), EncoderDate(2027, 10, 31) + EncoderHeure(2, 0, 0, 0)},
      {"veille a minuit", MsUtc(2027, 12, 31, 22, 59, 59, 999),
       EncoderDate(2027, 12, 31) + EncoderHeure(23, 59, 59, 999)},
      {"nouvel an", MsUtc(2027, 12, 31, 23, 0, 0, 0), EncoderDate(2028, 1, 1)},
  };
  for (const auto& cas : paris) EXPECT_DOUBLE_EQ(c.DepuisMsUtc(cas.msUtc), cas.attendu) << cas.nom;

  // A zone of half hours: its summer starts at 15:30 UTC.
  Zone("<+1030>-10:30<+11>-11,M10.1.0,M4.1.0");
  ConvertisseurHeureLocale d;
  const CasHeureLocale demiHeure[] = {
      {"avant", MsUtc(2027, 10, 2, 15, 29, 59, 0), EncoderDate(2027, 10, 3) + EncoderHeure(1, 59, 59, 0)},
      {"apres", MsUtc(2027, 10, 2, 15, 30, 0, 0), EncoderDate(2027, 10, 3) + EncoderHeure(2, 30, 0, 0)},
  };
  for (const auto& cas : demiHeure) EXPECT_DOUBLE_EQ(d.DepuisMsUtc(cas.msUtc), cas.attendu) << cas.nom;
}

// The system clock's local time agrees with the C library's for now, in
// the process's own zone.
TEST(HorlogeSysteme, GivesTheZonesLocalTime) {
  const std::time_t avant = std::time(nullptr);
  const double maintenant = HorlogeCourante().Maintenant();
  const std::time_t apres = std::time(nullptr);
  const auto local = [](std::time_t t) {
    std::tm l{};
    localtime_r(&t, &l);
    return EncoderDate(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday) + EncoderHeure(l.tm_hour, l.tm_min, l.tm_sec);
  };
  EXPECT_GE(maintenant, local(avant));
  // time() reads the kernel's coarse clock, which may lag the precise one
  // the system clock reads by a tick: past a second's turn, the precise time
  // can be in the next second while time() still gives the last.
  EXPECT_LT(maintenant, local(apres) + EncoderHeure(0, 0, 1, 100));
}

}  // namespace
}  // namespace platform
