// Shortening 10 000 long paths to 60 % of their width with real font
// metrics ("Arial" 8 through fontconfig, offscreen): the desktop's
// TruncatePath against QFontMetrics::elidedText with middle elision on the
// same paths and widths.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <cstdlib>
#include <random>
#include <vector>

#include "desktop/widgets/KxDessin.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char nom[] = "bench_TroncatureChemin";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  return *app;
}

const QFontMetrics& Metriques() {
  Application();
  static const QFontMetrics m([] {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    return f;
  }());
  return m;
}

struct TCas {
  QString Chemin;
  int Largeur;
};

// Drive, three to five folders of two to four words, a file name.
const std::vector<TCas>& Cas() {
  static const std::vector<TCas> cas = [] {
    const char* const mots[] = {"Documents", "partages", "Rapports", "annuels", "Eleves", "Bulletins", "Trimestre",
                                "Archives", "Etablissement", "Vie scolaire", "Classes", "Professeurs", "Emplois",
                                "du temps", "Sauvegardes", "Exports", "Releves", "Absences"};
    std::mt19937 gen(155);
    auto mot = [&] { return QString::fromLatin1(mots[gen() % std::size(mots)]); };
    std::vector<TCas> v;
    v.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
      QString c = QStringLiteral("C:\\");
      const int dossiers = 3 + static_cast<int>(gen() % 3);
      for (int d = 0; d < dossiers; ++d) {
        const int n = 2 + static_cast<int>(gen() % 3);
        for (int k = 0; k < n; ++k) c += (k ? QStringLiteral(" ") : QString()) + mot();
        c += QLatin1Char('\\');
      }
      c += mot() + QStringLiteral("-") + QString::number(i) + QStringLiteral(".txt");
      v.push_back({c, Metriques().horizontalAdvance(c) * 6 / 10});
    }
    return v;
  }();
  return cas;
}

void BM_TruncatePath(benchmark::State& state) {
  const auto& cas = Cas();
  const QFontMetrics& m = Metriques();
  for (auto _ : state)
    for (const TCas& c : cas) benchmark::DoNotOptimize(desktop::widgets::TKxEcrireTexte::TruncatePath(c.Chemin, &m, c.Largeur));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cas.size()));
}
BENCHMARK(BM_TruncatePath)->Unit(benchmark::kMillisecond);

void BM_ElidedText(benchmark::State& state) {
  const auto& cas = Cas();
  const QFontMetrics& m = Metriques();
  for (auto _ : state)
    for (const TCas& c : cas) benchmark::DoNotOptimize(m.elidedText(c.Chemin, Qt::ElideMiddle, c.Largeur));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(cas.size()));
}
BENCHMARK(BM_ElidedText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
