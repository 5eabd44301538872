// A confirmation with a 60-line text and ten choices, built, laid out,
// shown modally and closed by Escape, 200 times, against a QMessageBox with
// the same text and two buttons, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include "desktop/widgets/KxMessagesNCheckBox.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace {

constexpr int kCycles = 200;

// The tests' application: offscreen, Fusion and its palette pinned.
QApplication& Application() { return desktop::widgets::tests::ApplicationTest(); }

const QString& Texte() {
  static const QString t = [] {
    QStringList l;
    for (int i = 1; i <= 60; ++i) l << QStringLiteral("Ligne %1 : la base sera ferm\u00e9e puis rouverte.").arg(i);
    return l.join(QLatin1Char('\n'));
  }();
  return t;
}

// Escape to the modal window once its loop runs.
void EchapDesQueModal() {
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(w, &e);
    }
  });
}

void BM_ConfirmationNCheckBox(benchmark::State& state) {
  Application();
  using B = core::TKxBDBouton;
  for (auto _ : state) {
    for (int n = 0; n < kCycles; ++n) {
      desktop::widgets::TKxConfirmationNCheckBox c(nullptr, {B::KxBYes, B::KxBNo}, nullptr);
      c.SetTitreMessage(QStringLiteral("Fermeture de la base"));
      c.SetTexteMessage(Texte());
      for (int i = 0; i < 10; ++i)
        c.AjouterUneCheckBox(QStringLiteral("Choix num\u00e9ro %1").arg(i), 0, QStringLiteral("c%1").arg(i), -1,
                             i % 2 == 0, {});
      EchapDesQueModal();
      benchmark::DoNotOptimize(c.ShowModal());
    }
  }
}
BENCHMARK(BM_ConfirmationNCheckBox)->Unit(benchmark::kMillisecond);

void BM_QMessageBox(benchmark::State& state) {
  Application();
  for (auto _ : state) {
    for (int n = 0; n < kCycles; ++n) {
      QMessageBox m(QMessageBox::Question, QStringLiteral("Fermeture de la base"), Texte(),
                    QMessageBox::Yes | QMessageBox::No);
      EchapDesQueModal();
      benchmark::DoNotOptimize(m.exec());
    }
  }
}
BENCHMARK(BM_QMessageBox)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
