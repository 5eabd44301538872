#pragma once
// The skinned scroll bar (with a disabled look from the skin), the gauge
// whose progress picture is recoloured to a chosen colour, and the skinned
// panel with its in-place editor face. Each takes its skin lazily (first
// paint or parent change) from its nearest skinned ancestor.
#include <QImage>
#include <QProgressBar>
#include <QScrollBar>
#include <optional>

#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/SkinnableSur.h"
#include "core/Types.h"
#include "desktop/rules/FichierSkin.h"

class QPainter;

namespace desktop::widgets {

class TKxbsSkinScrollBar : public TSkinnableSur<QScrollBar> {
 public:
  explicit TKxbsSkinScrollBar(Qt::Orientation AOrientation, QWidget* AParent = nullptr);
  // "vscrollbar" or "hscrollbar", null without skin.
  const desktop::rules::TEntreeSkin* Entree();

  // The disabled picture (the normal one when the skin has none) and the
  // corner points of its fixed ends, read from the entry at each paint; an
  // entry without them has the normal picture's fixed ends.
  desktop::rules::TRectSkin DisabledSkinRect;
  desktop::rules::TPointSkin DisabledLTPoint, DisabledRTPoint, DisabledLBPoint, DisabledRBPoint;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void ChercherSkin(const desktop::rules::TEntreeSkin& AEntree);
  // Stretched across (mode 2) or down (mode 3) between its fixed ends;
  // other modes draw nothing.
  void DessinerDesactive(QPainter& p, const TKxbsSkinData& ASkin, const desktop::rules::TEntreeSkin& AEntree);
};

class TKxbsSkinGauge : public TSkinnableSur<QProgressBar> {
 public:
  explicit TKxbsSkinGauge(QWidget* AParent = nullptr);

  // The colour of the progress part; the skin picture is recoloured to it.
  core::Integer KxCouleur() const { return FCouleur; }
  void SetKxCouleur(core::Integer ACouleur);
  // The colour the progress picture was drawn in (its most frequent one).
  core::Integer CouleurDef() const { return FCouleurDef; }
  // Minimum, maximum and value at once: a maximum below the minimum is the
  // minimum, the value is clamped between them.
  void InitialiserLimites(int AMin, int AMax, int AVal);
  // The gauge's private copy of the skin picture, once read.
  const std::optional<QImage>& Bitmap() const { return FBitmap; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void ChercherSkin();
  core::Integer FCouleur, FCouleurDef;
  std::optional<QImage> FBitmap;
  const desktop::rules::TEntreeSkin* FEntree = nullptr;
};

class TKxbsSkinPanel : public TKxbsControleSkinnable {
 public:
  explicit TKxbsSkinPanel(QWidget* AParent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

enum class EnumTypeEdition : uint8_t { TE_CHAINE = 0, TE_DUREE = 1 };

class TKxbsSkinPanelEdit : public TKxbsSkinPanel {
 public:
  explicit TKxbsSkinPanelEdit(QWidget* AParent = nullptr);
  // Where the in-place text or duration editor goes.
  QRect ClientRectEdit(EnumTypeEdition AType) const;
};

}  // namespace desktop::widgets
