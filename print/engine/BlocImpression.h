#pragma once
// The small pieces the report engine and the printables share: the print
// block a printable draws in (a rectangle with a line cursor), the column
// layout, the grid that spreads repeated page copies over a sheet, the
// page-number reservations, the documents list that groups pages for the
// targets, the debug frames, the print exceptions with their handling, and
// a font keeper.
#include <set>
#include <stdexcept>
#include <vector>

#include "core/ExceptionsRTL.h"
#include "core/Types.h"
#include "platform/Canvas.h"
#include "print/engine/DessinImp.h"
#include "print/engine/OptionsImpression.h"

namespace print {

using platform::TSize;

// The texts of the engine, through the translation dictionary.
String TexteAucuneDonnee();       // "Aucune donnée à imprimer !"
String TexteBlocVerrouille();     // "Bloc verrouillé demandé pour impression"
String TexteInterruption();       // "Interruption impression utilisateur"
String TexteZoneTropPetite();     // the framing-outside-a-block message
String TextePage();               // "Page"
String TexteDocumentSansNom();    // "DocumentSansNom"
String TexteEspaceTropRestreint(); // "Espace trop restreint sur la page."
String TexteImpressionImpossible(); // "Impression impossible !"

// Exceptions carry their message as UTF-16 (Message), what() as UTF-8.
class EAbortImpression : public core::EAbort {};
class EAbortImpressionSource : public EAbortImpression {};

class EExceptionImpression : public std::runtime_error {
 public:
  explicit EExceptionImpression(String AMessage = {});
  const String& Message() const { return FMessage; }

 private:
  String FMessage;
};
class EExceptionImpressionInterruption : public EExceptionImpression {
 public:
  using EExceptionImpression::EExceptionImpression;
};
class EExceptionImpressionAnnoncee : public EExceptionImpression {
 public:
  using EExceptionImpression::EExceptionImpression;
};
class EExceptionImpressionImpossibleEspace : public EExceptionImpressionAnnoncee {
 public:
  using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};
class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee {
 public:
  EExceptionImpressionAucuneDonnee() : EExceptionImpressionAnnoncee(TexteAucuneDonnee()) {}
};
class EExceptionImpressionErreur : public EExceptionImpressionAnnoncee {
 public:
  using EExceptionImpressionAnnoncee::EExceptionImpressionAnnoncee;
};

class TExceptionImpression {
 public:
  // Inside a catch block: true when the exception being handled is a print
  // exception (shown through the message box when it says something).
  static bool Traiter();
  static bool Traiter(const std::exception& AException);
};

// An abstract column layout; positions are relative to the block's left.
class TColonnesImprimable {
 public:
  virtual ~TColonnesImprimable() = default;
  virtual Integer NombreDeColonnes() const = 0;
  virtual Integer PositionColonne(Integer AIndice) const = 0;
  virtual Integer LargeurDeColonne(Integer AIndice) const = 0;
  virtual void LargeurVisible(Integer ALargeur) { FLargeurVisible = ALargeur; }

 protected:
  Integer FLargeurVisible = 0;
};

class TBlocImpression {
 public:
  void Reset(TCanvas* ACanvas, const TRect& ARect);
  void InitPositions();
  void SetColonnes(TColonnesImprimable* AColonnes);
  void SetHauteurCellule(Integer AHauteur);
  void SetNbLignesLibres(Integer ANombre);
  Integer NbLignesLibres() const;
  Integer HauteurLibre() const { return FTaille.cy - FReserve - FPosLigneRef; }
  void AvancerLigneRef(Integer ALignes, bool ANumerotees);
  void AvancerLigneRef(double ALignes);
  void AvancerALaReserve();
  TRect GetCellulesParNombre(Integer ALigne, Integer AColonne, Integer ANbLignes, Integer ANbColonnes) const;
  TRect GetCellulesParRange(Integer L1, Integer C1, Integer L2, Integer C2) const {
    return GetCellulesParNombre(L1, C1, L2 - L1 + 1, C2 - C1 + 1);
  }
  TRect GetCellule(Integer ALigne, Integer AColonne) const { return GetCellulesParNombre(ALigne, AColonne, 1, 1); }
  TRect GetLignes(Integer ALigne, Integer ANombre) const { return GetCellulesParNombre(ALigne, 0, ANombre, -1); }
  // Raises EExceptionImpressionAnnoncee for a rectangle outside the block.
  void EncadrerRect(const TRect& ARect, const TypeTraitsCellule& ATraits);
  void PeindreRect(const TRect& ARect, TColor ACouleur);
  Integer PremierPixelYLibre() const { return FRect.Top + FPosLigneRef; }

