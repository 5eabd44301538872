#pragma once
// A target and a printable for the engine's tests and benchmark: pages of
// a given size in device pixels, each recorded with a trace of what was
// drawn; blocks of one size painted in turn with the given colours.
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "print/engine/Rapport.h"

namespace print::essai {

class TCibleRapportEssai : public TCibleRapport {
 public:
  // APortrait: the page's width and height in portrait; landscape swaps them.
  TCibleRapportEssai(TRapport& ARapport, TSize APortrait, Integer APpi = 600)
      : TCibleRapport(ARapport), FPortrait(APortrait), FPpi(APpi) {}
  std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCibleImage>(); }
  void TaillePapierPixels(TSize& ATaille) override {
    TaillePagePixels(ATaille);
    FRapport->FTaillePage = ATaille;
  }
  void TaillePagePixels(TSize& ATaille) override {
    ATaille = FRapport->Options().FOrientation == 0 ? FPortrait : TSize{FPortrait.cy, FPortrait.cx};
  }
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile, std::unique_ptr<TCanvas>& ACanvas) override {
    TSize t;
    TaillePagePixels(t);
    AMetafile = std::make_unique<TMetafile>(t.cx, t.cy, FPpi);
    ACanvas = AMetafile->CreerCanvas();
    if (FTracer) ACanvas->SetTrace(&FTraces.emplace_back());
  }
  bool Lancer() override {
    FRapport->GenererPages();
    return true;
  }
  // One trace per metafile made, in order (pages and repetition buffers).
  std::deque<platform::TTraceCanvas> FTraces;
  bool FTracer = true;

 private:
  TSize FPortrait;
  Integer FPpi;
};

class TImprimableBlocsEssai : public TImprimable {
 public:
  TImprimableBlocsEssai(TRapport& ARapport, Integer ANombre, TSize ATaille) : TImprimable(ARapport), FNombre(ANombre), FTaille(ATaille) {
    Options().FGouttieresBlocs = TGouttieres(0, 0, 0, 0);
  }
  bool ImprimerBloc(TBlocImpression& ABloc, bool) override {
    FRects.push_back(ABloc.FRect);
    if (FAvant) FAvant(ABloc, FIndice);
    const bool dessine = FIndice >= static_cast<Integer>(FDessine.size()) || FDessine[FIndice];
    // What was drawn fills the block: the row's bottom moves below it.
    if (dessine) ABloc.AvancerLigneRef(1, false);
    if (dessine && ABloc.FCanvas)
      TDessinImp::PeindreRect(*ABloc.FCanvas, ABloc.FRect,
                              FCouleurs.empty() ? platform::clBlue : FCouleurs[FIndice % FCouleurs.size()]);
    if (dessine && FApres) FApres(ABloc, FIndice);
    if (dessine && FReserverNumeros) {
      const Integer page = FRapport->NumeroDernierePage();
      if (FRapport->ReservationRectsNumeroPage().AjouterPage(page))
        FRapport->ReservationRectsNumeroPage().DernierRect(
            {ABloc.FRect.Left, ABloc.FRect.Top, ABloc.FRect.Left + ABloc.FRect.Width() / 2, ABloc.FRect.Top + 100});
    }
    return dessine;
  }
  void CalculerTailleBloc(bool, bool, TSize& ATaille, uint8_t& AFlags) override {
    ATaille = FTaille;
    AFlags = 0;
  }
  void AvancerBloc() override { ++FIndice; }
  bool EstTermine() override { return FIndice >= FNombre; }
  void InitialiserImpression() override {
    TImprimable::InitialiserImpression();
    FIndice = 0;
  }
  Integer NouveauDocument(Integer APage, String& ANom) override {
    ANom = FNomDocument ? FNomDocument(APage) : String();
    return 0;
  }

  Integer FNombre;
  TSize FTaille;
  Integer FIndice = 0;
  std::vector<bool> FDessine;  // blocks beyond it draw
  std::vector<platform::TColor> FCouleurs;
  std::vector<TRect> FRects;
  bool FReserverNumeros = false;
  std::function<String(Integer)> FNomDocument;
  std::function<void(TBlocImpression&, Integer)> FAvant;
  std::function<void(TBlocImpression&, Integer)> FApres;  // after the block's paint
};

}  // namespace print::essai
