#include "print/engine/OptionsImpression.h"

#include <cmath>

#include "model/params/Proprietes.h"
#include "print/engine/ConvertisseurUnitesImp.h"

namespace print {

using model::params::Extended;

namespace {

constexpr double kPoucesParCm = 0.39370078740157480316;

// Sets the field only when the key is in the tree.
template <class T>
void Lire(const TProprietes& P, core::StringView ACle, T& AChamp) {
  if (P.ProprieteExiste(ACle)) AChamp = P.Get(ACle, AChamp);
}

void LireReel(const TProprietes& P, core::StringView ACle, double& AChamp) {
  if (P.ProprieteExiste(ACle)) AChamp = static_cast<double>(P.Get(ACle, static_cast<Extended>(AChamp)));
}

template <class E>
void LireEnum(const TProprietes& P, core::StringView ACle, E& AChamp) {
  if (P.ProprieteExiste(ACle)) AChamp = static_cast<E>(P.Get(ACle, static_cast<Integer>(AChamp)));
}

TProprietes& Enfant(TProprietes& P, core::StringView ACle) {
  P.Affecter(ACle, std::make_unique<TProprietes>());
  return *P.Get(ACle, static_cast<TProprietes*>(nullptr));
}

const TProprietes* EnfantExistant(const TProprietes& P, core::StringView ACle) {
  return P.ProprieteExiste(ACle) ? P.Get(ACle, static_cast<TProprietes*>(nullptr)) : nullptr;
}

const platform::TSize kTaillesMM[] = {{148, 210}, {210, 297}, {297, 420}};

}  // namespace

Integer TMargesBase::PixelsDIndice(Integer AIndice) const {
  const TConvertisseurUnitesImp& c = ConvertisseurCourant();
  const double v = FVals[AIndice];
  const bool x = AIndice % 2 == 0;
  switch (FUnite) {
    case TypeUniteImp::impCentimetre: return x ? c.CentimetresEnPixelsX(v) : c.CentimetresEnPixelsY(v);
    case TypeUniteImp::impPixel: return static_cast<Integer>(std::floor(v + 0.5));
    case TypeUniteImp::impInch: return x ? c.InchesEnPixelsX(v) : c.InchesEnPixelsY(v);
  }
  return 0;
}

void TMarges::AffecterPixelsDIndice(Integer AIndice, Integer APixels) {
  FUnite = TypeUniteImp::impPixel;
  FVals[AIndice] = APixels;
}

double TMarges::EnMillimetres(double AValeur, bool AHorizontal) const {
  switch (FUnite) {
    case TypeUniteImp::impCentimetre: return AValeur * 10;
    case TypeUniteImp::impInch: return AValeur / kPoucesParCm * 10;
    case TypeUniteImp::impPixel: {
      const TConvertisseurUnitesImp& c = ConvertisseurCourant();
      const Integer p = Arrondir(AValeur);
      return AHorizontal ? c.PixelsEcranXEnMillimetres(c.PixelsEnPixelsEcranX(p))
                         : c.PixelsEcranYEnMillimetres(c.PixelsEnPixelsEcranY(p));
    }
  }
  return 0;
}

Integer TPoliceImpression::TailleSouhaiteeEnPixels(Integer ADelta) const {
  return ConvertisseurCourant().PicasEnPixelsY(FTailleSouhaitee + ADelta);
}

Integer TPoliceImpression::TailleMinEnPixels() const { return ConvertisseurCourant().PicasEnPixelsY(FTailleMin); }

void TPoliceImpression::LireProps(const TProprietes& P) {
  Lire(P, u"TailleSouhaitee", FTailleSouhaitee);
  Lire(P, u"TailleMin", FTailleMin);
  Lire(P, u"Nom", FNom);
}

void TPoliceImpression::EcrireProps(TProprietes& P) const {
  P.Affecter(u"TailleSouhaitee", FTailleSouhaitee);
  P.Affecter(u"TailleMin", FTailleMin);
  P.Affecter(u"Nom", FNom);
}

platform::TSize TRenduImage::TailleDocumentPixel() const {
  if (FFormatDocument == TypeFormatDocument::impPersonnalise) return FTailleDocumentPersonnalise;
  const TConvertisseurUnitesImp c;
  const platform::TSize mm = kTaillesMM[static_cast<int>(FFormatDocument)];
  return {c.MillimetresEnPixelsEcranX(mm.cx), c.MillimetresEnPixelsEcranY(mm.cy)};
}

platform::TSize TRenduImage::TailleDocumentMM() const {
  if (FFormatDocument == TypeFormatDocument::impPersonnalise) return TailleDocumentPersonnaliseMM();
  const platform::TSize mm = kTaillesMM[static_cast<int>(FFormatDocument)];
  return {mm.cx * 10, mm.cy * 10};
}

platform::TSize TRenduImage::TailleDocumentPersonnaliseMM() const {
  const TConvertisseurUnitesImp c;
  return {Arrondir(c.PixelsEcranXEnMillimetres(FTailleDocumentPersonnalise.cx) * 10),
          Arrondir(c.PixelsEcranYEnMillimetres(FTailleDocumentPersonnalise.cy) * 10)};
}

void TRenduImage::TailleDocumentPersonnaliseX(Integer AValeur) {
  FTailleDocumentPersonnalise.cx = std::min(AValeur, FTailleMaxDocPerso);
}

void TRenduImage::TailleDocumentPersonnaliseY(Integer AValeur) {
  FTailleDocumentPersonnalise.cy = std::max(AValeur, FTailleMinDocPerso);
}

void TRenduImage::Assign(const TRenduImage& AAutre) {
  FFormatDocument = AAutre.FFormatDocument;
  FTailleDocumentPersonnalise = AAutre.FTailleDocumentPersonnalise;
  FUniteDocumentPersonnalise = AAutre.FUniteDocumentPersonnalise;
}

void TOptionsCible::LireProps(const TProprietes& P) { Lire(P, u"UnDocumentParRessource", FUnDocumentParRessource); }

void TOptionsCible::EcrireProps(TProprietes& P) const { P.Affecter(u"UnDocumentParRessource", FUnDocumentParRessource); }

void TOptionsCible::Assign(const TOptionsCible& AAutre) {
  FMargesNonImprimable.Assign(AAutre.FMargesNonImprimable);
  FUnDocumentParRessource = AAutre.FUnDocumentParRessource;
  FDeclencherAlerteCible = AAutre.FDeclencherAlerteCible;
  FLimiteAlerteCible = AAutre.FLimiteAlerteCible;
}

void TOptionsCibleImprimante::LireProps(const TProprietes& P) {
  TOptionsCible::LireProps(P);
  Lire(P, u"CopiesTriees", FCopiesTriees);
  if (P.ProprieteExiste(u"FormatPapier"))
    FFormatPapier = static_cast<core::Word>(P.Get(u"FormatPapier", static_cast<Integer>(FFormatPapier)));
  Lire(P, u"NoirEtBlanc", FNoirEtBlanc);
}

void TOptionsCibleImprimante::EcrireProps(TProprietes& P) const {
  TOptionsCible::EcrireProps(P);
  P.Affecter(u"CopiesTriees", FCopiesTriees);
  P.Affecter(u"FormatPapier", static_cast<Integer>(FFormatPapier));
  P.Affecter(u"NoirEtBlanc", FNoirEtBlanc);
}

void TOptionsCibleImprimante::Assign(const TOptionsCible& AAutre) {
  TOptionsCible::Assign(AAutre);
  const auto* a = dynamic_cast<const TOptionsCibleImprimante*>(&AAutre);
  if (!a) return;
  FFormatPapierDisponible.insert(FFormatPapierDisponible.end(), a->FFormatPapierDisponible.begin(),
                                 a->FFormatPapierDisponible.end());
  FNbCopies = a->FNbCopies;
  FFormatPapier = a->FFormatPapier;
  FCopiesTriees = a->FCopiesTriees;
  FQualite = a->FQualite;
  FNoirEtBlanc = a->FNoirEtBlanc;
}

String TOptionsCibleImprimante::GetTexteFormatPapier() const {
  for (const TPapier& p : FFormatPapierDisponible)
    if (p.Code == FFormatPapier) return p.Nom;
  return {};
}

void TOptionsCibleImage::LireProps(const TProprietes& AProps) {
  TOptionsCible::LireProps(AProps);
  const TProprietes* html = EnfantExistant(AProps, u"ImageHTML");
  const TProprietes& P = html ? *html : AProps;
  LireEnum(P, u"FormatDocument", FRenduImage.FFormatDocument);
  if (P.ProprieteExiste(u"TailleDocumentPersonnaliseX"))
    FRenduImage.TailleDocumentPersonnaliseX(P.Get(u"TailleDocumentPersonnaliseX", Integer(0)));
  if (P.ProprieteExiste(u"TailleDocumentPersonnaliseY"))
    FRenduImage.TailleDocumentPersonnaliseY(P.Get(u"TailleDocumentPersonnaliseY", Integer(0)));
  LireEnum(P, u"UniteDocumentPersonnalise", FRenduImage.FUniteDocumentPersonnalise);
}

void TOptionsCibleImage::EcrireProps(TProprietes& P) const {
  TOptionsCible::EcrireProps(P);
  P.Affecter(u"FormatDocument", static_cast<Integer>(FRenduImage.FFormatDocument));
  P.Affecter(u"TailleDocumentPersonnaliseX", FRenduImage.FTailleDocumentPersonnalise.cx);
  P.Affecter(u"TailleDocumentPersonnaliseY", FRenduImage.FTailleDocumentPersonnalise.cy);
  P.Affecter(u"UniteDocumentPersonnalise", static_cast<Integer>(FRenduImage.FUniteDocumentPersonnalise));
}

void TOptionsCibleImage::Assign(const TOptionsCible& AAutre) {
  TOptionsCible::Assign(AAutre);
  if (const auto* a = dynamic_cast<const TOptionsCibleImage*>(&AAutre)) FRenduImage.Assign(a->FRenduImage);
}

void TOptionsCibleImage::SetTailles(Integer ALargeur, Integer AHauteur) {
  FRenduImage.TailleDocumentPersonnaliseX(ALargeur);
  FRenduImage.TailleDocumentPersonnaliseY(AHauteur);
}

Integer TOptionsCibleImage::ConvertirTaille(Integer AValeur, bool AEnMillimetres, bool AVertical) {
  const TConvertisseurUnitesImp c;
  if (AEnMillimetres)
    return Arrondir(AVertical ? c.PixelsEcranYEnMillimetres(AValeur) : c.PixelsEcranXEnMillimetres(AValeur));
  return AVertical ? c.MillimetresEnPixelsEcranY(AValeur) : c.MillimetresEnPixelsEcranX(AValeur);
}

void TOptionsCiblePDF::LireProps(const TProprietes& P) {
  TOptionsCibleImage::LireProps(P);
  Lire(P, u"OuvertureDossier", FOuvertureDossier);
}

void TOptionsCiblePDF::EcrireProps(TProprietes& P) const {
  TOptionsCibleImage::EcrireProps(P);
  P.Affecter(u"OuvertureDossier", FOuvertureDossier);
}

void TOptionsCiblePDF::Assign(const TOptionsCible& AAutre) {
  TOptionsCibleImage::Assign(AAutre);
  if (const auto* a = dynamic_cast<const TOptionsCiblePDF*>(&AAutre)) {
    FRepertoire = a->FRepertoire;
    FOuvertureDossier = a->FOuvertureDossier;
    FConfirmationRepertoire = a->FConfirmationRepertoire;
  }
}

namespace {

String JoindreLignes(const std::vector<String>& ALignes) {
  String r;
  for (size_t i = 0; i < ALignes.size(); ++i) {
    if (i) r += u"\r\n";
    r += ALignes[i];
  }
  return r;
}

std::vector<String> SeparerLignes(const String& ATexte) {
  std::vector<String> r;
  if (ATexte.empty()) return r;
  size_t d = 0;
  while (true) {
    const size_t f = ATexte.find(u'\n', d);
    String l = ATexte.substr(d, f == String::npos ? String::npos : f - d);
    if (!l.empty() && l.back() == u'\r') l.pop_back();
    r.push_back(std::move(l));
    if (f == String::npos) break;
    d = f + 1;
  }
  return r;
}

// The page margins' keys, with their index in the margin set.
constexpr std::pair<const char16_t*, int> kClesMarges[] = {
    {u"Page.Marges.Haut", 1}, {u"Page.Marges.Bas", 3}, {u"Page.Marges.Gauche", 0}, {u"Page.Marges.Droite", 2}};

}  // namespace

void TOptionsRapport::LireProps(const TProprietes& P) {
  Lire(P, u"Orientation", FOrientation);
  Lire(P, u"Page.AvecPied", FAvecPied);
  if (P.ProprieteExiste(u"Page.Pied")) FPied = SeparerLignes(P.Get(u"Page.Pied", String()));
  Lire(P, u"Page.Entete.NomBase", FAvecBase);
  Lire(P, u"Page.Entete.NomEtablissement", FAvecEtablissement);
  Lire(P, u"Page.Entete.NumPage", FAvecPage);
  Lire(P, u"Page.Entete.Date", FAvecDate);
  for (const auto& [cle, i] : kClesMarges) LireReel(P, cle, FMargesPage.FVals[i]);
  if (const TProprietes* pied = EnfantExistant(P, u"PolicePied")) FPolicePied.LireProps(*pied);
}

void TOptionsRapport::EcrireProps(TProprietes& P) const {
  P.Affecter(u"Orientation", FOrientation);
  TProprietes& page = Enfant(P, u"Page");
  page.Affecter(u"AvecPied", FAvecPied);
  page.Affecter(u"Pied", JoindreLignes(FPied));
  TProprietes& entete = Enfant(page, u"Entete");
  entete.Affecter(u"NomBase", FAvecBase);
  entete.Affecter(u"NomEtablissement", FAvecEtablissement);
  entete.Affecter(u"NumPage", FAvecPage);
  entete.Affecter(u"Date", FAvecDate);
  Enfant(page, u"Marges");
  for (const auto& [cle, i] : kClesMarges) P.Affecter(cle, static_cast<Extended>(FMargesPage.FVals[i]));
  FPolicePied.EcrireProps(Enfant(P, u"PolicePied"));
}

bool TOptionsRapport::EnTetePagePresente() const {
  return FAvecDate || FAvecPage || (FAvecBase && !Rogner(FNomBase).empty()) ||
         (FAvecEtablissement && !Rogner(FEnteteGauche).empty());
}

void TOptionsImprimable::LireProps(const TProprietes& P) {
  LireEnum(P, u"GestionRenvois", FGestionRenvois);
  if (const TProprietes* p = EnfantExistant(P, u"Police")) FPolice.LireProps(*p);
  Lire(P, u"EstRenvoisParBloc", FEstRenvoisParBloc);
  if (const TProprietes* p = EnfantExistant(P, u"RenduTitre.Police")) FRenduTitre.FPolice.LireProps(*p);
  if (const TProprietes* p = EnfantExistant(P, u"PoliceCommentaire")) FPoliceCommentaire.LireProps(*p);
}

void TOptionsImprimable::EcrireProps(TProprietes& P) const {
  P.Affecter(u"GestionRenvois", static_cast<Integer>(FGestionRenvois));
  FPolice.EcrireProps(Enfant(P, u"Police"));
  P.Affecter(u"EstRenvoisParBloc", FEstRenvoisParBloc);
  FRenduTitre.FPolice.EcrireProps(Enfant(Enfant(P, u"RenduTitre"), u"Police"));
  FPoliceCommentaire.EcrireProps(Enfant(P, u"PoliceCommentaire"));
}

Integer TOptionsImprimable::HauteurLigneStd(Integer ADelta) const {
  return FPolice.TailleSouhaiteeEnPixels(ADelta) + FMargesTexte.PixelsDIndice(1) + FMargesTexte.PixelsDIndice(3);
}

Integer TOptionsImprimable::HauteurLigneCommentaireStd(Integer ADelta) const {
  return FPoliceCommentaire.TailleSouhaiteeEnPixels(ADelta) + FMargesTexte.PixelsDIndice(1) +
         FMargesTexte.PixelsDIndice(3);
}

Integer TOptionsImprimable::MiniMargeTexteEnPixels() const {
  Integer m = FMargesTexte.PixelsDIndice(0);
  for (Integer i = 1; i < 4; ++i) m = std::min(m, FMargesTexte.PixelsDIndice(i));
  return 3 * m > 3 ? (3 * m) / 4 : 1;
}

}  // namespace print
