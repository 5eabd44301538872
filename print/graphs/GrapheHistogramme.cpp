#include "print/graphs/GrapheHistogramme.h"

#include <algorithm>
#include <cmath>

#include "core/CouleurTexte.h"
#include "core/CouleursTLS.h"
#include "print/graphs/ImprimableGraphe.h"

namespace print::graphs {

void TSerieMatiere::AjouterUneRepartitionDeNotes(Cardinal ANote, Cardinal ANbreNotes) {
  if (!FRepartitionNotes.notes) FRepartitionNotes.notes = std::make_unique<TRepartitionNotes>();
  (*FRepartitionNotes.notes)[ANote] = ANbreNotes;
}

Cardinal TSerieMatiere::GetValeurMaxRepartitionNotes() const {
  Cardinal m = 0;
  if (FRepartitionNotes.notes)
    for (const auto& [note, nombre] : *FRepartitionNotes.notes) m = std::max(m, nombre);
  return m;
}

bool TSerieMatiere::AvecRepartitionNotes() const {
  return FRepartitionNotes.notes && !FRepartitionNotes.notes->empty();
}

TGrapheHistoMetaMatiere::TGrapheHistoMetaMatiere(TListeInfosImpression AListeInfos, bool AForcerSdP,
                                                 double AMoyNiveau, String AStrNiveau, TColor ACouleurMeta,
                                                 String AStrMeta)
    : FListeInfos(std::move(AListeInfos)),
      FStrMeta(std::move(AStrMeta)),
      FCouleurMeta(ACouleurMeta),
      FStrNiveau(std::move(AStrNiveau)),
      FMoyNiveau(AMoyNiveau) {
  FForcerSautDePage = AForcerSdP;
}

Integer TGrapheHistoMetaMatiere::AjouterSerie(const String& ATitreSerie) {
  if (!FListeSeries) FListeSeries = std::make_unique<TListeSeries>();
  FListeSeries->push_back(std::make_unique<TSerieMatiere>(ATitreSerie));
  return static_cast<Integer>(FListeSeries->size()) - 1;
}

TSerieMatiere* TGrapheHistoMetaMatiere::Serie(Integer ANoSerie) const {
  if (ANoSerie < 0 || ANoSerie >= NombreSeries()) return nullptr;
  return static_cast<TSerieMatiere*>((*FListeSeries)[static_cast<size_t>(ANoSerie)].get());
}

Integer TGrapheHistoMetaMatiere::GetSerieDeClasseNumero(Integer ANoClasse) const {
  const Integer total = NombreClasses();
  if (NombreSeries() == 0 || total == 0 || ANoClasse < 0 || ANoClasse > total) return -1;
  if (ANoClasse == total) return NombreSeries() - 1;
  Integer debut = 0;
  for (Integer s = 0; s < NombreSeries(); ++s) {
    debut += Serie(s)->NombreClasses();
    if (ANoClasse < debut) return s;
  }
  return NombreSeries() - 1;
}

void TGrapheHistoMetaMatiere::Avancer(Integer ANombreClasses) {
  FClasseCourante += ANombreClasses;
  FEstEpuise = NombreClasses() == 0 || FClasseCourante >= NombreClasses();
  if (FEstEpuise) FClasseCourante = 0;
}

Integer NombreColonnesSupplementaires(const TOptionsGrapheHistogramme& AOptions, bool APremiereSerie) {
  return (APremiereSerie && AOptions.FAvecMoyNivEquivalence ? 1 : 0) + (AOptions.FAvecRepartitionNotes ? 2 : 0);
}

Integer NombreBarresPage(const TGrapheHistoMetaMatiere& AGraphe, const TOptionsGrapheHistogramme& AOptions,
                         Integer AColonnesParPage) {
  if (NombreColonnesSupplementaires(AOptions, true) > AColonnesParPage) return 0;
  const Integer premiere = AGraphe.GetSerieDeClasseNumero(AGraphe.FClasseCourante);
  if (premiere < 0) return 0;
  Integer place = AColonnesParPage;
  Integer nombre = 0;
  for (Integer s = premiere; place > 0 && s < AGraphe.NombreSeries(); ++s) {
    const bool estPremiere = s == premiere;
    const Integer x = NombreColonnesSupplementaires(AOptions, estPremiere);
    const Integer barres = AGraphe.Serie(s)->NombreClasses();
    const Integer disponibles =
        estPremiere ? AGraphe.SommeClassesJusqueSerieNumero(s, true) - AGraphe.FClasseCourante : barres;
    // May be negative: the extra columns of this series then take bars back
    // from the series before it.
    const Integer m = std::min(place - x, disponibles);
    place -= x + m;
    nombre += m;
  }
  // A block that would take no bar would be printed again for ever.
  if (nombre <= 0 && AGraphe.FClasseCourante < AGraphe.NombreClasses()) nombre = 1;
  return nombre;
}

Integer NombreColonnesGraphe(const TGrapheHistoMetaMatiere* AGraphe, const TOptionsGrapheHistogramme& AOptions,
                             Integer AColonnesParPage) {
  if (!AGraphe) return 0;
  const Integer barres = NombreBarresPage(*AGraphe, AOptions, AColonnesParPage);
  const Integer premiere = AGraphe->GetSerieDeClasseNumero(AGraphe->FClasseCourante);
  const Integer derniere = AGraphe->GetSerieDeClasseNumero(AGraphe->FClasseCourante + barres);
  Integer colonnes = barres;
  if (premiere >= 0)
    for (Integer s = premiere; s <= derniere; ++s) colonnes += NombreColonnesSupplementaires(AOptions, s == premiere);
  return std::min(colonnes, AColonnesParPage);
}

TypeBareme BaremeEcart(Integer APartieEntiereEcartMax) {
  const Integer ecartMaximal = 2 * APartieEntiereEcartMax + 4;
  const double m = std::ceil(ecartMaximal / 2.0);
  return {m, -m};
}

bool BarreNegative(double AValeur) { return AValeur < -0.001; }

TRect RectBarre(const TGrilleHisto& AGrille, Integer AGauche, Integer ADroite, double AValeur, bool ARetrecissement) {
  const Integer w = AGrille.Etendue;
  const Integer h = AGrille.HauteurLigne;
  TRect r;
  if (BarreNegative(AValeur)) {
    const Integer premiere = std::max(AGrille.Max, 0);
    const Integer derniere = std::min(premiere - static_cast<Integer>(std::ceil(AValeur)), w - 1);
    double ent = 0;
    const double frac = std::modf(std::fabs(AValeur), &ent);
    r.Top = AGrille.HautLigne(premiere);
    r.Bottom = AGrille.HautLigne(derniere + 1) - static_cast<Integer>(std::ceil((1 - frac) * h));
  } else {
    const double v = std::max(AValeur, 0.0);
    const Integer premiere = std::max(AGrille.Max - static_cast<Integer>(std::floor(v)), 0);
    const Integer derniere = std::min(AGrille.Max - 1, w - 1);
    double ent = 0;
    const double frac = std::modf(v, &ent);
    r.Top = AGrille.HautLigne(premiere) - static_cast<Integer>(std::floor(frac * h));
    r.Bottom = std::max(AGrille.HautLigne(derniere + 1), AGrille.HautLigne(premiere));
  }
  const Integer retrait = ARetrecissement ? static_cast<Integer>(std::floor((ADroite - AGauche) / 13.33)) : 2;
  r.Left = AGauche + retrait;
  r.Right = ADroite - retrait;
  return r;
}

TColor CouleurBarre(TColor ACouleur) { return ACouleur == 0xFFFFFF ? 0xC0C0C0 : ACouleur; }

TColor CouleurClaire(TColor ACouleur) {
  core::TypeTLS tls = core::CouleurVersTLS(platform::CouleurRGB(ACouleur));
  tls.Luminance += static_cast<Integer>((core::kTLSMax - tls.Luminance) / 1.5);
  return core::TLSVersCouleur(tls);
}

TColor CouleurTexteContrastee(TColor AFond) {
  return core::FondSombre(platform::CouleurRGB(AFond)) ? 0xFFFFFF : 0x000000;
}

void RemplirBarre(platform::TCanvas& ACanvas, const TRect& ABarre, double AValeur, TColor ACouleur) {
  if (ABarre.Vide()) return;
  const TColor couleur = CouleurBarre(ACouleur);
  const TColor claire = CouleurClaire(couleur);
  if (BarreNegative(AValeur))
    RemplirDegradeLuminance(ACanvas, ABarre, claire, couleur);
  else
    RemplirDegradeLuminance(ACanvas, ABarre, couleur, claire);
}

TPlacementValeur PlacementValeurBarre(const TRect& ABarre, Integer AHauteurLigne, bool ANegative, TColor ACouleurBarre) {
  TPlacementValeur p;
  p.Boite.Left = ABarre.Left;
  p.Boite.Right = ABarre.Right;
  p.HorsBarre = ABarre.Height() < AHauteurLigne;
  if (!ANegative) {
    p.Boite.Top = p.HorsBarre ? ABarre.Top - AHauteurLigne : ABarre.Top;
  } else {
    p.Boite.Top = p.HorsBarre ? ABarre.Bottom : ABarre.Bottom - AHauteurLigne;
  }
  p.Boite.Bottom = p.Boite.Top + AHauteurLigne;
  p.CouleurTexte = CouleurTexteContrastee(p.HorsBarre ? 0xFFFFFF : ACouleurBarre);
  return p;
}

}  // namespace print::graphs
