// The keystroke test of the date field against Qt's date parser: every text
// a user goes through while typing 100 000 dates (blanks where nothing is
// typed yet), and QDate::fromString with "dd/MM/yyyy" on the complete ones.
#include <benchmark/benchmark.h>

#include <QDate>
#include <QString>
#include <random>
#include <vector>

#include "platform/Horloge.h"
#include "desktop/rules/GrilleCalendrier.h"

namespace {

struct TTextes {
  std::vector<core::String> Tous;    // complete and partial
  std::vector<QString> Complets;     // the same complete ones for Qt
  desktop::rules::TDatesInterdites Interdits;
};

// One complete text out of two; the other is a prefix typed into "dd/mm/yyyy".
const TTextes& Textes() {
  static const TTextes t = [] {
    TTextes r;
    r.Interdits.DateMax = platform::EncoderDate(2090, 12, 31);
    r.Interdits.AjouterJourSemaineInterdit(0);
    for (int m = 1; m <= 12; ++m) r.Interdits.AjouterJourInterdit(platform::EncoderDate(2011, m, 14));
    std::mt19937 alea(163);
    std::uniform_int_distribution<int> jour(1, 31), mois(1, 12), annee(1900, 2099), longueur(1, 9);
    char tampon[16];
    for (int i = 0; i < 100000; ++i) {
      std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", jour(alea), mois(alea), annee(alea));
      core::String s(tampon, tampon + 10);
      if (i % 2 == 0) {
        r.Complets.push_back(QString::fromStdU16String(s));
      } else {
        // Positions typed so far, separators kept, the rest blank.
        static constexpr int kPositions[] = {0, 1, 3, 4, 6, 7, 8, 9};
        const int tapes = longueur(alea) % 8;
        for (int p = tapes; p < 8; ++p) s[static_cast<size_t>(kPositions[p])] = u' ';
      }
      r.Tous.push_back(std::move(s));
    }
    return r;
  }();
  return t;
}

void BM_EstTexteDateValide(benchmark::State& AEtat) {
  const TTextes& t = Textes();
  for (auto _ : AEtat) {
    int valides = 0;
    for (const core::String& s : t.Tous) valides += desktop::rules::EstTexteDateValide(s, t.Interdits);
    benchmark::DoNotOptimize(valides);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(t.Tous.size()));
}
BENCHMARK(BM_EstTexteDateValide)->Unit(benchmark::kMillisecond);

void BM_QDateFromString(benchmark::State& AEtat) {
  const TTextes& t = Textes();
  const QString format = QStringLiteral("dd/MM/yyyy");
  for (auto _ : AEtat) {
    int valides = 0;
    for (const QString& s : t.Complets) valides += QDate::fromString(s, format).isValid();
    benchmark::DoNotOptimize(valides);
  }
  AEtat.SetItemsProcessed(AEtat.iterations() * static_cast<int64_t>(t.Complets.size()));
}
BENCHMARK(BM_QDateFromString)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
