#include "print/engine/Rapport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/InformationApplication.h"
#include "model/params/Proprietes.h"
#include "platform/Horloge.h"
#include "platform/Png.h"

namespace print {

namespace {

String Nombre(Integer N) {
  const std::string s = std::to_string(N);
  return String(s.begin(), s.end());
}

String DeuxChiffres(int N) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", N);
  return String(b, b + 2);
}

// "dd/mm/yyyy hh:mm" of the injected clock.
String DateHeureEntete() {
  const double maintenant = platform::HorlogeCourante().Maintenant();
  int a, m, j, h, mi, s, ms;
  platform::DecoderDate(maintenant, a, m, j);
  platform::DecoderHeure(maintenant, h, mi, s, ms);
  return DeuxChiffres(j) + u"/" + DeuxChiffres(m) + u"/" + Nombre(a) + u" " + DeuxChiffres(h) + u":" +
         DeuxChiffres(mi);
}

Integer AnneeCourante() {
  int a, m, j;
  platform::DecoderDate(platform::HorlogeCourante().Maintenant(), a, m, j);
  return a;
}

const TGouttieres kSansGouttieres{0, 0, 0, 0};

}  // namespace

String NoticeFabricant() { return String(u"\u00A9 ") + app::kNomProduit; }

// ---------------------------------------------------------------- TImprimable

TImprimable::TImprimable(TRapport& ARapport) : FRapport(&ARapport) { FRapport->AjouterImprimable(this); }

TImprimable::~TImprimable() {
  ViderDonnees();
  FRapport->RetirerImprimable(this);
}

Integer TImprimable::HauteurMinimaleBloc(TBlocImpression&) { return 0; }
void TImprimable::ImprimerRenvois(TBlocImpression&, bool) {}

void TImprimable::CalculerTailleBloc(bool, bool, TSize& ATaille, uint8_t& AFlags) {
  AFlags = kBlocSansAjustement;
  ATaille = FRapport->DecoupageRegulierDeLaPage(1, 1, Options().FGouttieresBlocs);
}

void TImprimable::InitialiserImpression() {
  FRapport->InitProgression(0);
  ViderDonnees();
}

bool TImprimable::RenvoisAImprimer() {
  if (!AvecRenvois() || Options().FRenvoisSontDelegues) return false;
  using enum TypeGestionRenvoisImp;
  const TypeGestionRenvoisImp g = Options().FGestionRenvois;
  if (g == impRenvoisSousBloc || g == impRenvoisApresPage) return true;
  return EstTermine() && g != impRenvoisAucun;
}

void TImprimable::ImprimerEnTetePage(TBlocImpression&, TPoint&, TSize&) {}

void TImprimable::LireOptions(const TProprietes& AProps) {
  Options().LireProps(*std::get<TProprietes*>(AProps.GetAvecException(u"OptionsImprimable").Contenu));
}

void TImprimable::EcrireOptions(TProprietes& AProps) {
  AProps.Ajouter(u"OptionsImprimable", std::make_unique<TProprietes>());
  Options().EcrireProps(*AProps.Get(u"OptionsImprimable", static_cast<TProprietes*>(nullptr)));
}

Integer TImprimable::NouveauDocument(Integer, String& ANom) {
  ANom.clear();
  return 0;
}

Integer TImprimable::GetOrientationCourante() { return FRapport->SauvegardeOrientation(); }

TOptionsImprimable& TImprimable::Options() {
  if (!FOptions) FOptions = std::make_unique<TOptionsImprimable>();
  return *FOptions;
}

void TImprimable::SetOptions(std::unique_ptr<TOptionsImprimable> AOptions) {
  if (AOptions.get() != FOptions.get()) FOptions = std::move(AOptions);
}

bool TImprimable::GetEstFormatA4() const { return FRapport->EstFormatA4(); }

bool TImprimable::ResteAImprimer() { return !EstTermine() || (AvecRenvois() && !Options().FRenvoisSontDelegues); }

void TImprimable::AffecterPoliceParDefaut(TBlocImpression& ABloc) {
  if (!ABloc.FCanvas) return;
  TFont& f = ABloc.FCanvas->Font;
  f.Name = Options().FPolice.FNom;
  f.Height = -Options().FPolice.TailleSouhaiteeEnPixels();
  f.Style = 0;
  f.Color = platform::clBlack;
}

void TImprimable::FixerHauteurCelluleTexte(TBlocImpression& ABloc, double AFacteur) {
  const TMarges& m = Options().FMargesTexte;
  const Integer police = ABloc.FCanvas ? std::abs(ABloc.FCanvas->Font.Height) : 0;
  ABloc.FHauteurCellule = static_cast<Integer>(
      std::floor(std::max(AFacteur, 1.0) * (m.PixelsDIndice(1) + police + m.PixelsDIndice(3)) + 0.5));
}

