// A 10-page report (24 painted, framed and labelled blocks a page, A4
// portrait at the simulated 600 ppi) laid out and written to a PDF file, its
// permissions applied (the document encrypted after cairo wrote it) or not.
// Both generate the pages and replay them into the file as the PDF target
// does; run one or the other with --benchmark_filter to time them apart.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/ContexteProcessus.h"
#include "platform/Pdf.h"
#include "platform/PdfEssai_test.h"
#include "print/engine/CiblesRapport.h"
#include "print/engine/DessinImp.h"
#include "print/engine/RapportEssai_test.h"

namespace {

namespace fs = std::filesystem;
using print::Integer;
using print::TDessinImp;

constexpr Integer kColonnes = 4, kRangs = 6, kPages = 10;
constexpr print::TSize kPage{4963, 7019};

void DessinerBloc(platform::TCanvas& C, const platform::TRect& R, Integer I) {
  TDessinImp::PeindreRect(C, R, TDessinImp::GetCouleurPalette(I));
  TDessinImp::EncadrerRect(C, R, print::TypeTraitsCellule{print::TypeTraitCellule::impTraitCadre});
  C.Font.Height = -R.Height() / 6;
  C.Font.Color = TDessinImp::CouleurTexteSurFond(TDessinImp::GetCouleurPalette(I));
  TDessinImp::EcrireTexte(C, R, u"Bloc " + print::String(1, static_cast<char16_t>(u'A' + I % 26)), 2, 2, true, u".");
}

void Ecrire(benchmark::State& state, bool APermissions) {
  platform::ContexteProcessusRestaure contexte;
  print::ContexteImpression().ImpressionSimulee = true;
  platform::essai::TDossierEssai d;
  size_t octets = 0;
  for (auto _ : state) {
    print::TRapport r;
    print::TOptionsRapport& o = r.Options();
    o.FOrientation = 0;
    o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = o.FAvecCopyright = o.FAvecPied = false;
    o.FMargesPage = print::TMarges(0, 0, 0, 0);
    o.FMargePiedPage = print::TMarges(0, 0, 0, 0);
    o.FPolicePied.FTailleSouhaitee = 0;
    print::TCibleRapportPDF cible(r);
    r.SetCibleRapport(&cible, print::TypeCibleRapport::impCiblePDF);
    auto& p = r.Creer<print::essai::TImprimableBlocsEssai>(kColonnes * kRangs * kPages,
                                                           print::TSize{kPage.cx / kColonnes, kPage.cy / kRangs});
    p.FApres = [](print::TBlocImpression& B, Integer I) { DessinerBloc(*B.FCanvas, B.FRect, I); };
    r.GenererPages();
    platform::TPDFQuorvel pdf;
    pdf.FChiffrer = APermissions;
    pdf.SetFileName(d.Chemin() / "Rapport.pdf");
    if (!pdf.BeginDoc().empty()) state.SkipWithError("not opened");
    for (Integer n = 1; n <= r.NumeroDernierePage(); ++n) {
      const platform::TMetafile& m = *r.PageMetafile(n);
      pdf.DrawMetafile(m, m.MMWidth() * 72.0 / 2540.0, m.MMHeight() * 72.0 / 2540.0);
    }
    if (!pdf.EndDoc().empty()) state.SkipWithError("not written");
    if (r.NumeroDernierePage() != kPages) state.SkipWithError("not ten pages");
    r.LibererPages();
    octets = fs::file_size(d.Chemin() / "Rapport.pdf");
  }
  state.counters["octets"] = static_cast<double>(octets);
}

void BM_DixPagesAvecPermissions(benchmark::State& state) { Ecrire(state, true); }
void BM_DixPagesSansPermissions(benchmark::State& state) { Ecrire(state, false); }
BENCHMARK(BM_DixPagesAvecPermissions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DixPagesSansPermissions)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
