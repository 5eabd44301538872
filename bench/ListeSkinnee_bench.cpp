// Scrolling a list of 100 000 data rows page by page: the skinned list,
// on the skin the build draws, through its right panel's page code (the
// list scrolled, its thumb put back, the counters refreshed, the whole
// control repainted) against the
// bare string list of the inner list's size and shape, scrolled by the
// same code and repainted. Each step is
// one SB_PAGEDOWN; at the end of the rows the view goes back to the top,
// outside the timing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>

#include "desktop/widgets/KxAscenseurListe.h"
#include "desktop/widgets/KxSkinListe.h"
#include "desktop/widgets/KxbsSkinData.h"

namespace {

QApplication& Application() {
  static int argc = 1;
  static char nom[] = "bench_ListeSkinnee";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  return *app;
}

constexpr int kLignes = 100000;
constexpr int kColonnes = 8;

// Every cell writes its row and column, as long on every row.
void Colonnes(desktop::widgets::TZkTStringList& L) {
  for (int c = 0; c < kColonnes; ++c)
    L.Colonnes().DefinirColonne(
        std::u16string(1, static_cast<char16_t>(u'A' + c)), 90, desktop::rules::TZkTDrawCellProcObj{}, desktop::rules::TZkTDrawCellProcObj{},
        [](desktop::rules::TListeAbstraite& l, int col, int row, platform::TRect& r, desktop::rules::TListZkTDrawState) {
          auto& liste = static_cast<desktop::widgets::TZkTStringList&>(l);
          liste.Canvas()->drawText(QRect(r.Left + 2, r.Top, r.Right - r.Left - 4, r.Bottom - r.Top),
                                   Qt::AlignVCenter | Qt::AlignLeft,
                                   QString::number((1000 + row % 1000) * 10 + col));
        },
        desktop::rules::TZkTEditCellProcObj{});
  L.InitialiserNombreLignes(kLignes, 0, 0);
}

// The skin file the build draws, beside the benchmarks' folder; the
// toolkit's own look when it cannot be read.
std::unique_ptr<desktop::widgets::TKxbsSkinData> Skin() {
  auto d = std::make_unique<desktop::widgets::TKxbsSkinData>();
  std::string raison;
  const std::string chemin =
      QCoreApplication::applicationDirPath().toStdString() + "/../genere/desktop/widgets/VelmareSkin2010.skn";
  if (auto s = desktop::widgets::ChargerSkin(chemin, raison)) d->Charger(*s);
  d->SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  return d;
}

bool AuBout(const desktop::widgets::TZkTStringList& L) { return L.TopRow() > kLignes - 40; }

void BM_ListeSkinnee(benchmark::State& state) {
  Application();
  QWidget fenetre;
  fenetre.resize(800, 600);
  auto* s = new desktop::widgets::TKxSkinListe(&fenetre);
  s->setGeometry(0, 0, 800, 600);
  Colonnes(s->Liste());
  const auto skin = Skin();
  if (skin->Vide()) state.SkipWithError("no skin file");
  s->SetKxSkinData(skin.get());
  fenetre.show();
  s->PanelDroite().ActualiserPlage();
  QImage image(s->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    if (AuBout(s->Liste())) {
      state.PauseTiming();
      s->SetTopRow(1);
      state.ResumeTiming();
    }
    s->PanelDroite().Defiler(desktop::rules::SB_PAGEDOWN);
    s->AfficherInfos();
    s->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}


void BM_ListeSeule(benchmark::State& state) {
  Application();
  QWidget fenetre;
  fenetre.resize(800, 600);
  // The inner list's own shape: no bars, no border, the control less its
  // one-pixel edge and the two 17-pixel panels.
  auto* l = new desktop::widgets::TZkTStringList(&fenetre);
  l->ScrollBars = desktop::rules::TScrollStyle::ssNone;
  l->BorderStyle = desktop::rules::TBorderStyle::bsNone;
  l->MettreAJourBordure();
  l->setGeometry(0, 0, 800 - 18, 600 - 18);
  Colonnes(*l);
  fenetre.show();
  QImage image(l->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    if (AuBout(*l)) {
      state.PauseTiming();
      l->SetTopRow(1);
      state.ResumeTiming();
    }
    l->ModifyScrollBar(1, desktop::rules::SB_PAGEDOWN, 0);
    l->render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}

}  // namespace

// QUORVEL_BANC_ITERATIONS fixes the number of steps, for instruction
// counts under callgrind (the difference of two counts is per step).
int main(int argc, char** argv) {
  benchmark::internal::Benchmark* b[] = {benchmark::RegisterBenchmark("BM_ListeSkinnee", BM_ListeSkinnee),
                                         benchmark::RegisterBenchmark("BM_ListeSeule", BM_ListeSeule)};
  const char* n = std::getenv("QUORVEL_BANC_ITERATIONS");
  for (auto* x : b) {
    x->Unit(benchmark::kMicrosecond);
    if (n) x->Iterations(std::atoi(n));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