TRect TImprimable::RectReduitDesMarges(const TRect& ARect, bool AHorizontalement, bool AVerticalement) {
  const TMarges& m = Options().FMargesTexte;
  TRect r = ARect;
  if (AHorizontalement) {
    r.Right -= m.PixelsDIndice(2);
    r.Left += m.PixelsDIndice(0);
    r.Right = std::max(r.Right, r.Left);
  }
  if (AVerticalement) {
    r.Top += m.PixelsDIndice(1);
    r.Bottom -= m.PixelsDIndice(3);
    r.Bottom = std::max(r.Bottom, r.Top);
  }
  return r;
}

void TImprimable::ReduireDesMarges(TRect& ARect) { ARect = RectReduitDesMarges(ARect, true, true); }

Integer TImprimable::CalculerTaillePoliceAvecMarges(TCanvas& C, const TRect& R, const String& ATexte) {
  return TDessinImp::CalculerTaillePolice(C, RectReduitDesMarges(R, true, true), ATexte);
}

void TImprimable::EcrireTexteAjusteAvecMarges(TCanvas& C, const TRect& R, const String& ATexte, Integer ATailleMin,
                                              Integer AHorizontal, Integer AVertical, bool ACouper,
                                              const String& AMarqueur) {
  const TRect r = RectReduitDesMarges(R, true, true);
  if (r.Vide()) return;
  TDessinImp::EcrireTexteAjuste(C, r, ATexte, ATailleMin == 0 ? Options().FPolice.TailleMinEnPixels() : ATailleMin,
                                AHorizontal, AVertical, ACouper, AMarqueur);
}

void TImprimable::EcrireTexteVerticalAjusteAvecMarges(TCanvas& C, const TRect& R, const String& ATexte,
                                                      Integer ATailleMin, Integer AHorizontal, Integer AVertical,
                                                      bool ACouper, const String& AMarqueur) {
  const TRect r = RectReduitDesMarges(R, true, true);
  if (r.Vide()) return;
  TDessinImp::EcrireTexteVerticalAjuste(C, r, ATexte,
                                        ATailleMin == 0 ? Options().FPolice.TailleMinEnPixels() : ATailleMin,
                                        AHorizontal, AVertical, ACouper, AMarqueur);
}

void TImprimable::EcrireTexteAvecMarges(TCanvas& C, const TRect& R, const String& ATexte, Integer AHorizontal,
                                        Integer AVertical, bool ACouper, const String& AMarqueur) {
  const TRect r = RectReduitDesMarges(R, true, true);
  if (r.Vide()) return;
  TDessinImp::EcrireTexte(C, r, ATexte, AHorizontal, AVertical, ACouper, AMarqueur);
}

// -------------------------------------------------------------- TCibleRapport

TOptionsCible& TCibleRapport::Options() {
  if (!FOptions) FOptions = CreerOptions();
  return *FOptions;
}

void TCibleRapport::EnregistrerPageDocument(Integer APage) {
  String nom;
  if (TImprimable* p = FRapport->ImprimableCourant()) (void)p->NouveauDocument(APage, nom);
  (void)FListeDocuments.AjouterPage(nom, APage, FRapport->Options().FOrientation);
}

std::unique_ptr<TConvertisseurUnitesImp> TCibleRapport::CreerConvertisseur() {
  return std::make_unique<TConvertisseurUnitesImp>();
}

void TCibleRapport::LancerApercu() { FRapport->GenererPages(); }
void TCibleRapport::LibererApercu() { FRapport->LibererPages(); }

TPeripherique TCibleRapport::Peripherique() const {
  const Integer p = ContexteImpression().ImpressionSimulee ? TConvertisseurUnitesImp::PixelsPerInchSimule()
                                                           : TConvertisseurUnitesImp::PixelsPerInchScreen();
  return {p, p};
}

// ------------------------------------------------------------------- TRapport

struct TRapport::TEtatPasses {
  bool ImprimeQuelqueChose = false;
  bool PageJusteSupprimee = false;
  bool ModeRenvois = false;
  bool EnHautDePage = true;
  bool DernierBlocDessine = true;
  TBlocImpression* Bloc = nullptr;
};

TRapport::TRapport()
    : FRepartiteurBloc(std::make_unique<TRepartiteurBloc>()), FOptions(std::make_unique<TOptionsRapport>()) {
  FSauvegardeOrientation = FOptions->FOrientation;
}

TRapport::~TRapport() {
  // Each printable unregisters itself while it goes.
  auto possedes = std::move(FImprimablesPossedes);
  possedes.clear();
  FListeCanevasPages.clear();
  FListePages.clear();
  ContexteImpression().ConvertisseurCourant.reset();
  FCanvasTampon.reset();
  FMetafileTampon.reset();
}

void TRapport::SetOptions(std::unique_ptr<TOptionsRapport> AOptions) {
  if (AOptions && AOptions.get() != FOptions.get()) FOptions = std::move(AOptions);
}

void TRapport::AjouterImprimable(TImprimable* AImprimable) {
  if (AImprimable && std::find(FImprimables.begin(), FImprimables.end(), AImprimable) == FImprimables.end())
    FImprimables.push_back(AImprimable);
}

