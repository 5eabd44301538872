// A 50-page report (24 painted, framed and labelled blocks a page, A4
// portrait at the simulated 600 ppi) exported to a PDF file through the PDF
// target, against the same primitives drawn straight on cairo's PDF surface
// through a canvas and written to a file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/Canvas.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/Pdf.h"
#include "platform/PdfEssai_test.h"
#include "print/engine/CiblesRapport.h"
#include "print/engine/DessinImp.h"
#include "print/engine/RapportEssai_test.h"

namespace {

namespace fs = std::filesystem;
using print::Integer;
using print::TDessinImp;

constexpr Integer kColonnes = 4, kRangs = 6, kPages = 50;
constexpr print::TSize kPage{4963, 7019};  // A4 at 600 ppi, as the PDF target lays it out

print::String Libelle(Integer I) { return u"Bloc " + print::String(1, static_cast<char16_t>(u'A' + I % 26)); }

void DessinerBloc(platform::TCanvas& C, const platform::TRect& R, Integer I) {
  TDessinImp::PeindreRect(C, R, TDessinImp::GetCouleurPalette(I));
  TDessinImp::EncadrerRect(C, R, print::TypeTraitsCellule{print::TypeTraitCellule::impTraitCadre});
  C.Font.Height = -R.Height() / 6;
  C.Font.Color = TDessinImp::CouleurTexteSurFond(TDessinImp::GetCouleurPalette(I));
  TDessinImp::EcrireTexte(C, R, Libelle(I), 2, 2, true, u".");
}

using Dossier = platform::essai::TDossierEssai;

void BM_RapportCinquantePagesEnPdf(benchmark::State& state) {
  platform::ContexteProcessusRestaure contexte;
  print::ContexteImpression().ImpressionSimulee = true;
  Dossier d;
  size_t octets = 0;
  for (auto _ : state) {
    print::TRapport r;
    print::TOptionsRapport& o = r.Options();
    o.FOrientation = 0;
    o.FNomDuJob = u"Rapport";
    o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = o.FAvecCopyright = o.FAvecPied = false;
    o.FMargesPage = print::TMarges(0, 0, 0, 0);
    o.FMargePiedPage = print::TMarges(0, 0, 0, 0);
    o.FPolicePied.FTailleSouhaitee = 0;
    print::TCibleRapportPDF cible(r);
    cible.OptionsPDF().FConfirmationRepertoire = false;
    cible.OptionsPDF().FRepertoire = platform::DepuisChemin(d.Chemin());
    r.SetCibleRapport(&cible, print::TypeCibleRapport::impCiblePDF);
    auto& p = r.Creer<print::essai::TImprimableBlocsEssai>(kColonnes * kRangs * kPages,
                                                           print::TSize{kPage.cx / kColonnes, kPage.cy / kRangs});
    p.FApres = [](print::TBlocImpression& B, Integer I) { DessinerBloc(*B.FCanvas, B.FRect, I); };
    if (!r.Lancer()) state.SkipWithError("not exported");
    octets = fs::file_size(d.Chemin() / "Rapport.pdf");
  }
  state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_RapportCinquantePagesEnPdf)->Unit(benchmark::kMillisecond);

void BM_SurfaceDirecteCinquantePagesEnPdf(benchmark::State& state) {
  Dossier d;
  size_t octets = 0;
  const double k = 72.0 / 600;
  for (auto _ : state) {
    platform::TPDFQuorvel pdf;
    pdf.SetFileName(d.Chemin() / "Direct.pdf");
    if (!pdf.BeginDoc().empty()) state.SkipWithError("not opened");
    for (Integer page = 0; page < kPages; ++page) {
      platform::TCanvas& c = pdf.NouvellePageCanvas(kPage.cx * k, kPage.cy * k, 600);
      for (Integer i = 0; i < kColonnes * kRangs; ++i) {
        const Integer l = kPage.cx / kColonnes, h = kPage.cy / kRangs;
        const Integer x = (i % kColonnes) * l, y = (i / kColonnes) * h;
        DessinerBloc(c, {x, y, x + l, y + h}, page * kColonnes * kRangs + i);
      }
    }
    if (!pdf.EndDoc().empty()) state.SkipWithError("not written");
    octets = fs::file_size(d.Chemin() / "Direct.pdf");
  }
  state.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_SurfaceDirecteCinquantePagesEnPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
