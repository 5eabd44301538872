#pragma once
// The skinned page control with the program's own look: in its own mode
// (KxMode) it draws every tab itself as a flat shape whose top-right corner
// is rounded, in the skin's colour set (fixed greys and blues without
// skin), and, with a skin, paints the display area in the skin's light
// colour inside a rounded frame. Its pages tile the skin's background or
// take the control's colour. Qt gives the tab geometry, the mouse tracking
// and the scrolling of tabs (its own scroll buttons, drawn by the style).
#include <QTabBar>
#include <QTabWidget>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/SkinnableSur.h"
#include "desktop/rules/FichierSkin.h"

namespace desktop::widgets {

class TKxbsSkinPageControl;

// The tab strip, painted by its page control in its own mode.
class TKxbsTabBar : public QTabBar {
 public:
  explicit TKxbsTabBar(TKxbsSkinPageControl& APageControl);
  // The tab under the mouse, -1 when none.
  int OngletSouris() const { return FSouris; }
  void EffacerSouris();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void leaveEvent(QEvent* e) override;
  QSize tabSizeHint(int AIndex) const override;

 private:
  TKxbsSkinPageControl& FPageControl;
  int FSouris = -1;
};

class TKxbsSkinPageControl : public TSkinnableSur<QTabWidget>, public IKxArrondi {
 public:
  explicit TKxbsSkinPageControl(QWidget* AParent = nullptr);

  TKxCustomArrondi& Arrondi() override { return FArrondi; }
  bool KxMode() const { return FKxMode; }
  void SetKxMode(bool v);
  int KxRayonCourbure() const { return FRayonCourbure; }
  void SetKxRayonCourbure(int v);
  core::Integer CouleurFond() const { return FCouleurFond; }
  core::Integer CouleurSelection() const { return FCouleurSelection; }
  core::Integer CouleurNonSel() const { return FCouleurNonSel; }
  core::Integer ColorFontDisabledSel() const { return FColorFontDisabledSel; }
  core::Integer ColorFontDisabledNonSel() const { return FColorFontDisabledNonSel; }
  // The tab size's height (0: the default item height).
  void SetTabHeight(int v);
  int HauteurOnglets() const { return FHauteurOnglets; }
  TKxbsTabBar* BarreOnglets() const { return FBarre; }

  // Selects a page by program; an index outside the pages is ignored. The
  // hover highlight is cleared until the mouse moves.
  void SetActivePageIndex(int AIndex);
  virtual void InitialiserCouleursSkin(TKxbsSkinData* ASkinData);
  // The font and the tab height from the skin (or the defaults).
  void ChangeSkinData();
  bool AvecSkin();

  // One tab drawn into APainter at ARect (its own rectangle); nothing for
  // a tab beyond the last.
  void DessinerOnglet(int AIndex, const QRect& ARect, QPainter& APainter, bool ASouris, bool AActif);
  // The tab strip's background.
  core::Integer FondOnglets();
  // The text colour and boldness of a tab.
  void CouleurTexte(int AIndex, bool ASouris, bool AActif, core::Integer& ACouleur, bool& AGras);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  bool Focalise() const;
  QFont PoliceOnglet();
  const desktop::rules::TPoliceSkin* PoliceSkin(bool AActif, int ARang);

  TKxCustomArrondi FArrondi;
  TKxbsTabBar* FBarre;
  bool FKxMode = true;
  int FRayonCourbure = 7;
  core::Integer FCouleurFond, FCouleurNonSel, FCouleurSelection, FColorFontDisabledSel, FColorFontDisabledNonSel;
  int FTabHeight = 0, FHauteurOnglets = 20;
};

class TKxbsSkinTabSheet : public QWidget {
 public:
  explicit TKxbsSkinTabSheet(QWidget* AParent = nullptr);
  int BorderWidth() const { return FBorderWidth; }
  // On a page control, at least its frame's border + Round(0.3 x radius).
  void SetBorderWidth(int v);
  TKxbsSkinPageControl* PageControl() const;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  int FBorderWidth = 0;
};

}  // namespace desktop::widgets