void TRapport::RetirerImprimable(TImprimable* AImprimable) {
  std::erase(FImprimables, AImprimable);
  if (FImprimableCourant == AImprimable) FImprimableCourant = nullptr;
}

TImprimable* TRapport::GetImprimable(Integer AIndice) const {
  return AIndice >= 0 && AIndice < NombreImprimables() ? FImprimables[AIndice] : nullptr;
}

TMetafile* TRapport::PageMetafile(Integer N) const {
  return N >= 1 && N <= NumeroDernierePage() ? FListePages[N - 1].get() : nullptr;
}

TCanvas* TRapport::CanevasDePage(Integer N) const {
  return N >= 1 && N <= static_cast<Integer>(FListeCanevasPages.size()) ? FListeCanevasPages[N - 1].get() : nullptr;
}

TCanvas* TRapport::CanvasCourant() const {
  if (FCanvasTampon) return FCanvasTampon.get();
  return FListeCanevasPages.empty() ? nullptr : FListeCanevasPages.back().get();
}

TBlocImpression* TRapport::GetBloc(const TGouttieres& AGouttieres, TSize ATaille, bool AForcerAGauche) {
  if (FBlocEstReserve) throw EExceptionImpression(TexteBlocVerrouille());
  if (ATaille.cx < 0 || ATaille.cy < 0) return nullptr;
  FAnciennePosBlocLibre = FPosBlocLibre;
  FAnciennePosLigneLibreY = FPosLigneLibreY;
  const Integer gh = AGouttieres.PixelsDIndice(0), gv = AGouttieres.PixelsDIndice(1);
  const Integer droite = FOriginePage.X + FTaillePage.cx, bas = FOriginePage.Y + FTaillePage.cy;
  TRect r;
  r.Left = FPosBlocLibre.X + (FPosBlocLibre.X > FOriginePage.X ? gh : 0);
  r.Top = FPosBlocLibre.Y + (FPosBlocLibre.Y > FOriginePage.Y ? gv : 0);
  r.Right = r.Left + ATaille.cx;
  r.Bottom = r.Top + ATaille.cy;
  if (AForcerAGauche || r.Right > droite || r.Bottom > bas) {
    r.Left = FOriginePage.X;
    r.Top = FPosLigneLibreY + (FPosLigneLibreY > FOriginePage.Y ? gv : 0);
    r.Right = r.Left + ATaille.cx;
    r.Bottom = r.Top + ATaille.cy;
    if (r.Right > droite || r.Bottom > bas) {
      FAnciennePosLigneLibreY = -1;
      return nullptr;
    }
    FPosBlocLibre = {r.Right, FPosLigneLibreY};
    FPosLigneLibreY = r.Bottom;
  } else {
    FPosBlocLibre.X = r.Right;
    FPosLigneLibreY = std::max(FPosLigneLibreY, r.Bottom);
  }
  TCanvas* c = CanvasCourant();
  if (c) c->RemoveClip();
  FBloc.Reset(c, r);
  FBlocEstReserve = true;
  return &FBloc;
}

void TRapport::ReleaseBloc(TBlocImpression*& ABloc, bool ALaisseBlanc) {
  if (!ABloc) return;
  FBlocEstReserve = false;
  if (ALaisseBlanc && FAnciennePosLigneLibreY != -1) {
    FPosBlocLibre = FAnciennePosBlocLibre;
    FPosLigneLibreY = FAnciennePosLigneLibreY;
  } else {
    FAnciennePosLigneLibreY = -1;
  }
  ABloc = nullptr;
}

void TRapport::AppliquerBlocAdaptatif(const TBlocImpression& ABloc) { FPosLigneLibreY = ABloc.PremierPixelYLibre(); }

TSize TRapport::TailleLibrePage() const {
  return {FTaillePage.cx, FOriginePage.Y + FTaillePage.cy - FPosLigneLibreY};
}

void TRapport::ReinitialiserPositionsLibres() {
  FPosBlocLibre = FOriginePage;
  FPosLigneLibreY = FOriginePage.Y;
  FAnciennePosLigneLibreY = -1;
}

void TRapport::ConfigurerCible() {
  if (FCibleCourante) FCibleCourante->ConfigurerCible();
  const Integer petit = std::min(FTaillePapier.cx, FTaillePapier.cy), grand = std::max(FTaillePapier.cx, FTaillePapier.cy);
  FTaillePapier = FOptions->FOrientation == 0 ? TSize{petit, grand} : TSize{grand, petit};
}

void TRapport::GenererPages() {
  if (!FCibleCourante) throw EExceptionImpression(u"Aucune cible d'impression");
  FCibleCourante->ConfigurerCible();
  auto& courant = ContexteImpression().ConvertisseurCourant;
  courant = FCibleCourante->CreerConvertisseur();
  if (!ContexteImpression().ImpressionSimulee) FPrinterHandle = FCibleCourante->Peripherique();
  FGenerationEnCours = true;
  try {
    ProduirePages(false);
    FGenerationEnCours = false;
  } catch (...) {
    FGenerationEnCours = false;
    LibererPages();
    ContexteImpression().ConvertisseurCourant.reset();
    throw;
  }
}

