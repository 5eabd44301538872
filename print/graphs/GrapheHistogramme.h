#pragma once
// The data of the histogram of results: its options, the series of one
// subject (bars, a grade distribution, the class average), the graph of one
// meta-subject printed block after block, and the arithmetic of its layout
// (how many bars a block takes, where a bar stands on the grid, its colours).
#include <map>
#include <memory>

#include "core/Types.h"
#include "platform/Canvas.h"
#include "print/graphs/GrapheResultat.h"

namespace print::graphs {

using core::Cardinal;
using platform::TRect;

class TOptionsGrapheHistogramme : public TOptionsGrapheResultat {
 public:
  bool FAvecRepartitionNotes = false;
  bool FAvecMoyNivEquivalence = false;
  bool FAvecMoyClasseParMatiere = false;
  bool FAvecValeurBarre = false;
  bool FAvecLibelleBarre = false;
  bool FAvecMoyNiveauBarre = false;
  bool FAvecMoyClasseBarre = false;
  bool FAvecRetrecissementBarre = false;
  bool FAvecBarreCouleurPeriode = true;
  bool FLargeurDynamique = false;
  bool FClassementMatiereAlpha = false;
};

// Grade value -> number of students; walked in increasing grade order.
using TRepartitionNotes = std::map<Cardinal, Cardinal>;

struct TypeRepartitionNotes {
  String titre;
  TColor couleur = 0;
  std::unique_ptr<TRepartitionNotes> notes;  // null until the first grade
};

class TSerieMatiere : public TSerieRepartition {
 public:
  explicit TSerieMatiere(String ALibMatiere) : TSerieRepartition(std::move(ALibMatiere)) {}
  // Sets (not adds to) the count of that grade value.
  void AjouterUneRepartitionDeNotes(Cardinal ANote, Cardinal ANbreNotes);
  Cardinal GetValeurMaxRepartitionNotes() const;
  bool AvecRepartitionNotes() const;

  TypeRepartitionNotes FRepartitionNotes;
  double FMoyClasse = 0;
  TColor FCouleurMatiere = 0xFFFFFF;
};

class TGrapheHistoMetaMatiere : public TGrapheResultat {
 public:
  TGrapheHistoMetaMatiere(TListeInfosImpression AListeInfos, bool AForcerSdP, double AMoyNiveau, String AStrNiveau,
                          TColor ACouleurMeta, String AStrMeta);

  // Series of this graph are TSerieMatiere.
  Integer AjouterSerie(const String& ATitreSerie) override;
  TSerieMatiere* Serie(Integer ANoSerie) const;
  // The series holding bar ANoClasse (from 0 over all series); the last one
  // for the bar count itself; -1 outside, or without series or bars.
  Integer GetSerieDeClasseNumero(Integer ANoClasse) const;
  // Exhausted, back at bar 0, once every bar is printed (or there is none).
  void Avancer(Integer ANombreClasses);
  bool EstEpuise() const { return FEstEpuise; }

  TListeInfosImpression FListeInfos;
  String FStrMeta;
  TColor FCouleurMeta = 0;
  String FStrNiveau;
  double FMoyNiveau = 0;
  Integer FClasseCourante = 0;
  bool FEstEpuise = true;
};

// The extra columns a series takes before its bars: the level equivalence
// (first series of a block only) and two for a grade distribution.
Integer NombreColonnesSupplementaires(const TOptionsGrapheHistogramme& AOptions, bool APremiereSerie);
// The bars of the block starting at the graph's first unprinted bar, on a
// page of AColonnesParPage columns; 0 when not even the first series' extra
// columns fit. While bars remain a block takes at least one, so that every
// block moves its graph on.
Integer NombreBarresPage(const TGrapheHistoMetaMatiere& AGraphe, const TOptionsGrapheHistogramme& AOptions,
                         Integer AColonnesParPage);
// The columns of that block (extra columns and bars), at most the page's.
Integer NombreColonnesGraphe(const TGrapheHistoMetaMatiere* AGraphe, const TOptionsGrapheHistogramme& AOptions,
                             Integer AColonnesParPage);

// The grid of a block: row r (from 0 at the top) spans the values Max - r
// down to Max - r - 1, so the zero line is the top of row Max.
struct TGrilleHisto {
  Integer Haut = 0;         // top of row 0, in pixels
  Integer HauteurLigne = 0;
  Integer Max = 0;          // integer part of the scale's top
  Integer Etendue = 0;      // w: the number of rows
  Integer HautLigne(Integer ALigne) const { return Haut + ALigne * HauteurLigne; }
};

// The symmetric scale of a deviation graph whose largest deviation has that
// integer part.
TypeBareme BaremeEcart(Integer APartieEntiereEcartMax);
bool BarreNegative(double AValeur);
// The bar of value AValeur in the column [AGauche, ADroite): from the zero
// line to the value, narrowed on each side. Empty (no height) for 0.
TRect RectBarre(const TGrilleHisto& AGrille, Integer AGauche, Integer ADroite, double AValeur, bool ARetrecissement);
// White bars are drawn silver.
TColor CouleurBarre(TColor ACouleur);
// The colour with its lightness raised two thirds of the way to white.
TColor CouleurClaire(TColor ACouleur);
TColor CouleurTexteContrastee(TColor AFond);

// The bar filled with the vertical gradient from its colour at the value's
// end to its light colour at the zero line; white is drawn silver.
void RemplirBarre(platform::TCanvas& ACanvas, const TRect& ABarre, double AValeur, TColor ACouleur);

struct TPlacementValeur {
  TRect Boite;
  TColor CouleurTexte = 0;
  bool HorsBarre = false;
};
// The box of the value text, one line high at the value's end inside the
// bar, or one line outside it when the bar is shorter than that.
TPlacementValeur PlacementValeurBarre(const TRect& ABarre, Integer AHauteurLigne, bool ANegative, TColor ACouleurBarre);

}  // namespace print::graphs
