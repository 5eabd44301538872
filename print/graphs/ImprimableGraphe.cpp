#include "print/graphs/ImprimableGraphe.h"

#include <typeinfo>

#include "core/CouleursTLS.h"

namespace print::graphs {

TImprimableGraphe::TImprimableGraphe(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASourcesGraphes)
    : TImprimable(ARapport), FSourcesGraphes(std::move(ASourcesGraphes)) {
  if (!FSourcesGraphes) FSourcesGraphes = std::make_unique<TSourcesGraphes>();
  SetOptions(TImprimableGraphe::CreerOptionsGraphe());
}

TImprimableGraphe::~TImprimableGraphe() = default;

std::unique_ptr<TOptionsImprimableGraphe> TImprimableGraphe::CreerOptionsGraphe() {
  return std::make_unique<TOptionsImprimableGraphe>();
}

TOptionsImprimableGraphe& TImprimableGraphe::OptionsGraphe() {
  return dynamic_cast<TOptionsImprimableGraphe&>(Options());
}

void TImprimableGraphe::AffecterPoliceGraphe(TBlocImpression& ABloc) {
  if (!ABloc.FCanvas) return;
  TFont& f = ABloc.FCanvas->Font;
  f.Name = Options().FPolice.FNom;
  f.Pitch = platform::TFontPitch::fpDefault;
  f.Height = -Options().FPolice.TailleSouhaiteeEnPixels();
  f.Color = platform::clBlack;
  f.Style = 0;
}

Integer TImprimableGraphe::TaillePoliceEnTeteGraphe() {
  return FRapport->Options().FPoliceEntete.TailleSouhaiteeEnPixels();
}

String TImprimableGraphe::NomPoliceEnTeteGraphe() { return FRapport->Options().FPoliceEntete.FNom; }

void TImprimableGraphe::PropagerPolice() {
  TOptionsImprimable& o = Options();
  o.FRenduTitre.FPolice.FNom = o.FPolice.FNom;
  o.FRenduTitre.FPolice.FTailleSouhaitee = o.FPolice.FTailleSouhaitee + 3;
  for (TPoliceImpression* p : {&o.FPoliceCommentaire, &FRapport->Options().FPoliceEntete,
                               &FRapport->Options().FPolicePied}) {
    p->FNom = o.FPolice.FNom;
    p->FTailleSouhaitee = o.FPolice.FTailleSouhaitee;
  }
}

void TImprimableGraphe::InitialiserImpression() {
  FSourcesGraphes->InitialiserParcours();
  const Integer nombre = FSourcesGraphes->RemplirSourcesGraphes(&OptionsGraphe());
  FNbGraphesSurPageCourante = OptionsGraphe().FNbGraphesMaxParPage;
  FRapport->InitProgression(static_cast<core::Cardinal>(std::max<Integer>(nombre, 0)));
}

void TImprimableGraphe::CalculerTailleBloc(bool, bool, TSize& ATaille, uint8_t& AFlags) {
  AFlags = kBlocSansAjustement;
  // The report keeps its distributor to itself: the stock one, which the
  // report uses unless told otherwise, cuts the page the same way.
  const TGrille g = TRepartiteurBloc().RepartirBlocs(std::max<Integer>(FNbGraphesSurPageCourante, 1),
                                                     FRapport->Options().FOrientation);
  ATaille = FRapport->DecoupageRegulierDeLaPage(g.nx, g.ny, Options().FGouttieresBlocs);
}

bool TImprimableGraphe::EstTermine() { return FSourcesGraphes->EstEpuise(); }

void TImprimableGraphe::AvancerBloc() { FSourcesGraphes->Avancer(); }

void TImprimableGraphe::ViderDonnees() {
  if (FSourcesGraphes) FSourcesGraphes->Vider();
  TImprimable::ViderDonnees();
}

bool TImprimableGraphe::ImprimerBloc(TBlocImpression& ABloc, bool) {
  ABloc.InitPositions();
  if (ABloc.FCanvas) {
    TRect fond = ABloc.FRect;
    fond.Right += 10;
    fond.Bottom += 10;
    TDessinImp::PeindreRect(*ABloc.FCanvas, fond, platform::clWhite);
    if (FRapport->Options().FDebugTrace) TTraceDebug::TraceZone(*ABloc.FCanvas, ABloc.FRect, platform::clRed, u"bloc");
  }
  AffecterPoliceGraphe(ABloc);
  FixerHauteurCelluleTexte(ABloc, 1);
  DessinerTitreGraphe(ABloc);
  const Integer reserve = HauteurReserveeGraphe(ABloc);
  if (reserve > 0) ABloc.FReserve += reserve;
  DessinerGraphe(ABloc);
  ApresDessinGraphe(ABloc);
  FSourcesGraphes->AjouterPageDeGrapheCourant(FRapport->NumeroDernierePage());
  FRapport->Progresser(1);
  return true;
}

void TImprimableGraphe::ImprimerEnTetePage(TBlocImpression& ABloc, TPoint& AOrigine, TSize& ATaille) {
  const std::vector<String> lignes = LignesEnTeteGraphe();
  if (lignes.empty() || !ABloc.FCanvas) return;
  TCanvas& c = *ABloc.FCanvas;
  const Integer taille = TaillePoliceEnTeteGraphe();
  ABloc.FHauteurCellule = taille + Options().FMargesTexte.PixelsDIndice(1) + Options().FMargesTexte.PixelsDIndice(3);
  {
    TFontSauvegarde garde(c.Font);
    c.Font.Name = NomPoliceEnTeteGraphe();
    c.Font.Height = -taille;
    c.Font.Pitch = platform::TFontPitch::fpDefault;
    c.Font.Style = platform::fsBold;
    c.Font.Color = platform::clBlack;
    for (size_t k = 0; k < lignes.size(); ++k)
      TDessinImp::EcrireTexte(c, ABloc.GetLignes(static_cast<Integer>(k), 1), lignes[k], 2, 2, true, u".");
  }
  ABloc.AvancerLigneRef(static_cast<Integer>(lignes.size()), false);
  ABloc.FHauteurCellule = Options().FRenduTitre.FMargeTitre.PixelsDIndice(1);
  ABloc.AvancerLigneRef(1, false);
  AOrigine.Y += ABloc.FPosLigneRef;
  ATaille.cy -= ABloc.FPosLigneRef;
}

TRect TImprimableGrapheRepartition::RectTitreGraphe(TBlocImpression& ABloc) { return ABloc.GetLignes(0, 1); }

void TImprimableGrapheRepartition::DessinerTitreGraphe(TBlocImpression& ABloc) {
  const auto* graphe = dynamic_cast<const TGrapheRepartition*>(FSourcesGraphes->GetObjetGrapheCourant());
  if (!OptionsGraphe().FAvecTitre || !graphe || graphe->FTitre.empty() || !ABloc.FCanvas) return;
  const TOptionsImprimable& o = Options();
  const TPoliceImpression& police = o.FRenduTitre.FPolice;
  TCanvas& c = *ABloc.FCanvas;
  ABloc.FHauteurCellule = police.TailleSouhaiteeEnPixels() + o.FMargesTexte.PixelsDIndice(1) +
                          o.FMargesTexte.PixelsDIndice(3);
  {
    TFontSauvegarde garde(c.Font);
    c.Font.Height = -police.TailleSouhaiteeEnPixels();
    c.Font.Pitch = platform::TFontPitch::fpDefault;
    c.Font.Style = o.FRenduTitre.FStylePolice;
    c.Font.Color = platform::clBlack;
    const TRect r = RectTitreGraphe(ABloc);
    if (FRapport->Options().FDebugTrace) TTraceDebug::TraceZone(c, r, platform::clLime, u"titre graphe");
    TDessinImp::EcrireTexteAjuste(c, r, graphe->FTitre, police.TailleMinEnPixels(), o.FRenduTitre.FAlignement, 2,
                                  true, u".");
  }
  ABloc.AvancerLigneRef(1, false);
  ABloc.FHauteurCellule = o.FRenduTitre.FMargeTitre.PixelsDIndice(1);
  ABloc.AvancerLigneRef(1, false);
}

void RemplirDegradeLuminance(TCanvas& ACanvas, const TRect& ARect, TColor ACouleurA, TColor ACouleurB) {
  if (ARect.Top == ARect.Bottom || ACouleurA == ACouleurB) return;
  const core::TypeTLS a = core::CouleurVersTLS(platform::CouleurRGB(ACouleurA));
  const core::TypeTLS b = core::CouleurVersTLS(platform::CouleurRGB(ACouleurB));
  const Integer h = ARect.Bottom - ARect.Top;
  const bool assombrir = a.Luminance > b.Luminance;
  const Integer teinte = assombrir ? b.Teinte : a.Teinte;
  const Integer saturation = assombrir ? b.Saturation : a.Saturation;
  Integer d = assombrir ? a.Luminance - b.Luminance : b.Luminance - a.Luminance;
  const Integer sens = assombrir ? -1 : 1;
  Integer l = a.Luminance;
  auto luminanceValide = [&] { return assombrir ? l > 0 : l <= b.Luminance; };
  const platform::TBrush pinceau = ACanvas.Brush;
  auto remplir = [&](const TRect& ABande) {
    ACanvas.Brush.Color = core::TLSVersCouleur(teinte, l, saturation);
    ACanvas.Brush.Style = platform::TBrushStyle::bsSolid;
    ACanvas.FillRect(ABande);
  };
  if (d < h) {
    if (d == 0) d = 1;
    const Integer bande = h / d;
    Integer reste = h % d;
    const Integer q = reste > 0 ? d / reste : 0;
    TRect r{ARect.Left, ARect.Top, ARect.Right, ARect.Top + bande};
    for (Integer k = 0; r.Bottom <= ARect.Bottom && luminanceValide(); ++k) {
      if (r.Bottom + bande > ARect.Bottom) r.Bottom = ARect.Bottom;
      remplir(r);
      l += sens;
      Integer suivante = bande;
      if (reste > 0 && q > 0 && k > q && k % q == 0) {
        ++suivante;
        --reste;
      }
      r.Top = r.Bottom;
      r.Bottom = r.Top + suivante;
    }
  } else {
    const Integer pas = d / h;
    Integer reste = d % h;
    const Integer q = reste > 0 ? h / reste : 0;
    TRect r{ARect.Left, ARect.Top, ARect.Right, ARect.Top + 1};
    for (Integer k = 0; r.Bottom <= ARect.Bottom && luminanceValide(); ++k) {
      remplir(r);
      l += sens * pas;
      if (reste > 0 && q > 0 && k > q && k % q == 0) {
        l += sens;
        --reste;
      }
      r.Top = r.Bottom;
      r.Bottom = r.Top + 1;
    }
  }
  ACanvas.Brush = pinceau;
}

}  // namespace print::graphs