void TRapport::ProduirePages(bool APremierePageSeulement) {
  FReservationRectsNumeroPage.Vider();
  FSauvegardeOrientation = FOptions->FOrientation;
  struct TRemiseOrientation {
    TRapport& R;
    ~TRemiseOrientation() { R.FOptions->FOrientation = R.FSauvegardeOrientation; }
  } remise{*this};
  if (APremierePageSeulement) {
    NouvellePage(true);
    InitialiserGeometriePage();
    FImprimableCourant = GetImprimable(0);
    CommencerPage();
    FImprimableCourant = nullptr;
    return;
  }
  TEtatPasses etat;
  if (FSourcesImprimable.empty()) {
    ImprimerSource(nullptr, etat);
  } else {
    for (const auto& source : FSourcesImprimable) {
      try {
        ImprimerSource(source.get(), etat);
      } catch (const EAbortImpressionSource&) {
        // What the source already drew stays; the next source goes on.
        if (etat.Bloc) ReleaseBloc(etat.Bloc, false);
      }
    }
  }
  if (etat.Bloc) ReleaseBloc(etat.Bloc, false);
  if (!etat.ImprimeQuelqueChose) throw EExceptionImpressionAucuneDonnee();
  if (!FListePages.empty() && !etat.PageJusteSupprimee && (etat.DernierBlocDessine || !etat.EnHautDePage))
    TerminerPage();
  ImprimerNumerosPages();
  FReservationRectsNumeroPage.Vider();
}

TBlocImpression* TRapport::ObtenirBloc(TImprimable& P, TSize& ATaille, uint8_t& AFlags, TEtatPasses& E,
                                       bool ANouvellePage) {
  if (ANouvellePage) {
    if (E.Bloc) ReleaseBloc(E.Bloc, false);
    NouvellePage(false);
    E.EnHautDePage = true;
    E.ModeRenvois = P.RenvoisAImprimer();
  }
  P.CalculerTailleBloc(E.EnHautDePage, E.ModeRenvois, ATaille, AFlags);
  return GetBloc(P.Options().FGouttieresBlocs, ATaille, AFlags & kBlocNouvelleLigne);
}

void TRapport::ImprimerSource(TSourceImprimable* ASource, TEtatPasses& E) {
  for (Integer i = 0; i < NombreImprimables(); ++i) {
    TImprimable& p = *FImprimables[i];
    if (!FListePages.empty() && !E.PageJusteSupprimee) TerminerPage();
    FImprimableCourant = &p;
    p.SetSourceImprimable(ASource);
    struct TFinSource {
      TImprimable& P;
      ~TFinSource() { P.TerminerSource(); }
    } fin{p};
    p.InitialiserImpression();
    if (FListePages.empty()) {
      NouvellePage(true);
      InitialiserGeometriePage();
      CommencerPage();
    } else if (!ASource || (ASource->FSautPageForcer && i == 0) ||
               (!E.EnHautDePage && p.GetOrientationCourante() != FOptions->FOrientation)) {
      if (E.Bloc) ReleaseBloc(E.Bloc, false);
      E.DernierBlocDessine = false;
      E.EnHautDePage = true;
      E.ModeRenvois = false;
      NouvellePage(true);
    }
    while (p.ResteAImprimer()) {
      TSize taille;
      uint8_t flags = 0;
      p.CalculerTailleBloc(E.EnHautDePage, E.ModeRenvois, taille, flags);
      if ((flags & kBlocSauter) && !E.ModeRenvois && !p.EstTermine()) {
        E.DernierBlocDessine = false;
        p.AvancerBloc();
        continue;
      }
      const TGouttieres& gouttieres = p.Options().FGouttieresBlocs;
      E.Bloc = GetBloc(gouttieres, taille, flags & kBlocNouvelleLigne);
      if (p.EstTermine() && E.EnHautDePage && p.RenvoisAImprimer()) {
        ReleaseBloc(E.Bloc, true);
        E.ModeRenvois = true;
        E.Bloc = ObtenirBloc(p, taille, flags, E, false);
      } else if (!E.EnHautDePage && (!E.Bloc || (flags & kBlocNouvellePage))) {
        E.Bloc = ObtenirBloc(p, taille, flags, E, true);
      }
      if (!E.Bloc) {
        taille = DecoupageRegulierDeLaPage(1, 1, gouttieres);
        if (taille.cx > 0 && taille.cy > 0) E.Bloc = GetBloc(gouttieres, taille, flags & kBlocNouvelleLigne);
      }
      if (!E.Bloc)
        throw EExceptionImpressionImpossibleEspace(u"Le contenu de la page (" + Nombre(FTaillePage.cx) + u" x " +
                                                   Nombre(FTaillePage.cy) + u" pixels) ne re\u00E7oit aucun bloc.");
      if (E.Bloc->FCanvas) E.Bloc->FCanvas->Font.Name = p.Options().FPolice.FNom;
      if (flags == kBlocControleHauteur && !E.EnHautDePage && p.HauteurMinimaleBloc(*E.Bloc) > taille.cy) {
        E.Bloc = ObtenirBloc(p, taille, flags, E, true);
        if (!E.Bloc) {
          taille = DecoupageRegulierDeLaPage(1, 1, gouttieres);
          E.Bloc = GetBloc(gouttieres, taille, flags & kBlocNouvelleLigne);
        }
        if (!E.Bloc) throw EExceptionImpressionImpossibleEspace(String());
      }
      if (E.ModeRenvois) {
        p.ImprimerRenvois(*E.Bloc, !p.Options().FEstRenvoisParBloc);
        E.DernierBlocDessine = true;
      } else if (p.EstTermine()) {
        E.DernierBlocDessine = true;
      } else {
        try {
          E.DernierBlocDessine = p.ImprimerBloc(*E.Bloc, E.EnHautDePage);
        } catch (const EExceptionImpressionErreur&) {
          E.DernierBlocDessine = false;
        }
        p.AvancerBloc();
      }
      if (E.Bloc) {
        if (E.DernierBlocDessine) {
          E.ImprimeQuelqueChose = true;
          E.EnHautDePage = false;
          if (!(flags & kBlocSansAjustement)) AppliquerBlocAdaptatif(*E.Bloc);
          ReleaseBloc(E.Bloc, false);
        } else {
          ReleaseBloc(E.Bloc, true);
        }
      }
    }
    if (!E.DernierBlocDessine && E.EnHautDePage) {
      SupprimerDernierePage();
      if (E.Bloc) ReleaseBloc(E.Bloc, false);
      E.PageJusteSupprimee = true;
      E.DernierBlocDessine = true;
      E.EnHautDePage = false;
    } else {
      E.PageJusteSupprimee = false;
    }
  }
}

