#pragma once
// The skinned colour choice: a component that keeps a colour and twelve
// custom colours, and at each Execute builds a rounded skinned window with
// a grid of 48 base colours, the custom grid, a hue ring around a
// saturation-luminance square, a preview, R G B and H S L fields and the
// buttons, frees it at the end, and takes the choice only on "Valider".
// The control pack's grids, preview and holder are small widgets of ours;
// the wheel is computed pixel by pixel (desktop/rules/RoueCouleurs.h). Its markers,
// drawn in exclusive-or on the original picture, are painted over a clean
// picture here: erasing one is not painting it.
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "desktop/widgets/KxFormArrondie.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "core/ChainesRessources.h"
#include "desktop/rules/RoueCouleurs.h"

class QLabel;
class QSpinBox;

namespace desktop::widgets {

extern const core::TRessourceChaine& RS_TITREBOITE;
extern const core::TRessourceChaine& RS_KxbsColorCtrlsLabelCouleurBase;
extern const core::TRessourceChaine& RS_KxbsColorCtrlsLabelCouleurPersonnalisee;
extern const core::TRessourceChaine& RS_KxbsColorCtrlsCaptionCustomColor;
extern const core::TRessourceChaine& RS_KxbsColorCtrlsCaptionValider;
extern const core::TRessourceChaine& RS_KxbsColorCtrlsCaptionAnnuler;

inline constexpr int kNombreCouleursPerso = 12;
using TCouleursPerso = std::array<core::Integer, kNombreCouleursPerso>;

// Cells of colours, ARows x AColumns; a click picks one.
class TKxbsColorGrid : public QWidget {
 public:
  TKxbsColorGrid(QWidget* AParent, int ARows, int AColumns);
  // The 48 base colours, row by row.
  static const std::array<core::Integer, 48>& CouleursDeBase();

  core::Integer ColorValue() const { return FColorValue; }
  // Selects the cell of that colour if there is one; no event.
  void SetColorValue(core::Integer ACouleur);
  int ItemIndex() const { return FItemIndex; }
  std::vector<core::Integer>& Couleurs() { return FCouleurs; }
  // The cell under a point, -1 for none.
  int CelluleEn(QPoint APoint) const;
  QRect RectCellule(int AIndex) const;
  std::function<void(QObject*)> OnChange;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  std::vector<core::Integer> FCouleurs;

 private:
  int FRows, FColumns;
  int FItemIndex = -1;
  core::Integer FColorValue = 0;
};

// Twelve custom cells; the ones not in use stay white.
class TKxbsCustomColorGrid : public TKxbsColorGrid {
 public:
  explicit TKxbsCustomColorGrid(QWidget* AParent);
  void SetCustomColors(const TCouleursPerso& AValeurs, int ACount);
  TCouleursPerso CustomColors() const;
  int Count() const { return FCount; }
  // Fills the next cell (the first again after the twelfth) and selects it.
  void AddColor(core::Integer ACouleur);

 private:
  int FCount = 0;
  int FProchaine = 0;
};

class TKxbsColorViewer : public QWidget {
 public:
  using QWidget::QWidget;
  core::Integer ColorValue() const { return FColorValue; }
  void SetColorValue(core::Integer c) {
    FColorValue = c;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  core::Integer FColorValue = 0;
};

// The wheel's holder: its picture, the two markers over it, and the mouse.
class TKxbsRoueCouleurs : public QWidget {
 public:
  explicit TKxbsRoueCouleurs(QWidget* AParent);
  QImage& Image() { return FImage; }
  bool MarqueursVisibles() const { return FMarqueurs; }
  void SetMarqueursVisibles(bool v) {
    FMarqueurs = v;
    update();
  }
  desktop::rules::TPointReel MarqueurCarre() const { return FCarre; }
  desktop::rules::TPointReel MarqueurAnneau() const { return FAnneau; }
  void PlacerMarqueurs(const desktop::rules::TPSPColor& ACouleur);
  std::function<void(QMouseEvent*)> SourisEnfoncee, SourisDeplacee, SourisRelachee;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QImage FImage;
  bool FMarqueurs = false;
  desktop::rules::TPointReel FCarre, FAnneau;
};

class TKxbsSkinColorDialog;

// The window of one Execute.
class TKxbsFenetreCouleur : public TKxSkinFormArrondie {
 public:
  TKxbsFenetreCouleur(TKxbsSkinColorDialog& ADialogue, TKxbsSkinData* ASkinData);

  TKxbsColorGrid* FColorGrid;
  TKxbsCustomColorGrid* FCustomColorGrid;
  TKxbsSkinButton *FOkButton, *FCancelButton, *FAddCustomColorButton;
  TKxbsColorViewer* FColorViewer;
  // Skinned spin edits.
  QSpinBox *FREdit, *FGEdit, *FBEdit, *FHEdit, *FSEdit, *FLEdit;
  QLabel *FRLabel, *FGLabel, *FBLabel, *FHLabel, *FSLabel, *FLLabel, *FLabelGrille, *FLabelCustomColor;
  TKxbsRoueCouleurs* FPalettePSP;
  desktop::rules::TPSPColor FPSPColor;
  desktop::rules::TClickZonePSP FClickImg = desktop::rules::TClickZonePSP::czpspPnone;
  int FPosCircle = 0, FPosCar = 0;

  void SurChangementRGB();
  void SurChangementHSL();
  void SurChangementGrille(TKxbsColorGrid* AGrille);
  void ReporterCouleurRoue();
  void AjouterCouleurPerso();
  void DessinerRoue();
  void DessinerCarre();
  void ActualiserRoue();
  void BasculerMarqueurs();

 private:
  void AgirSurRoue(int AX, int AY);
  void ReporterDansHSL(core::Integer ACouleur);
  void ReporterDansRGB(core::Integer ACouleur);
  void RedessinerRoue(core::Integer ACouleur);
  bool FRGBStopCheck = false, FHSLStopCheck = false, FFromPSP = false;
  QWidget* FClient;
  TKxbsSkinData* FSD;
};

class TKxbsSkinColorDialog : public QObject {
 public:
  explicit TKxbsSkinColorDialog(QObject* AOwner = nullptr);

  core::Integer Color() const { return FColor; }
  void SetColor(core::Integer c) { FColor = c; }
  TKxbsSkinData* SkinData() const { return FSD; }
  void SetSkinData(TKxbsSkinData* ASkinData) { FSD = ASkinData; }
  const TCouleursPerso& CustomColorValues() const { return FCustomColorValues; }
  int CustomColorValuesCount() const { return FCustomColorValuesCount; }
  void SetCustomColors(const TCouleursPerso& AValeurs, int ACount);

  // True when the window was closed with "Valider"; only then do the colour
  // and the custom colours change.
  bool Execute(TKxbsSkinData* AKxbsSkinData);
  // The window while Execute runs, else null.
  TKxbsFenetreCouleur* Fenetre() const { return FFenetre; }

 private:
  friend class TKxbsFenetreCouleur;
  core::Integer FColor = 0;
  TKxbsSkinData* FSD = nullptr;
  TCouleursPerso FCustomColorValues;
  int FCustomColorValuesCount = 0;
  QPointer<TKxbsFenetreCouleur> FFenetre;
};

}  // namespace desktop::widgets
