// Composing 1 000 frames of the endless gauge off screen (the progress
// window's gauge: 316 by 16, a 312 by 12 drawing area), with the program's
// recoloured image and with the blocks drawn without one, against filling
// the same image area with one colour 1 000 times.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>

#include "desktop/widgets/KxGaugeInfinie.h"

namespace {

constexpr int kNombre = 1000;

QApplication& Application() {
  static int argc = 1;
  static char nom[] = "bench_JaugeInfinie";
  static char* argv[] = {nom, nullptr};
  static QApplication* app = [] {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return new QApplication(argc, argv);
  }();
  return *app;
}

// The frames at the positions the worker goes through, wrapping.
void Composer(benchmark::State& state, bool AGlyphe) {
  Application();
  desktop::widgets::TKxGaugeInfinie jauge;
  jauge.SetChangeCouleurPicture(true);
  if (!AGlyphe) jauge.SetGlyph({});
  jauge.resize(316, 16);
  QImage image;
  const int depart = 2 - jauge.NbImage() * (jauge.height() - 4 + 2);
  for (auto _ : state)
    for (int i = 0, position = depart; i < kNombre; ++i) {
      jauge.ComposerImage(image, position);
      benchmark::DoNotOptimize(image.constBits());
      if (++position >= jauge.width() - 2) position = depart;
    }
  state.SetItemsProcessed(state.iterations() * kNombre);
}

void BM_ImagesJaugeGlyphe(benchmark::State& state) { Composer(state, true); }
BENCHMARK(BM_ImagesJaugeGlyphe)->Unit(benchmark::kMicrosecond);

void BM_ImagesJaugeBlocs(benchmark::State& state) { Composer(state, false); }
BENCHMARK(BM_ImagesJaugeBlocs)->Unit(benchmark::kMicrosecond);

void BM_RemplissageUni(benchmark::State& state) {
  Application();
  QImage image(312, 12, QImage::Format_RGB32);
  for (auto _ : state)
    for (int i = 0; i < kNombre; ++i) {
      image.fill(0xFFFFFFFFu);
      benchmark::DoNotOptimize(image.constBits());
    }
  state.SetItemsProcessed(state.iterations() * kNombre);
}
BENCHMARK(BM_RemplissageUni)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