void TRapport::SupprimerDernierePage() {
  if (FListePages.empty()) return;
  FListeCanevasPages.resize(std::min(FListeCanevasPages.size(), FListePages.size() - 1));
  FListePages.pop_back();
  FCanvasTampon.reset();
  FMetafileTampon.reset();
}

void TRapport::NouvellePage(bool APremierePage) {
  if (!FListePages.empty() && !APremierePage) TerminerPage();
  bool change = false;
  if (FImprimableCourant) {
    const Integer o = FImprimableCourant->GetOrientationCourante();
    change = o != FOptions->FOrientation;
    FOptions->FOrientation = o;
    FCibleCourante->OrienterCible(o);
  }
  std::unique_ptr<TMetafile> metafile;
  std::unique_ptr<TCanvas> canvas;
  FCibleCourante->CreerMetafileEtCanvas(metafile, canvas);
  if (!metafile || !canvas) throw EExceptionImpression(u"La cible ne donne pas de page");
  FListePages.push_back(std::move(metafile));
  FListeCanevasPages.push_back(std::move(canvas));
  if (change) InitialiserGeometriePage();
  if (FListePages.size() > 1) CommencerPage();
}

void TRapport::InitialiserGeometriePage() {
  const TConvertisseurUnitesImp& conv = ConvertisseurCourant();
  TOptionsRapport& o = *FOptions;
  o.FTaillesEnteteEtPied.AffecterPixelsDIndice(1, o.EnTetePagePresente() ? o.FPoliceEntete.TailleSouhaiteeEnPixels() : 0);
  o.FTaillesEnteteEtPied.AffecterPixelsDIndice(3, o.FPolicePied.TailleSouhaiteeEnPixels());
  const Integer hauteurEntete = o.FTaillesEnteteEtPied.PixelsDIndice(1);
  TSize papier;
  FCibleCourante->TaillePapierPixels(papier);
  FTaillePapier = {static_cast<Integer>(std::floor(conv.PixelsEnMillimetresX(papier.cx))),
                   static_cast<Integer>(std::floor(conv.PixelsEnMillimetresY(papier.cy)))};
  const TGrille g = FRepartiteurBloc->RepartirBlocs(o.FNbRepetitionsPourMassicotage, o.FOrientation);
  const TSize cellule{papier.cx / g.nx, papier.cy / g.ny};
  const Integer mg = o.FMargesPage.PixelsDIndice(0) / g.nx, mh = o.FMargesPage.PixelsDIndice(1) / g.ny;
  const Integer md = o.FMargesPage.PixelsDIndice(2) / g.nx, mb = o.FMargesPage.PixelsDIndice(3) / g.ny;
  const TMarges& ni = FCibleCourante->Options().FMargesNonImprimable;
  const Integer ng = ni.PixelsDIndice(0), nh = ni.PixelsDIndice(1), nd = ni.PixelsDIndice(2), nb = ni.PixelsDIndice(3);
  Integer largeur = cellule.cx - std::max(md, nd), hauteur = cellule.cy - std::max(mb, nb);
  const Integer ox = std::max(0, mg - ng), oy = std::max(0, mh - nh);
  largeur -= ng + ox;
  hauteur -= nh + oy;
  FTaillePage = {std::min(FTaillePage.cx, largeur), std::min(FTaillePage.cy, hauteur)};
  FCanvasTampon.reset();
  FMetafileTampon.reset();
  TCanvas* c = CanvasCourant();
  const Integer min = o.FPolicePied.TailleMinEnPixels();
  if (c) c->Font.Height = -(min < 1 ? conv.PicasEnPixelsY(1) : min);
  const Integer notice = o.FAvecCopyright && c ? c->TextHeight(NoticeFabricant()) : 0;
  const Integer lignesPied = o.FAvecPied ? static_cast<Integer>(o.FPied.size()) : 0;
  FHauteurReelPiedPage = std::max(o.FMargePiedPage.PixelsDIndice(1) +
                                      o.FPolicePied.TailleSouhaiteeEnPixels() * lignesPied + notice,
                                  o.FTaillesEnteteEtPied.PixelsDIndice(3));
  FOriginePage = {ox, oy + hauteurEntete};
  FTaillePage.cy -= hauteurEntete + FHauteurReelPiedPage;
  FOriginePourNouvellePage = FOriginePage;
  FTaillePourNouvellePage = FTaillePage;
  ReinitialiserPositionsLibres();
}

