// Recolouring a 1024 by 1024 skin picture from "Olive" to "Fraise": the
// engine (seven correspondences, curves for every other shade) against a
// plain loop mapping the same pixels through a prepared unordered_map.
// Both restore the picture before each pass the same way.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <unordered_map>
#include <vector>

#include "core/KxGraphicType.h"
#include "desktop/rules/BitmapChangeColor.h"

namespace {

constexpr int kCote = 1024;

// The seven "Olive" colours and 1 000 other shades, scattered at random.
const desktop::rules::TBitmap32& Picture() {
  static const desktop::rules::TBitmap32 image = [] {
    core::Integer olive[7];
    core::CouleursDuJeu(core::kJeuxCouleursOlive, olive);
    std::vector<uint32_t> couleurs;
    for (core::Integer c : olive) couleurs.push_back(desktop::rules::PixelDeCouleur(c) | 0xFF000000u);
    std::mt19937 gen(7);
    while (couleurs.size() < 1007) {
      const uint32_t c = 0xFF000000u | (gen() & 0xFFFFFF);
      if (core::TUtilitairesCouleur::EstUnNiveauDeGris(core::TUtilitairesCouleur::SetRGB(c))) continue;
      couleurs.push_back(c);
    }
    desktop::rules::TBitmap32 b(kCote, kCote);
    for (int y = 0; y < kCote; ++y)
      for (int x = 0; x < kCote; ++x) b.FixerPixel(x, y, couleurs[gen() % couleurs.size()]);
    return b;
  }();
  return image;
}

desktop::rules::TBitmapChangeColor MoteurOliveVersFraise() {
  desktop::rules::TBitmapChangeColor m;
  core::Integer s[7], d[7];
  core::CouleursDuJeu(core::kJeuxCouleursOlive, s);
  core::CouleursDuJeu(core::kJeuxCouleursFraise, d);
  for (int i = 6; i >= 0; --i) m.AjouterCouleursEnCorrespondance(s[i], d[i]);
  m.SetOctetReserve(0xFF);
  return m;
}

void Restaurer(desktop::rules::TBitmap32& b) {
  const desktop::rules::TBitmap32& o = Picture();
  std::memcpy(b.Ligne(0), o.Ligne(0), static_cast<size_t>(kCote) * kCote * 4);
}

// One pass each, apart, so that an instruction count can take them alone.
[[gnu::noinline]] bool PasseMoteur(desktop::rules::TBitmap32& b) {
  Restaurer(b);
  desktop::rules::TBitmapChangeColor m = MoteurOliveVersFraise();  // one engine per recolouring, as the skins do
  return m.ChangeImage(b);
}

[[gnu::noinline]] void PasseTable(desktop::rules::TBitmap32& b, const std::unordered_map<uint32_t, uint32_t>& table) {
  Restaurer(b);
  uint32_t* px = b.Ligne(0);
  for (size_t i = 0, n = static_cast<size_t>(kCote) * kCote; i < n; ++i) {
    const auto it = table.find(px[i]);
    if (it != table.end()) px[i] = it->second;
  }
}

void BM_ChangeImageOliveVersFraise(benchmark::State& state) {
  desktop::rules::TBitmap32 b = Picture();
  for (auto _ : state) {
    benchmark::DoNotOptimize(PasseMoteur(b));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCote * kCote);
}
BENCHMARK(BM_ChangeImageOliveVersFraise)->Unit(benchmark::kMillisecond);

void BM_TableDeCorrespondancePreparee(benchmark::State& state) {
  // The engine's own answers, every pixel value to its result.
  desktop::rules::TBitmap32 reference = Picture();
  desktop::rules::TBitmapChangeColor m = MoteurOliveVersFraise();
  std::unordered_map<uint32_t, uint32_t> table;
  for (int y = 0; y < kCote; ++y)
    for (int x = 0; x < kCote; ++x) {
      const uint32_t p = reference.Pixel(x, y);
      if (!table.count(p)) table.emplace(p, m.CalculerPixel(p));
    }
  desktop::rules::TBitmap32 b = Picture();
  for (auto _ : state) {
    PasseTable(b, table);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kCote * kCote);
}
BENCHMARK(BM_TableDeCorrespondancePreparee)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
