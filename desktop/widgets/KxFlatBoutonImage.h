#pragma once
// The small flat button of title bands and lists: a six-frame image strip,
// one frame per state, an optional centred caption and radio groups among
// the parent's flat buttons. Where the Windows original broadcast a control
// message (45080) to the parent's controls, the group walks the parent's
// direct children that are flat buttons.
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

using TNotifyEvent = std::function<void(QWidget* Sender)>;
using TMouseEvent = std::function<void(QWidget* Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)>;

enum class TEStateBouton : uint8_t { TE_Normal, TE_Disabled, TE_Click, TE_Down, TE_MouseOn };
using TEStatesBouton = uint8_t;
constexpr TEStatesBouton Etat(TEStateBouton e) { return static_cast<TEStatesBouton>(1u << static_cast<int>(e)); }

// A control's hint, kept apart from Qt's own tooltip so that only the
// program's hint windows show it.
void SetHintControle(QWidget* AControle, const QString& AHint, bool AShowHint);
QString HintControle(const QWidget* AControle);
bool ShowHintControle(const QWidget* AControle);

class TKxFlatBoutonImage : public QWidget {
 public:
  explicit TKxFlatBoutonImage(QWidget* AParent = nullptr);

  // The glyph: a PNG is laid on the transparent colour when transparent;
  // the control becomes one frame (a sixth of the width) wide. Null frees it.
  void SetGraphic(const QImage* AGraphic);
  void SetGraphic(const TKxPngImage& APng);
  void AffecterGlyphDepuisRessourcePng(const std::string& ANom);
  void AffecterGlyphDepuisRessourceBmp(const std::string& ANom);
  void Refresh();

  bool Down() const { return FState & Etat(TEStateBouton::TE_Down); }
  void SetDown(bool AValeur);
  bool MouseOn() const { return FState & Etat(TEStateBouton::TE_MouseOn); }
  void SetMouseOn(bool AValeur);
  TEStatesBouton State() const { return FState; }
  int32_t GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int32_t AGroupe) { FGroupIndex = AGroupe; }
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool AValeur);
  core::Integer TransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(core::Integer ACouleur);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValeur);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& ACaption);
  const QRect& CaptionRect() const { return FCaptionRect; }
  void SetCaptionRect(const QRect& ARect) { FCaptionRect = ARect; }
  const QFont& Police() const { return FFont; }
  void SetFont(const QFont& APolice) { FFont = APolice; }
  bool ModeImage() const { return FModeImage; }
  void SetModeImage(bool AValeur) { FModeImage = AValeur; }
  // The glyph and the state image (empty when none); the state image is
  // drawn when first asked for after a change, at the latest by the paint.
  const TBitmap* Bitmap() const { return FBitmap ? &*FBitmap : nullptr; }
  const TBitmap* BitmapActif() const;
  // The frame of the current state, 0 to 5.
  int Frame() const;

  TNotifyEvent OnClick, OnMouseEnter, OnMouseLeave;
  TMouseEvent OnMouseDown;

  // The control's click, as a left button released over it makes it.
  virtual void Click();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  // A change of state, caption or glyph: the state image is drawn again
  // when next needed, once for all the changes made meanwhile.
  void MettreAJourImageEtat();
  void DessinerImageEtat() const;
  void DiffuserGroupe();
  void RecevoirGroupe(const TKxFlatBoutonImage& AEmetteur);
  void Etats(TEStateBouton AEtat, bool AValeur);

  std::optional<TBitmap> FBitmap;
  mutable std::optional<TBitmap> FBitmapEtat;
  mutable bool FImageEtatPerimee = false;
  bool FDragging = false, FPresse = false;
  TEStatesBouton FState = Etat(TEStateBouton::TE_Normal);
  int32_t FGroupIndex = 0;
  bool FAllowAllUp = false;
  core::Integer FTransparentColor = clFuchsia;
  QString FCaption;
  QRect FCaptionRect;
  QFont FFont;
  bool FTransparent = true;
  bool FModeImage = false;
};

}  // namespace desktop::widgets