void TRapport::CommencerPage() {
  if (FOptions->FNbRepetitionsPourMassicotage > 1) FCibleCourante->CreerMetafileEtCanvas(FMetafileTampon, FCanvasTampon);
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  ReinitialiserPositionsLibres();
  if (!FImprimableCourant) return;
  FBloc.Reset(CanvasCourant(), {FOriginePage.X, FOriginePage.Y, FOriginePage.X + FTaillePage.cx,
                                FOriginePage.Y + FTaillePage.cy});
  FBlocEstReserve = true;
  TBlocImpression* bloc = &FBloc;
  struct TLiberation {
    TRapport& R;
    TBlocImpression*& B;
    ~TLiberation() { R.ReleaseBloc(B, false); }
  } liberation{*this, bloc};
  FImprimableCourant->ImprimerEnTetePage(FBloc, FOriginePage, FTaillePage);
  ReinitialiserPositionsLibres();
}

void TRapport::TerminerPage() {
  TOptionsRapport& o = *FOptions;
  FCibleCourante->EnregistrerPageDocument(NumeroDernierePage());
  TCanvas* pc = CanvasCourant();
  if (!pc) return;
  EcrireCadrePage(*pc);
  // After the font guard has put the font back: carrying the stamped page
  // over frees the canvas it guarded.
  ReporterPageTampon();
}

void TRapport::EcrireCadrePage(TCanvas& c) {
  TOptionsRapport& o = *FOptions;
  TFontSauvegarde garde(c.Font);
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  const TConvertisseurUnitesImp& conv = ConvertisseurCourant();
  if (o.EnTetePagePresente()) {
    if (!o.FPoliceEntete.FNom.empty()) c.Font.Name = o.FPoliceEntete.FNom;
    if (o.FPoliceEntete.FTailleSouhaitee > 0) c.Font.Height = -o.FPoliceEntete.TailleSouhaiteeEnPixels();
    std::vector<String> parties;
    if (o.FAvecDate) parties.push_back(DateHeureEntete());
    if (o.FAvecPage) {
      const TListeDocuments& docs = FCibleCourante->ListeDocuments();
      const Integer n = FCibleCourante->Options().FUnDocumentParRessource ? docs.NombrePagesDocumentCourant()
                                                                          : docs.DocumentUnique().NombrePages();
      parties.push_back(TextePage() + u" " + Nombre(n));
    }
    if (o.FAvecBase) parties.push_back(o.FNomBase);
    String droite;
    for (const String& p : parties) {
      if (p.empty()) continue;
      if (!droite.empty()) droite += u" - ";
      droite += p;
    }
    const String gauche = o.FAvecEtablissement ? o.FEnteteGauche : String();
    const Integer h = o.FTaillesEnteteEtPied.PixelsDIndice(1);
    const TRect r{FOriginePage.X, FOriginePage.Y - h, FOriginePage.X + FTaillePage.cx, FOriginePage.Y};
    if (o.FDebugTrace) TTraceDebug::TraceZone(c, r, platform::clBlue, u"debug entete");
    TDessinImp::EcrireTextesDroiteEtGaucheAjustes(c, r, droite, gauche, o.FPoliceEntete.TailleMinEnPixels(), 0);
  }
  Integer bas = FOriginePage.Y + FTaillePage.cy + FHauteurReelPiedPage;
  c.Font.Name = o.FPolicePied.FNom;
  c.Font.Height = -conv.PicasEnPixelsY(std::max<Integer>(1, o.FPolicePied.FTailleMin));
  c.Font.Color = platform::clBlack;
  c.Font.Style = 0;
  const Integer gauche = FOriginePage.X, droite = FOriginePage.X + FTaillePage.cx;
  if (o.FAvecCopyright) {
    const String notice = NoticeFabricant() + u" " + Nombre(AnneeCourante());
    const Integer h = c.TextHeight(notice);
    TDessinImp::EcrireTexte(c, {gauche, bas - h, droite, bas}, notice, 1, 0);
    if (o.FDebugTrace)
      TTraceDebug::TraceZone(c, {gauche, FOriginePage.Y + FTaillePage.cy + o.FMargePiedPage.PixelsDIndice(1), droite, bas},
                             platform::clLime, String());
    bas -= h;
  }
  if (o.FAvecPied && !o.FPied.empty()) {
    const Integer hc = o.FPolicePied.TailleSouhaiteeEnPixels();
    c.Font.Height = -hc;
    const Integer n = static_cast<Integer>(o.FPied.size());
    for (Integer i = 0; i < n; ++i)
      TDessinImp::EcrireTexte(c, {gauche, bas - hc * (n - i), droite, bas - hc * (n - i - 1)}, o.FPied[i], 0, 2, true,
                              u".");
  }
}

