#include "print/engine/BlocImpression.h"

#include <algorithm>

#include "core/BoiteMessage.h"
#include "core/Chaines.h"
#include "core/ChainesRessources.h"
#include "core/InterfacesApplication.h"
#include "platform/Texte.h"
#include "print/engine/ConvertisseurUnitesImp.h"

namespace print {

namespace {

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;

const core::TRessourceChaine RS_AucuneDonnee = DeclarerRessourceChaine(
    {kModuleProgramme, 64101, u"Impression_RS_AucuneDonnee", u"Aucune donn\u00E9e \u00E0 imprimer !"});
const core::TRessourceChaine RS_BlocVerrouille = DeclarerRessourceChaine(
    {kModuleProgramme, 64102, u"Impression_RS_BlocVerrouille", u"Bloc verrouill\u00E9 demand\u00E9 pour impression"});
const core::TRessourceChaine RS_Interruption = DeclarerRessourceChaine(
    {kModuleProgramme, 64103, u"Impression_RS_Interruption", u"Interruption impression utilisateur"});
const core::TRessourceChaine RS_ZoneTropPetite = DeclarerRessourceChaine(
    {kModuleProgramme, 64104, u"Impression_RS_ZoneTropPetite",
     u"La zone d'impression d\u00E9termin\u00E9e par les param\u00E8tres d'impression (taille de police, marges ...) "
     u"n'est pas suffisamment grande pour imprimer les grilles d'emplois du temps d\u00E9finies."});
const core::TRessourceChaine RS_Page =
    DeclarerRessourceChaine({kModuleProgramme, 64105, u"Impression_RS_Page", u"Page"});
const core::TRessourceChaine RS_DocumentSansNom =
    DeclarerRessourceChaine({kModuleProgramme, 64106, u"Impression_RS_DocumentSansNom", u"DocumentSansNom"});
const core::TRessourceChaine RS_EspaceTropRestreint = DeclarerRessourceChaine(
    {kModuleProgramme, 64107, u"Impression_RS_EspaceTropRestreint", u"Espace trop restreint sur la page."});
const core::TRessourceChaine RS_ImpressionImpossible = DeclarerRessourceChaine(
    {kModuleProgramme, 64108, u"Impression_RS_ImpressionImpossible", u"Impression impossible !"});

}  // namespace

String TexteAucuneDonnee() { return core::ChargerChaine(RS_AucuneDonnee); }
String TexteBlocVerrouille() { return core::ChargerChaine(RS_BlocVerrouille); }
String TexteInterruption() { return core::ChargerChaine(RS_Interruption); }
String TexteZoneTropPetite() { return core::ChargerChaine(RS_ZoneTropPetite); }
String TextePage() { return core::ChargerChaine(RS_Page); }
String TexteDocumentSansNom() { return core::ChargerChaine(RS_DocumentSansNom); }
String TexteEspaceTropRestreint() { return core::ChargerChaine(RS_EspaceTropRestreint); }
String TexteImpressionImpossible() { return core::ChargerChaine(RS_ImpressionImpossible); }

EExceptionImpression::EExceptionImpression(String AMessage)
    : std::runtime_error(platform::Utf16VersUtf8(AMessage)), FMessage(std::move(AMessage)) {}

bool TExceptionImpression::Traiter(const std::exception& E) {
  using core::TZkTMsgDlgType;
  auto informer = [](const String& AMessage, const String& ATitre) {
    (void)core::AfficherBoiteMessage(true, AMessage, ATitre, TZkTMsgDlgType::MDTInformation, 8);
  };
  if (dynamic_cast<const EExceptionImpressionInterruption*>(&E)) return true;
  if (const auto* a = dynamic_cast<const EExceptionImpressionAucuneDonnee*>(&E)) {
    informer(a->Message(), String());
    return true;
  }
  if (const auto* a = dynamic_cast<const EExceptionImpressionImpossibleEspace*>(&E)) {
    String m = TexteEspaceTropRestreint();
    if (!a->Message().empty()) m += u"\r\n" + a->Message();
    informer(m, TexteImpressionImpossible());
    return true;
  }
  if (dynamic_cast<const EExceptionImpressionErreur*>(&E)) return true;
  if (const auto* a = dynamic_cast<const EExceptionImpressionAnnoncee*>(&E)) {
    informer(a->Message(), String());
    return true;
  }
  return false;
}

bool TExceptionImpression::Traiter() {
  try {
    throw;
  } catch (const std::exception& e) {
    return Traiter(e);
  } catch (...) {
    return false;
  }
}

void TBlocImpression::Reset(TCanvas* ACanvas, const TRect& ARect) {
  FCanvas = ACanvas;
  FRect = ARect;
  FTaille = {ARect.Width(), ARect.Height()};
  InitPositions();
  FHauteurCellule = FTaille.cy;
  FColonnes = nullptr;
}

void TBlocImpression::InitPositions() { FNumLigneRef = FPosLigneRef = FReserve = 0; }

void TBlocImpression::SetColonnes(TColonnesImprimable* AColonnes) {
  FColonnes = AColonnes;
  if (FColonnes) FColonnes->LargeurVisible(FTaille.cx);
}

void TBlocImpression::SetHauteurCellule(Integer AHauteur) { FHauteurCellule = AHauteur == -1 ? HauteurLibre() : AHauteur; }

void TBlocImpression::SetNbLignesLibres(Integer ANombre) {
  if (ANombre > 0) FHauteurCellule = HauteurLibre() / ANombre;
}

Integer TBlocImpression::NbLignesLibres() const { return FHauteurCellule > 0 ? HauteurLibre() / FHauteurCellule : 0; }

void TBlocImpression::AvancerLigneRef(Integer ALignes, bool ANumerotees) {
  FPosLigneRef += ALignes * FHauteurCellule;
  if (ANumerotees) FNumLigneRef += ALignes;
}

void TBlocImpression::AvancerLigneRef(double ALignes) {
  FPosLigneRef += static_cast<Integer>(FHauteurCellule * ALignes);
}

void TBlocImpression::AvancerALaReserve() {
  FPosLigneRef = FTaille.cy - FReserve;
  FNumLigneRef = 0;
  FHauteurCellule = FReserve;
}

TRect TBlocImpression::GetCellulesParNombre(Integer ALigne, Integer AColonne, Integer ANbLignes,
                                            Integer ANbColonnes) const {
  TRect r;
  if (!FColonnes || (AColonne == 0 && ANbColonnes == -1)) {
    // Without columns only the whole width exists.
    r.Left = FRect.Left;
    r.Right = FRect.Right;
  } else {
    r.Left = FRect.Left + FColonnes->PositionColonne(AColonne);
    r.Right = ANbColonnes < 0 ? FRect.Right : FRect.Left + FColonnes->PositionColonne(AColonne + ANbColonnes);
  }
  r.Top = FRect.Top + FPosLigneRef + (ALigne - FNumLigneRef) * FHauteurCellule;
  r.Bottom = r.Top + ANbLignes * FHauteurCellule;
  return r;
}

void TBlocImpression::EncadrerRect(const TRect& ARect, const TypeTraitsCellule& ATraits) {
  if (ATraits.EstVide()) return;
  if (ARect.Left < FRect.Left || ARect.Top < FRect.Top || ARect.Right > FRect.Right || ARect.Bottom > FRect.Bottom)
    throw EExceptionImpressionAnnoncee(TexteZoneTropPetite());
  if (FCanvas) TDessinImp::EncadrerRect(*FCanvas, ARect, ATraits);
}

void TBlocImpression::PeindreRect(const TRect& ARect, TColor ACouleur) {
  if (FCanvas) TDessinImp::PeindreRect(*FCanvas, ARect, ACouleur);
}

TGrille TRepartiteurBloc::RepartirBlocs(Integer N, Integer AOrientation) const {
  struct Ligne {
    Integer De, A, Colonnes, Rangs;
  };
  static constexpr Ligne kTable[] = {{2, 2, 1, 2},   {3, 3, 1, 3},   {4, 4, 2, 2},   {5, 6, 2, 3},   {7, 8, 2, 4},
                                     {9, 9, 3, 3},   {10, 10, 2, 5}, {11, 12, 3, 4}, {13, 15, 3, 5}, {16, 16, 4, 4},
                                     {17, 18, 3, 6}, {19, 20, 4, 5}, {21, 25, 5, 5}, {26, 36, 6, 6}, {37, 49, 7, 7},
                                     {50, 64, 8, 8}};
  TGrille g;
  for (const Ligne& l : kTable)
    if (N >= l.De && N <= l.A) g = {l.Colonnes, l.Rangs};
  if (AOrientation != 0) std::swap(g.nx, g.ny);
  return g;
}

std::set<Integer> TRepartiteurBloc::NbExactsPourRepartirBlocs() {
  return {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64};
}

bool TReservationRectsNumeroPage::AjouterPage(Integer APage) {
  for (const auto& c : FCouples)
    if (c.first == APage) return false;
  FCouples.emplace_back(APage, RectParDefaut());
  return true;
}

TRect TReservationRectsNumeroPage::RectDePage(Integer APage) const {
  for (const auto& c : FCouples)
    if (c.first == APage) return c.second;
  return RectParDefaut();
}

Integer TReservationRectsNumeroPage::LargeurTexteEnPixels(TCanvas& C) const {
  TFontSauvegarde garde(C.Font);
  C.Font.Name = FPolice.FNom;
  C.Font.Height = -FPolice.TailleSouhaiteeEnPixels();
  C.Font.Style = FStyle;
  String t = FAvecPageTotale ? u"99/99" : u"99";
  if (FLibellePage) t = StrPage() + u" " + t;
  return C.TextWidth(t);
}

bool TDocument::AjouterPage(Integer APage, Integer AOrientation) {
  auto it = std::lower_bound(FPages.begin(), FPages.end(), APage,
                             [](const std::pair<Integer, Integer>& p, Integer n) { return p.first < n; });
  if (it != FPages.end() && it->first == APage) return false;
  FPages.insert(it, {APage, AOrientation});
  return true;
}

bool TDocument::Add(const TDocument* AAutre) {
  if (!AAutre) return false;
  if (FNom.empty()) FNom = AAutre->FNom;
  for (const auto& [page, orientation] : AAutre->FPages) (void)AjouterPage(page, orientation);
  return true;
}

String TDocument::NomEnAscii() const { return core::NomDeFichierValide(FNom); }

std::vector<Integer> TDocument::Pages() const {
  std::vector<Integer> r;
  for (const auto& p : FPages) r.push_back(p.first);
  return r;
}

bool TListeDocuments::AjouterPage(const String& ANom, Integer APage, Integer AOrientation) {
  if (FNumeroPremierePage == 0) FNumeroPremierePage = 1;
  const String nom = Rogner(ANom).empty() ? TexteDocumentSansNom() : ANom;
  for (const auto& d : FListeDocuments)
    for (const auto& p : d->FPages)
      if (p.first == APage) return false;
  TDocument* doc = nullptr;
  for (const auto& d : FListeDocuments)
    if (d->FNom == nom) doc = d.get();
  if (!doc) {
    FListeDocuments.push_back(std::make_unique<TDocument>());
    doc = FListeDocuments.back().get();
    doc->FNom = nom;
  }
  (void)FDocumentUnique.AjouterPage(APage, AOrientation);
  if (APage > FNumeroDernierePage) FNumeroDernierePage = APage;
  return doc->AjouterPage(APage, AOrientation);
}

void TListeDocuments::SetPremierePage(Integer N) {
  const Integer total = NombrePagesTotal();
  if (N <= 0) N = 1;
  if (N > total) N = total;
  FNumeroPremierePage = N;
  if (FNumeroDernierePage < N) FNumeroDernierePage = N;
}

void TListeDocuments::SetDernierePage(Integer N) {
  const Integer total = NombrePagesTotal();
  if (N <= 0) N = 1;
  if (N > total) N = total;
  FNumeroDernierePage = N;
  if (FNumeroPremierePage > N) FNumeroPremierePage = N;
}

Integer TListeDocuments::NombrePagesTotal() const {
  Integer n = 0;
  for (const auto& d : FListeDocuments) n += d->NombrePages();
  return n;
}

TDocument* TListeDocuments::DocumentParIndice(Integer I) const {
  return I >= 0 && I < Count() ? FListeDocuments[I].get() : nullptr;
}

void TListeDocuments::Clear() {
  FListeDocuments.clear();
  FDocumentUnique = TDocument{};
  FNumeroPremierePage = FNumeroDernierePage = 0;
}

void TTraceDebug::TraceZone(TCanvas& C, const TRect& R, TColor ACouleur, const String& ATexte) {
  TracerCadreDebug(C, R, ACouleur);
  if (!ATexte.empty()) TraceTexte(C, R, ACouleur, ATexte);
}

void TTraceDebug::TraceTexte(TCanvas& C, const TRect& R, TColor ACouleur, const String& ATexte) {
  TFontSauvegarde garde(C.Font);
  C.Font.Color = ACouleur;
  C.Font.Height = -ConvertisseurCourant().PicasEnPixelsY(60);
  TDessinImp::EcrireTexteAjuste(C, R, ATexte, 5, 2, 2, true, u".");
}

void TTraceDebug::TraceTrait(TCanvas& C, Integer X1, Integer Y1, Integer X2, Integer Y2, TColor ACouleur,
                             const String& ATexte, bool ATexteDessous) {
  TDessinImp::TracerTraitDeCouleur(C, X1, Y1, X2, Y2, ACouleur, platform::TPenStyle::psDashDot);
  if (ATexte.empty()) return;
  const Integer h = C.TextHeight(ATexte);
  const TRect bande = ATexteDessous ? TRect{X1, Y1, X2, Y1 + h} : TRect{X1, Y1 - h, X2, Y1};
  TraceTexte(C, bande, ACouleur, ATexte);
}

void TTraceDebug::TracerCadreDebug(TCanvas& C, const TRect& R, TColor ACouleur) {
  const platform::TPen stylo = C.Pen;
  C.Pen.Style = platform::TPenStyle::psDashDot;
  C.Pen.Color = ACouleur;
  TDessinImp::EncadrerRect(C, R, TypeTraitsCellule{TypeTraitCellule::impTraitCadre});
  C.Pen = stylo;
}

}  // namespace print
