#include "platform/Horloge.h"

#include <gtest/gtest.h>

#include <array>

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

}  // namespace
}  // namespace platform