void TRapport::ReporterPageTampon() {
  if (!FMetafileTampon) return;
  TSize taille;
  FCibleCourante->TaillePagePixels(taille);
  const TGrille g = FRepartiteurBloc->RepartirBlocs(FOptions->FNbRepetitionsPourMassicotage, FOptions->FOrientation);
  const TSize cellule{taille.cx / g.nx, taille.cy / g.ny};
  FTaillePage = taille;
  FOriginePage = {0, 0};
  ReinitialiserPositionsLibres();
  FCanvasTampon.reset();
  const std::unique_ptr<TMetafile> tampon = std::move(FMetafileTampon);
  if (cellule.cx <= 0 || cellule.cy <= 0) return;
  while (TBlocImpression* bloc = GetBloc(kSansGouttieres, cellule, false)) {
    if (TCanvas* c = CanvasCourant()) c->Draw(bloc->FRect.Left, bloc->FRect.Top, *tampon);
    ReleaseBloc(bloc, false);
  }
}

void TRapport::ImprimerNumerosPages() {
  const TReservationRectsNumeroPage& res = FReservationRectsNumeroPage;
  if (res.NombreElements() == 0 || !FCibleCourante) return;
  TListeDocuments& docs = FCibleCourante->ListeDocuments();
  for (Integer k = 0; k < docs.Count(); ++k) {
    const std::vector<Integer> pages = docs.DocumentParIndice(k)->Pages();
    const Integer n = static_cast<Integer>(pages.size());
    for (Integer j = 1; j <= n; ++j) {
      const Integer d = pages[j - 1];
      const TRect r = res.RectDePage(d);
      TCanvas* c = CanevasDePage(d);
      if (!(res.FAvecPageDeDocumentUnique || n > 1) || !c || r.Vide()) continue;
      TFontSauvegarde garde(c->Font);
      c->Font.Name = res.FPolice.FNom;
      c->Font.Height = -res.FPolice.TailleSouhaiteeEnPixels();
      c->Font.Style = res.FStyle;
      if (FOptions->FDebugTrace) TTraceDebug::TraceZone(*c, r, platform::clGreen, u"debug no page");
      String t = res.FAvecPageTotale ? Nombre(j) + u"/" + Nombre(n) : Nombre(j);
      if (res.FLibellePage) t = TReservationRectsNumeroPage::StrPage() + u" " + t;
      TDessinImp::EcrireTexteAjuste(*c, r, t, 1, res.FAlignement, 2, false);
    }
  }
}

void TRapport::ValiderGenerationPage() { FListeCanevasPages.clear(); }

void TRapport::LibererPages() {
  FListeCanevasPages.clear();
  FListePages.clear();
  FCanvasTampon.reset();
  FMetafileTampon.reset();
  FBlocEstReserve = false;
  ContexteImpression().ConvertisseurCourant.reset();
  if (FCibleCourante) {
    FCibleCourante->RestaurerConfigurationCible();
    FCibleCourante->ListeDocuments().Clear();
  }
  FImprimableCourant = nullptr;
}

void TRapport::AffecterPageDansStreamImage(Integer N, std::string& AFlux) {
  const TMetafile* page = PageMetafile(N);
  if (!page) return;
  const TConvertisseurUnitesImp& conv = ConvertisseurCourant();
  const Integer l = std::max(1, conv.PixelsEnPixelsEcranX(page->Width()));
  const Integer h = std::max(1, conv.PixelsEnPixelsEcranY(page->Height()));
  platform::TImageCanvas image(l, h);
  image.StretchDraw({0, 0, l, h}, *page);
  platform::TKxPngImage png;
  png.Assign(image);
  AFlux += png.SaveToBytes();
}

void TRapport::LancerApercu() {
  if (!FCibleCourante) return;
  FCibleCourante->LancerApercu();
  ValiderGenerationPage();
}

void TRapport::LibererApercu() {
  if (FCibleCourante) FCibleCourante->LibererApercu();
}

bool TRapport::Lancer() { return FCibleCourante && FCibleCourante->Lancer(); }

void TRapport::SetRangePage(Integer APremiere, Integer ADerniere) {
  if (!FCibleCourante) return;
  FCibleCourante->ListeDocuments().SetPremierePage(APremiere);
  FCibleCourante->ListeDocuments().SetDernierePage(ADerniere);
}

