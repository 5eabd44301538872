// Painting one 800 x 600 view of the abstract list through the owner's
// callbacks (each cell's text drawn by the owner, the data cursor advanced
// row by row): a list of 1 000 000 data rows against one of 100, and
// against a QTableView over a trivial model showing the same cells. Also
// one PageDown across 1 000 000 rows (the key's work and the repaint).
#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTableView>
#include <cstdlib>
#include <memory>

#include "desktop/widgets/ZkTAbstractList.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char nom[] = "bench_PeintureListe";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  return *app;
}

constexpr int kColonnes = 8;

// A cell's text, as long on every row, so that the glyphs drawn do not
// grow with the row numbers.
QString Texte(int ALigne, int AColonne) { return QString::number((1000 + ALigne % 1000) * 10 + AColonne); }

// The owner: a cursor over its rows, the text of each cell from it.
std::unique_ptr<desktop::widgets::TZkTDrawAbstractList> Liste(int ALignes) {
  Application();
  auto l = std::make_unique<desktop::widgets::TZkTDrawAbstractList>();
  l->SetColCount(kColonnes + 1);
  l->InitialiserNombreLignes(ALignes, 0, 0);
  l->resize(800, 600);
  auto curseur = std::make_shared<int>(0);
  l->SurAccederAuPremier = [curseur](desktop::rules::TListeAbstraite&, desktop::rules::TListCoord c) { *curseur = c.Y; };
  l->SurAvancer = [curseur](desktop::rules::TListeAbstraite&, desktop::rules::TListCoord) { ++*curseur; };
  l->OnDrawCell = [curseur](desktop::widgets::TZkTDrawAbstractList& liste, int c, int r, platform::TRect& rect,
                            desktop::rules::TListZkTDrawState) {
    if (r < liste.FixedRows()) return;
    liste.Canvas()->drawText(QRect(rect.Left + 2, rect.Top, rect.Right - rect.Left - 4, rect.Bottom - rect.Top),
                             Qt::AlignVCenter | Qt::AlignLeft, Texte(*curseur, c));
  };
  return l;
}

void Peindre(benchmark::State& state, QWidget* AVue) {
  QImage image(AVue->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    AVue->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}

void BM_Liste(benchmark::State& state) {
  auto l = Liste(static_cast<int>(state.range(0)));
  l->SetTopRow(static_cast<int>(state.range(0)) / 2);
  Peindre(state, l.get());
}
BENCHMARK(BM_Liste)->Arg(100)->Arg(1000000)->Unit(benchmark::kMicrosecond);

class ModeleTrivial : public QAbstractTableModel {
 public:
  int rowCount(const QModelIndex&) const override { return 1000000; }
  int columnCount(const QModelIndex&) const override { return kColonnes; }
  QVariant data(const QModelIndex& i, int role) const override {
    return role == Qt::DisplayRole ? QVariant(Texte(i.row() + 1, i.column() + 1)) : QVariant();
  }
};

void BM_QTableView(benchmark::State& state) {
  Application();
  ModeleTrivial modele;
  QTableView vue;
  vue.setModel(&modele);
  vue.verticalHeader()->setDefaultSectionSize(24);
  vue.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  vue.verticalHeader()->setFixedWidth(64);
  vue.horizontalHeader()->setDefaultSectionSize(64);
  vue.horizontalHeader()->setFixedHeight(24);
  vue.resize(800, 600);
  vue.scrollTo(modele.index(500000, 0), QAbstractItemView::PositionAtTop);
  Peindre(state, &vue);
}
BENCHMARK(BM_QTableView)->Unit(benchmark::kMicrosecond);

void BM_PageDown(benchmark::State& state) {
  auto l = Liste(1000000);
  l->show();
  QImage image(l->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    if (l->Row() > 999000) {
      state.PauseTiming();
      l->KeyDown(desktop::rules::VK_HOME, 0);
      state.ResumeTiming();
    }
    QKeyEvent e(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(l.get(), &e);
    l->render(&image);
  }
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
