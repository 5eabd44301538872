#pragma once
// The skinned push, toggle and dialog button, painted by the program from
// the skin entry "button" (or a plain look without one): parent background
// under it, glyph strip and caption, dotted focus outline, default and
// cancel roles, toggle groups, actions with images and the house-style
// automatic width with alignment groups among its siblings.
#include <QAbstractButton>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <functional>
#include <optional>

#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/StyleSkin.h"
#include "core/Types.h"
#include "desktop/rules/DispositionBouton.h"
#include "desktop/rules/FichierSkin.h"

class QAction;

namespace desktop::widgets {

// The window shape of a skinned control of AW x AH: kind 0 rounded (corner
// ellipse 5 by 5 over W + 1 by H + 1), kind 1 the notched rectangle, any
// other the plain rectangle.
QRegion CreerRegionControle(int AW, int AH, int AType);
// One pixel every second step of ARect's outline (right and bottom on it).
void DessinerCadrePointille(QPainter& APainter, const QRect& ARect, const QColor& ACouleur, bool ADebut);

enum class TGroupeAlignement : uint8_t { gaGauche, gaDroite };

class TKxbsSkinButton : public QAbstractButton, public TSkinnableDelegue<TKxCustomSkinnable> {
 public:
  explicit TKxbsSkinButton(QWidget* AParent = nullptr);
  ~TKxbsSkinButton() override;

  TKxCustomSkinnable& Mixin() override { return FSkinnable; }
  TKxCustomSkinnable& KxSkinInformations() { return FSkinnable; }

  QString Caption() const { return text(); }
  void SetCaption(const QString& ACaption);

  // Whether the button takes the skin picture's geometry (its mask too), or
  // the picture is fitted to the size the form gives it.
  bool UseSkinSize() const { return FUseSkinSize; }
  void SetUseSkinSize(bool v);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool v) { FAllowAllUp = v; }
  bool CanFocused() const { return FCanFocused; }
  void SetCanFocused(bool v);
  bool Down() const { return FDown; }
  void SetDown(bool v);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v);
  const QImage& Glyph() const { return FGlyph; }
  void SetGlyph(const QImage& AImage);
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int v);
  int Margin() const { return FMargin; }
  void SetMargin(int v);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int v);
  desktop::rules::TButtonLayout Layout() const { return FLayout; }
  void SetLayout(desktop::rules::TButtonLayout v);
  bool Default() const { return FDefault; }
  void SetDefault(bool v);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool v) { FCancel = v; }
  int ModalResult() const { return FModalResult; }
  void SetModalResult(int v) { FModalResult = v; }
  bool CharteGraphique() const { return FCharteGraphique; }
  void SetCharteGraphique(bool v);
  TGroupeAlignement GroupeAlignement() const { return FGroupeAlignement; }
  void SetGroupeAlignement(TGroupeAlignement v);
  int GroupeAlignementIndex() const { return FGroupeAlignementIndex; }
  void SetGroupeAlignementIndex(int v);
  // The linked action: run by a click; its image becomes the glyph when there is none.
  QAction* Action() const { return FAction; }
  void SetAction(QAction* AAction);
  // Whether the form is being loaded: no automatic width until the end.
  void SetEnChargement(bool AEnChargement);

  bool Active() const { return FActive; }
  bool MouseIn() const { return FMouseIn; }
  // The skin entry's number, -1 until found.
  int SkinIndex() const { return FSkinIndex; }
  // The width the house-style sizing gives.
  int LargeurDuBouton() const;
  // The button's click, also for the keyboard.
  void ButtonClick();
  std::function<void()> OnClick;

  // The look the button shows pressed with.
  bool AffichePresse() const;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* AObjet, QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool hitButton(const QPoint& APos) const override;

 private:
  void ChercherSkin();
  void AppliquerRegion();
  // The state's picture into the whole button: fitted to the button unless
  // it keeps the skin's size or stretches both ways.
  void DessinerImageSkin(QPainter& p, const TKxbsSkinData& ASkin, TEtatSkin AEtat);
  void DessinerImageSkinSansTaille(QPainter& p, const TKxbsSkinData& ASkin, TEtatSkin AEtat);
  void DessinerSansSkin(QPainter& p);
  void DessinerGlypheEtTexte(QPainter& p, const QRect& ARect, bool APresse, int ANumero);
  void AjusterLargeur();
  void AlignerGroupe();
  std::vector<TKxbsSkinButton*> ListerGroupeAlignement(bool ATrier) const;
  void RelacherGroupe();
  void RecalculerActif(QWidget* AFocus);
  void SuivreFenetre();
  bool DialogKey(QKeyEvent* e);

  TKxCustomSkinnable FSkinnable;
  bool FUseSkinSize = true;
  bool FActive = false;
  bool FAllowAllUp = false;
  bool FAllowAllUpCheck = false;
  bool FDefault = false;
  bool FCancel = false;
  int FModalResult = 0;
  bool FCanFocused = true;
  bool FDown = false;
  bool FMouseIn = false;
  bool FMouseDown = false;
  int FGroupIndex = 0;
  QImage FGlyph;
  int FNumGlyphs = 1;
  int FMargin = -1;
  int FSpacing = 0;
  desktop::rules::TButtonLayout FLayout = desktop::rules::TButtonLayout::blGlyphLeft;
  bool FCharteGraphique = true;
  TGroupeAlignement FGroupeAlignement = TGroupeAlignement::gaDroite;
  int FGroupeAlignementIndex = -1;
  bool FEnChargement = false;
  bool FEnCreation = true;
  QPointer<QAction> FAction;
  QPointer<QWidget> FFenetreSuivie;
  // Cut in the destructor: the base classes' destruction moves the focus,
  // and the application would call back into what is no longer a button.
  QMetaObject::Connection FSuiviFocus;
  // The entry as the button uses it: empty mouse-over and down rectangles filled in.
  int FSkinIndex = -1;
  std::optional<desktop::rules::TEntreeSkin> FEntree;
  core::Integer FFontColor = 0, FActiveFontColor = 0, FDownFontColor = 0, FDisabledFontColor = 0;
};

}  // namespace desktop::widgets
