// A scripted creation cycle: a string list of 10 columns whose edit routine
// opens the in-cell field, into which one character and Enter are typed;
// 1 000 elements are created (10 000 edits). Against the same 10 000 edits
// typed into one QLineEdit outside any list, each run through the event loop
// the same way.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>

#include "desktop/widgets/Saisies.h"
#include "desktop/widgets/ZkTStringList.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char nom[] = "bench_CycleCreation";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  return *app;
}

constexpr int kColonnes = 10, kElements = 1000;

void Frapper(QWidget* AChamp) {
  QKeyEvent c(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(AChamp, &c);
  QKeyEvent r(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(AChamp, &r);
}

void BM_CycleCreation(benchmark::State& state) {
  Application();
  desktop::widgets::TZkTStringList liste;
  liste.resize(900, 200);
  liste.SetRowCount(3);
  liste.SetFixedRows(2);
  liste.SetZkTOptions(desktop::rules::AvecCreation);
  long long total = 0;
  const auto editer = desktop::rules::TZkTEditCellProcObj(
      [&](desktop::rules::TListeAbstraite&, core::Integer col, core::Integer row, desktop::rules::TypeToucheDeValidation& t, bool& k) {
        QTimer::singleShot(0, &liste, [] { Frapper(dynamic_cast<QWidget*>(desktop::rules::ChampsSaisieSimpleCourant)); });
        core::String texte;
        k = desktop::widgets::SaisirDansCellule(liste, desktop::widgets::TSimpleDataType::sftString, col, row, 0, false, false, nullptr,
                                      t, texte);
        total += static_cast<long long>(texte.size());
      });
  for (int i = 0; i < kColonnes; ++i)
    liste.Colonnes().DefinirColonne(u"C" + core::String(1, static_cast<char16_t>(u'0' + i)), 80, nullptr, nullptr,
                                    nullptr, editer);
  liste.show();
  int crees = 0;
  liste.Colonnes().SurTerminerCreation = [&] { return ++crees < kElements; };
  for (auto _ : state) {
    crees = 0;
    liste.Cycles().EditerCreation({0, 1});
  }
  benchmark::DoNotOptimize(total);
  if (crees != kElements) state.SkipWithError("the cycle did not create every element");
}
BENCHMARK(BM_CycleCreation)->Unit(benchmark::kMillisecond);

void BM_QLineEditSeul(benchmark::State& state) {
  Application();
  QWidget fenetre;
  fenetre.resize(900, 200);
  QLineEdit champ(&fenetre);
  fenetre.show();
  bool fini = false;
  QObject::connect(&champ, &QLineEdit::returnPressed, [&] { fini = true; });
  long long total = 0;
  for (auto _ : state) {
    for (int i = 0; i < kColonnes * kElements; ++i) {
      champ.clear();
      champ.setFocus();
      fini = false;
      QTimer::singleShot(0, &champ, [&] { Frapper(&champ); });
      QEventLoop boucle;
      while (!fini) boucle.processEvents(QEventLoop::WaitForMoreEvents);
      total += champ.text().size();
    }
  }
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_QLineEditSeul)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