  TCanvas* FCanvas = nullptr;
  TRect FRect;
  TSize FTaille;
  Integer FReserve = 0;
  Integer FHauteurCellule = 0;
  Integer FNumLigneRef = 0;
  Integer FPosLigneRef = 0;
  TColonnesImprimable* FColonnes = nullptr;
};

struct TGrille {
  Integer nx = 1, ny = 1;
  friend bool operator==(const TGrille&, const TGrille&) = default;
};

class TRepartiteurBloc {
 public:
  virtual ~TRepartiteurBloc() = default;
  // Columns × rows for a count in portrait (orientation 0); landscape swaps them.
  virtual TGrille RepartirBlocs(Integer ANombre, Integer AOrientation) const;
  static std::set<Integer> NbExactsPourRepartirBlocs();
};

class TReservationRectsNumeroPage {
 public:
  void Vider() { FCouples.clear(); }
  static TRect RectParDefaut() { return {}; }
  static String StrPage() { return TextePage(); }
  bool AjouterPage(Integer APage);
  TRect DernierRect() const { return FCouples.empty() ? RectParDefaut() : FCouples.back().second; }
  void DernierRect(const TRect& ARect) {
    if (!FCouples.empty()) FCouples.back().second = ARect;
  }
  TRect RectDePage(Integer APage) const;
  Integer NombreElements() const { return static_cast<Integer>(FCouples.size()); }
  Integer LargeurTexteEnPixels(TCanvas& C) const;

  TPoliceImpression FPolice{8, 3};
  Integer FAlignement = 1;
  uint8_t FStyle = 0;
  bool FAvecPageTotale = true;
  bool FLibellePage = true;
  bool FAvecPageDeDocumentUnique = false;

 private:
  std::vector<std::pair<Integer, TRect>> FCouples;
};

class TDocument {
 public:
  bool AjouterPage(Integer APage, Integer AOrientation);
  bool Add(const TDocument* AAutre);
  String NomEnAscii() const;
  Integer NombrePages() const { return static_cast<Integer>(FPages.size()); }
  // The page numbers, ascending.
  std::vector<Integer> Pages() const;

  String FNom;
  std::vector<std::pair<Integer, Integer>> FPages;  // (page, orientation), ascending pages
};

class TListeDocuments {
 public:
  bool AjouterPage(const String& ANom, Integer APage, Integer AOrientation);
  void SetPremierePage(Integer N);
  void SetDernierePage(Integer N);
  Integer NombrePagesTotal() const;
  Integer NombrePagesDocumentCourant() const {
    return FListeDocuments.empty() ? 0 : FListeDocuments.back()->NombrePages();
  }
  TDocument* DocumentParIndice(Integer I) const;
  Integer Count() const { return static_cast<Integer>(FListeDocuments.size()); }
  const TDocument& DocumentUnique() const { return FDocumentUnique; }
  void Clear();

  Integer FNumeroPremierePage = 0, FNumeroDernierePage = 0;

 private:
  std::vector<std::unique_ptr<TDocument>> FListeDocuments;
  TDocument FDocumentUnique;
};

class TTraceDebug {
 public:
  static void TraceZone(TCanvas& C, const TRect& R, TColor ACouleur, const String& ATexte);
  static void TraceTexte(TCanvas& C, const TRect& R, TColor ACouleur, const String& ATexte);
  static void TraceTrait(TCanvas& C, Integer X1, Integer Y1, Integer X2, Integer Y2, TColor ACouleur,
                         const String& ATexte, bool ATexteDessous);
  static void TracerCadreDebug(TCanvas& C, const TRect& R, TColor ACouleur);
};

// Keeps a copy of a font and puts it back when it leaves scope.
class TFontSauvegarde {
 public:
  explicit TFontSauvegarde(TFont& AFont) : FFontReference(AFont), FFontSauvegarde(AFont) {}
  ~TFontSauvegarde() { FFontReference = FFontSauvegarde; }
  TFontSauvegarde(const TFontSauvegarde&) = delete;
  TFontSauvegarde& operator=(const TFontSauvegarde&) = delete;

 private:
  TFont& FFontReference;
  TFont FFontSauvegarde;
};

}  // namespace print