void TRapport::InitProgression(core::Cardinal AMaximum) {
  if (!FProgression) return;
  FProgression->SetValeurMin(0);
  FProgression->SetValeur(0);
  FProgression->SetValeurMax(AMaximum);
}

void TRapport::Progresser(core::Cardinal ADelta) {
  if (!FProgression) return;
  // No pending messages are processed here: a re-entered loop would run
  // other requests in the middle of a generation, over process-wide state.
  if (FProgression->Interruption()) throw EExceptionImpressionInterruption(TexteInterruption());
  FProgression->Progresser(ADelta);
}

void TRapport::TextInfoProgression(const String& ATexte) {
  if (FProgression) FProgression->SetTexteInfo(ATexte);
}
void TRapport::TitreInfoProgression(const String& ATitre) {
  if (FProgression) FProgression->SetChangeTitre(ATitre);
}
void TRapport::MasquerProgression() {
  if (FProgression) FProgression->Masquer();
}
void TRapport::AfficherProgression() {
  if (FProgression) FProgression->Afficher();
}

Integer TRapport::AjouterSourceImprimable(std::unique_ptr<TSourceImprimable> ASource) {
  FSourcesImprimable.push_back(std::move(ASource));
  return static_cast<Integer>(FSourcesImprimable.size()) - 1;
}

bool TRapport::LireOptions(const TProprietes& AProps) {
  FOptions->LireProps(*std::get<TProprietes*>(AProps.GetAvecException(u"OptionsRapport").Contenu));
  for (Integer i = 0; i < NombreImprimables(); ++i)
    FImprimables[i]->LireOptions(
        *std::get<TProprietes*>(AProps.GetAvecException(u"Imprimable" + Nombre(i + 1)).Contenu));
  return true;
}

bool TRapport::EcrireOptions(TProprietes& AProps) {
  try {
    AProps.Ajouter(u"OptionsRapport", std::make_unique<TProprietes>());
    FOptions->EcrireProps(*AProps.Get(u"OptionsRapport", static_cast<TProprietes*>(nullptr)));
    for (Integer i = 0; i < NombreImprimables(); ++i) {
      const String cle = u"Imprimable" + Nombre(i + 1);
      AProps.Ajouter(cle, std::make_unique<TProprietes>());
      FImprimables[i]->EcrireOptions(*AProps.Get(cle, static_cast<TProprietes*>(nullptr)));
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TRapport::SetRepartiteurBloc(std::unique_ptr<TRepartiteurBloc> ARepartiteur) {
  if (ARepartiteur) FRepartiteurBloc = std::move(ARepartiteur);
}

void TRapport::SetCibleRapport(TCibleRapport* ACible, TypeCibleRapport AType) {
  FCibleCourante = ACible;
  FTypeCibleCourante = AType;
}

TSize TRapport::DecoupageRegulierDeLaPage(Integer Nx, Integer Ny, const TGouttieres& AGouttieres) const {
  return DecoupageRegulier(Nx, Ny, AGouttieres, FTaillePage);
}

TSize TRapport::DecoupageRegulier(Integer Nx, Integer Ny, const TGouttieres& AGouttieres, TSize ATaille) {
  if (Nx <= 0 || Ny <= 0) return {};
  return {(ATaille.cx - AGouttieres.PixelsDIndice(0) * (Nx - 1)) / Nx,
          (ATaille.cy - AGouttieres.PixelsDIndice(1) * (Ny - 1)) / Ny};
}

void TRapport::EffacerPageComplete() {
  TCanvas* c = CanvasCourant();
  if (!c) return;
  const TConvertisseurUnitesImp& conv = ConvertisseurCourant();
  const Integer l = static_cast<Integer>(std::floor(static_cast<double>(conv.CentimetresEnPixelsX(FTaillePapier.cx / 100.0))));
  const Integer h = static_cast<Integer>(std::floor(static_cast<double>(conv.CentimetresEnPixelsY(FTaillePapier.cy / 100.0))));
  TDessinImp::PeindreRect(*c, {0, 0, l, h}, platform::clWhite);
}

bool TRapport::EstFormatA4() const {
  return std::abs(FTaillePapier.cy - 2970) <= 100 && std::abs(FTaillePapier.cx - 2100) <= 100;
}

bool TRapport::EstFormatEnveloppeAutorise() const {
  return FCibleCourante &&
         (FTypeCibleCourante == TypeCibleRapport::impCibleImprimante ||
          FTypeCibleCourante == TypeCibleRapport::impCiblePDF) &&
         FOptions->FOrientation == 0 && EstFormatA4();
}

TPeripherique TRapport::PrinterHandle() const {
  if (FGenerationEnCours && !ContexteImpression().ImpressionSimulee) return FPrinterHandle;
  if (FCibleCourante) return FCibleCourante->Peripherique();
  const Integer p = TConvertisseurUnitesImp::PixelsPerInchScreen();
  return {p, p};
}

}  // namespace print
