// A one-page report of 24 blocks (a 6 x 4 grid, each block painted, framed
// and labelled) generated at the simulated 600 ppi and written as an
// 800 x 600 PNG, against the same primitives drawn straight on an 800 x 600
// image surface and encoded.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Canvas.h"
#include "platform/ContexteProcessus.h"
#include "platform/Png.h"
#include "print/engine/DessinImp.h"
#include "print/engine/RapportEssai_test.h"

namespace {

using print::Integer;
using print::TDessinImp;

constexpr Integer kColonnes = 6, kRangs = 4;

print::String Libelle(Integer I) { return u"Bloc " + print::String(1, static_cast<char16_t>(u'A' + I)); }

// The block's primitives, whatever the scale: fill, frame, centred label.
void DessinerBloc(platform::TCanvas& C, const platform::TRect& R, Integer I) {
  TDessinImp::PeindreRect(C, R, TDessinImp::GetCouleurPalette(I));
  TDessinImp::EncadrerRect(C, R, print::TypeTraitsCellule{print::TypeTraitCellule::impTraitCadre});
  C.Font.Height = -R.Height() / 4;
  C.Font.Color = TDessinImp::CouleurTexteSurFond(TDessinImp::GetCouleurPalette(I));
  TDessinImp::EcrireTexte(C, R, Libelle(I), 2, 2, true, u".");
}

void BM_RapportVingtQuatreBlocsEnPng(benchmark::State& state) {
  platform::ContexteProcessusRestaure contexte;
  print::ContexteImpression().ImpressionSimulee = true;
  const print::TSize page{5000, 3750};  // 800 x 600 at 96 ppi
  size_t octets = 0;
  for (auto _ : state) {
    print::TRapport r;
    print::TOptionsRapport& o = r.Options();
    o.FOrientation = 1;
    o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = o.FAvecCopyright = o.FAvecPied = false;
    o.FMargesPage = print::TMarges(0, 0, 0, 0);
    o.FMargePiedPage = print::TMarges(0, 0, 0, 0);
    o.FPolicePied.FTailleSouhaitee = 0;
    print::essai::TCibleRapportEssai cible(r, {page.cy, page.cx});
    cible.FTracer = false;
    r.SetCibleRapport(&cible, print::TypeCibleRapport::impCibleAucune);
    auto& p = r.Creer<print::essai::TImprimableBlocsEssai>(kColonnes * kRangs,
                                                           print::TSize{page.cx / kColonnes, page.cy / kRangs});
    p.FApres = [](print::TBlocImpression& B, Integer I) { DessinerBloc(*B.FCanvas, B.FRect, I); };
    r.GenererPages();
    r.ValiderGenerationPage();
    std::string png;
    r.AffecterPageDansStreamImage(1, png);
    octets = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_RapportVingtQuatreBlocsEnPng)->Unit(benchmark::kMillisecond);

void BM_SurfaceDirecteVingtQuatreBlocsEnPng(benchmark::State& state) {
  size_t octets = 0;
  for (auto _ : state) {
    platform::TImageCanvas c(800, 600);
    for (Integer i = 0; i < kColonnes * kRangs; ++i) {
      const Integer x = (i % kColonnes) * 800 / kColonnes, y = (i / kColonnes) * 600 / kRangs;
      DessinerBloc(c, {x, y, x + 800 / kColonnes, y + 600 / kRangs}, i);
    }
    platform::TKxPngImage png;
    png.Assign(c);
    const std::string octetsPng = png.SaveToBytes();
    octets = octetsPng.size();
    benchmark::DoNotOptimize(octetsPng.data());
  }
  state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_SurfaceDirecteVingtQuatreBlocsEnPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
