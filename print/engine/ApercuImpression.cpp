#include "print/engine/ApercuImpression.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/BoiteMessage.h"
#include "core/ChainesRessources.h"

namespace print {

namespace {

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;

const core::TRessourceChaine RS_SaisieInvalide =
    DeclarerRessourceChaine({kModuleProgramme, 64140, u"Impression_RS_SaisieInvalide", u"Saisie invalide"});
const core::TRessourceChaine RS_NombreEntierAttendu = DeclarerRessourceChaine(
    {kModuleProgramme, 64141, u"Impression_RS_NombreEntierAttendu", u"Nombre entier attendu !"});

String Nombre(Integer N) {
  const std::string s = std::to_string(N);
  return String(s.begin(), s.end());
}

bool EstBlanc(char16_t c) { return c == u' ' || c == u'\t'; }

StringView SansBlancs(StringView t) {
  while (!t.empty() && EstBlanc(t.front())) t.remove_prefix(1);
  while (!t.empty() && EstBlanc(t.back())) t.remove_suffix(1);
  return t;
}

void MessageSaisieInvalide(StringView ATexte) {
  core::AfficherBoiteMessage(true, String(ATexte) + u" : " + TexteNombreEntierAttendu(), TexteSaisieInvalide(),
                             core::TZkTMsgDlgType::MDTAlerte, 8);
}

}  // namespace

String TexteSaisieInvalide() { return core::ChargerChaine(RS_SaisieInvalide); }
String TexteNombreEntierAttendu() { return core::ChargerChaine(RS_NombreEntierAttendu); }

std::optional<Integer> LireEntier(StringView ATexte) {
  StringView t = SansBlancs(ATexte);
  bool negatif = false;
  if (!t.empty() && (t.front() == u'-' || t.front() == u'+')) {
    negatif = t.front() == u'-';
    t.remove_prefix(1);
  }
  if (t.empty()) return std::nullopt;
  int64_t v = 0;
  for (char16_t c : t) {
    if (c < u'0' || c > u'9') return std::nullopt;
    v = v * 10 + (c - u'0');
    if (v > std::numeric_limits<Integer>::max()) return std::nullopt;
  }
  return static_cast<Integer>(negatif ? -v : v);
}

// -------------------------------------------------------- Page-range form

void TFicheApercuImpConfiguration::AfficherBornes() {
  FEtat.EditPremiere = Nombre(FDocumentImprime.PremierePage);
  FEtat.EditDerniere = Nombre(FDocumentImprime.DernierePage);
}

const TFicheApercuImpConfiguration::TEtat& TFicheApercuImpConfiguration::FormShow() {
  const TDocumentImprime& d = FDocumentImprime;
  FEtat.Caption = u"Pages \u00E0 imprimer";
  FEtat.TitreGroupe = u" S\u00E9lection de pages ";
  FEtat.TexteToutes = u"Toutes";
  FEtat.TextePageEnCours = u"Page en cours (n\u00B0" + Nombre(d.PageCourante) + u")";
  FEtat.TextePages = u"Pages de";
  FEtat.TexteA = u"\u00E0";
  FEtat.TexteNombreCopies = u"Nb. de copies";
  FEtat.TexteFermer = u"Fermer";
  FEtat.ToutesCoche = true;
  const bool plusieurs = d.NombrePage > 1;
  FEtat.PageEnCoursActive = FEtat.PagesActive = FEtat.EditsActifs = plusieurs;
  // "Toutes" is shown checked: the range is the whole document.
  ClicToutes();
  FEtat.EditCopies = Nombre(d.NombreCopie);
  return FEtat;
}

void TFicheApercuImpConfiguration::ClicToutes() {
  FDocumentImprime.PremierePage = FDocumentImprime.NombrePage > 0 ? 1 : 0;
  FDocumentImprime.DernierePage = FDocumentImprime.NombrePage;
  AfficherBornes();
}

void TFicheApercuImpConfiguration::ClicPageEnCours() {
  FDocumentImprime.PremierePage = FDocumentImprime.DernierePage = FDocumentImprime.PageCourante;
  AfficherBornes();
}

void TFicheApercuImpConfiguration::ClicPagesChoisies() {
  if (auto p = LireEntier(FEtat.EditPremiere)) FDocumentImprime.PremierePage = *p;
  if (auto p = LireEntier(FEtat.EditDerniere)) FDocumentImprime.DernierePage = *p;
  AfficherBornes();
}

void TFicheApercuImpConfiguration::QuitterEditPremiere(StringView ATexte) {
  const auto v = LireEntier(ATexte);
  if (v && *v >= 1 && *v <= FDocumentImprime.DernierePage) FDocumentImprime.PremierePage = *v;
  FEtat.EditPremiere = Nombre(FDocumentImprime.PremierePage);
}

void TFicheApercuImpConfiguration::QuitterEditDerniere(StringView ATexte) {
  const auto v = LireEntier(ATexte);
  if (v && *v >= FDocumentImprime.PremierePage && *v <= FDocumentImprime.NombrePage)
    FDocumentImprime.DernierePage = *v;
  FEtat.EditDerniere = Nombre(FDocumentImprime.DernierePage);
}

void TFicheApercuImpConfiguration::ChangerEditCopies(StringView ATexte) {
  String t(ATexte);
  if (t.empty() || t == u"0") t = u"1";
  FEtat.EditCopies = t;
  if (auto v = LireEntier(t)) FDocumentImprime.NombreCopie = *v;
}

// ----------------------------------------------------------------- Preview

void TFicheApercuImp::SetRapport(TRapport* ARapport) {
  if (!ARapport || ARapport->NumeroDernierePage() < 1) return;
  FRapport = ARapport;
  FDernierePageImp = static_cast<core::Cardinal>(ARapport->NumeroDernierePage());
}

void TFicheApercuImp::ZoomMoins() { FZoom = FZoom < 40 ? kZoomMin : static_cast<uint8_t>(FZoom - 20); }
void TFicheApercuImp::ZoomPlus() { FZoom = FZoom > 220 ? kZoomMax : static_cast<uint8_t>(FZoom + 20); }
void TFicheApercuImp::SetZoom(Integer AZoom) { FZoom = static_cast<uint8_t>(std::clamp<Integer>(AZoom, kZoomMin, kZoomMax)); }

const TMetafile* TFicheApercuImp::PageAffichee() const {
  return FRapport ? FRapport->PageMetafile(FPageCourante) : nullptr;
}

TSize TFicheApercuImp::MargesEcran() const {
  TCibleRapport* c = FRapport ? FRapport->CibleRapport() : nullptr;
  if (!c) return {};
  const TMarges& m = c->Options().FMargesNonImprimable;
  const TConvertisseurUnitesImp& conv = ConvertisseurCourant();
  return {conv.MillimetresEnPixelsEcranX(m.MillimetresDIndice(0)), conv.MillimetresEnPixelsEcranY(m.MillimetresDIndice(1))};
}

uint8_t TFicheApercuImp::ZoomAjuste(TSize AScrollBox) const {
  const TMetafile* m = PageAffichee();
  if (!m || m->MMWidth() <= 0 || m->MMHeight() <= 0) return FZoom;
  const TSize marges = MargesEcran();
  const TConvertisseurUnitesImp& conv = ConvertisseurCourant();
  const double l = conv.PixelsEcranXEnMillimetres(AScrollBox.cx - 2 * marges.cx - 1);
  const double h = conv.PixelsEcranYEnMillimetres(AScrollBox.cy - 2 * marges.cy - 1);
  const double z = std::floor(100 * std::min(h / (m->MMHeight() / 100.0), l / (m->MMWidth() / 100.0))) - 1;
  return static_cast<uint8_t>(std::clamp<double>(z, kZoomMin, kZoomMax));
}

uint8_t TFicheApercuImp::ZoomLargeur(TSize AScrollBox) const {
  const TMetafile* m = PageAffichee();
  if (!m || m->MMWidth() <= 0) return FZoom;
  const TSize marges = MargesEcran();
  const double l = ConvertisseurCourant().PixelsEcranXEnMillimetres(AScrollBox.cx - 2 * marges.cx - 1);
  const double z = std::floor(100 * l / (m->MMWidth() / 100.0)) - 1;
  return static_cast<uint8_t>(std::clamp<double>(z, kZoomMin, kZoomMax));
}

bool TFicheApercuImp::ValiderEditZoom(StringView ATexte) {
  StringView t = ATexte;
  const size_t p = t.find(u'%');
  if (p != StringView::npos) t = t.substr(0, p);
  const auto v = LireEntier(t);
  if (!v) {
    MessageSaisieInvalide(ATexte);
    return false;
  }
  SetZoom(*v);
  return true;
}

void TFicheApercuImp::AllerPage(Integer APage) { FPageCourante = std::clamp<Integer>(APage, 1, std::max(1, NombrePages())); }

bool TFicheApercuImp::ValiderEditPage(StringView ATexte) {
  StringView t = SansBlancs(ATexte);
  const String page = TextePage();
  if (t.substr(0, page.size()) == page) t.remove_prefix(page.size());
  const auto v = LireEntier(t);
  if (!v) {
    MessageSaisieInvalide(ATexte);
    return false;
  }
  AllerPage(*v);
  return true;
}

TFicheApercuImp::TBoutons TFicheApercuImp::BoutonsActifs() const {
  TBoutons b;
  b.Premiere = b.Precedente = FPageCourante > 1;
  b.Suivante = b.Derniere = FPageCourante < NombrePages();
  b.ZoomPlus = FZoom < 221;
  b.ZoomMoins = FZoom > 39;
  return b;
}

TFicheApercuImp::TTextes TFicheApercuImp::Textes() const {
  const String z = Nombre(FZoom), p = Nombre(FPageCourante);
  return {z + u"%", TextePage() + u" " + p, u" " + z + u"%",
          u" " + TextePage() + u" " + p + u" sur " + Nombre(NombrePages())};
}

TFicheApercuImp::TDisposition TFicheApercuImp::Disposition() const {
  TDisposition d;
  const TMetafile* m = PageAffichee();
  if (!m) return d;
  const TConvertisseurUnitesImp& conv = ConvertisseurCourant();
  const Integer l = conv.MillimetresEnPixelsEcranX(m->MMWidth() / 100.0 * FZoom / 100.0);
  const Integer h = conv.MillimetresEnPixelsEcranY(m->MMHeight() / 100.0 * FZoom / 100.0);
  const TSize marges = MargesEcran();
  d.Page = {10 + marges.cx, 10 + marges.cy, l + marges.cx, h + marges.cy};
  d.Papier = {d.Page.Left - marges.cx, d.Page.Top - marges.cy, d.Page.Right + marges.cx, d.Page.Bottom + marges.cy};
  d.Image = {d.Papier.Right + 10, d.Papier.Bottom + 10};
  return d;
}

String TFicheApercuImp::Caption() const {
  return FCibleApercu == TypeCibleRapport::impCiblePDF || FCibleApercu == TypeCibleRapport::impCiblePublication
             ? u"Aper\u00E7u avant g\u00E9n\u00E9ration"
             : u"Aper\u00E7u avant impression";
}

String TFicheApercuImp::TexteBoutonImprimer() const {
  switch (FCibleApercu) {
    case TypeCibleRapport::impCibleMail: return u"Imprimer/Mailer";
    case TypeCibleRapport::impCiblePDF:
    case TypeCibleRapport::impCiblePublication: return u"G\u00E9n\u00E9rer";
    default: return u"Imprimer";
  }
}

bool TFicheApercuImp::BoutonConfigurerVisible() const {
  if (FCibleApercu != TypeCibleRapport::impCibleImprimante || !FRapport || !FRapport->CibleRapport()) return false;
  return !FRapport->CibleRapport()->Options().FUnDocumentParRessource;
}

TSize TFicheApercuImp::TailleFenetre(TSize F) const {
  // Integer shares: 0.85 × 800 in floating point floors to 679.
  if (FRapport && FRapport->Options().FOrientation == 1)
    return {std::min(F.cx * 85 / 100, 1098), std::min(F.cy * 85 / 100, 739)};
  return {std::min(F.cx * 95 / 100, 839), std::min(F.cy * 95 / 100, 889)};
}

namespace {
String SuffixePlacement(TRapport* R) {
  return R && R->Options().FOrientation == 1 ? u"poLandscape" : u"poPortrait";
}
}  // namespace

std::optional<app::TypePlacementFenetre> TFicheApercuImp::RestaurerPlacementFenetre() const {
  app::TRegistre* r = app::TRegistre::Instance();
  if (!r) return std::nullopt;
  return r->LirePlacementFenetre(kNomClasse, {u"Print"}, SuffixePlacement(FRapport));
}

bool TFicheApercuImp::SauverPlacementFenetre(const app::TypePlacementFenetre& APlacement) const {
  app::TRegistre* r = app::TRegistre::Instance();
  return r && r->SauverPlacementFenetre(kNomClasse, {u"Print"}, SuffixePlacement(FRapport), APlacement);
}

void TFicheApercuImp::Configurer(const std::function<bool()>& ADialogueSysteme,
                                 const std::function<void(TFicheApercuImpConfiguration&)>& AFormulaire) {
  TCibleRapport* cible = FRapport ? FRapport->CibleRapport() : nullptr;
  auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(cible);
  if (!imprimante) return;
  if (FAvecDialogueImprimante) {
    imprimante->ConfigurerCible();
    if (!ADialogueSysteme || !ADialogueSysteme()) return;
    imprimante->SetCollate(imprimante->OptionsImprimante().FCopiesTriees);
    bool change = false;
    imprimante->LireConfigurationCible(change);
    ContexteImpression().ConvertisseurCourant = imprimante->CreerConvertisseur();
    imprimante->CalculerMargesNonImprimable();
    return;
  }
  TFicheApercuImpConfiguration forme;
  TDocumentImprime& d = forme.DocumentImprime();
  d.NombrePage = NombrePages();
  d.PageCourante = FPageCourante;
  d.NombreCopie = imprimante->OptionsImprimante().FNbCopies;
  d.PremierePage = static_cast<Integer>(FPremierePageImp);
  d.DernierePage = static_cast<Integer>(FDernierePageImp);
  if (AFormulaire) AFormulaire(forme);
  FPremierePageImp = static_cast<core::Cardinal>(std::max(0, d.PremierePage));
  FDernierePageImp = static_cast<core::Cardinal>(std::max(0, d.DernierePage));
  if (d.NombreCopie != imprimante->OptionsImprimante().FNbCopies) {
    imprimante->OptionsImprimante().FNbCopies = d.NombreCopie;
    imprimante->ConfigurerCible();
  }
}

Integer TFicheApercuImp::Imprimer() {
  if (!FRapport || !FRapport->CibleRapport()) return core::mrNone;
  FRapport->CibleRapport()->ConfigurerCible();
  if (FFormDialogueImpression && !FFormDialogueImpression()) return core::mrNone;
  FRapport->AfficherProgression();
  try {
    if (FAvecDialogueImprimante || FCibleApercu == TypeCibleRapport::impCibleMail ||
        FCibleApercu == TypeCibleRapport::impCiblePublication) {
      FRapport->LibererApercu();
      FLiberationApercu = true;
    } else {
      FRapport->SetRangePage(static_cast<Integer>(FPremierePageImp), static_cast<Integer>(FDernierePageImp));
    }
    const bool ok = FRapport->Lancer();
    FRapport->MasquerProgression();
    return ok ? core::mrOk : core::mrNone;
  } catch (...) {
    FRapport->MasquerProgression();
    if (!TExceptionImpression::Traiter()) throw;
    return core::mrCancel;
  }
}

}  // namespace print
