#pragma once
// Plain panels: one that lets its owner paint over it, and one drawn wholly
// by the program (bevel colours, a disabled colour, the caption's "&" shown
// as it is on request, the border thickness handed down to child panels,
// resize notifications once loading is over). Qt has no child alignment of
// its own: the border thickness becomes the panel's contents margins, which
// its layout and aligned children follow.
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "desktop/widgets/KxFlatBoutonImage.h"
#include "core/Types.h"

namespace desktop::widgets {

// The owner paints on the panel after it has painted itself.
class TGraphicPanel : public QWidget {
 public:
  using QWidget::QWidget;
  std::function<void(QWidget* Sender, QPainter& ACanvas)> OnPaint;

 protected:
  void paintEvent(QPaintEvent*) override;
  virtual void ApresPeinture(QPainter& APainter);
};

enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBorderStyle : uint8_t { bsNone, bsSingle };

class TZkTCustomPanel : public QWidget {
 public:
  explicit TZkTCustomPanel(QWidget* AParent = nullptr);

  int LargeurBord() const { return FLargeurBord; }
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut v);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut v);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int v);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int v);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle v);
  Qt::Alignment Alignment() const { return FAlignment; }
  void SetAlignment(Qt::Alignment a);
  core::Integer DisabledColor() const { return FDisabledColor; }
  void SetDisabledColor(core::Integer c);
  core::Integer BevelInnerLightColor() const { return FBevelInnerLightColor; }
  void SetBevelInnerLightColor(core::Integer c);
  core::Integer BevelInnerShadowColor() const { return FBevelInnerShadowColor; }
  void SetBevelInnerShadowColor(core::Integer c);
  core::Integer BevelOuterLightColor() const { return FBevelOuterLightColor; }
  void SetBevelOuterLightColor(core::Integer c);
  core::Integer BevelOuterShadowColor() const { return FBevelOuterShadowColor; }
  void SetBevelOuterShadowColor(core::Integer c);
  core::Integer Color() const { return FCouleur; }
  void SetColor(core::Integer c);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& c);
  bool AvecEtCommercial() const { return FAvecEtCommercial; }
  void SetAvecEtCommercial(bool v);
  bool Locked() const { return FLocked; }
  void SetLocked(bool v) { FLocked = v; }
  int ParamWidth() const { return FParamWidth; }
  void SetParamWidth(int v);
  int ParamHeight() const { return FParamHeight; }
  void SetParamHeight(int v);
  // While loading, resizes notify nothing.
  void SetChargement(bool v) { FChargement = v; }
  void InvalidateChilds();

  TNotifyEvent OnPreResize, OnPostResize;

 protected:
  virtual void PreResize();
  virtual void PostResize();
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void CalculerLargeurBord();
  void Modifier();

  core::Integer FDisabledColor;
  core::Integer FBevelInnerLightColor, FBevelInnerShadowColor, FBevelOuterLightColor, FBevelOuterShadowColor;
  core::Integer FCouleur;
  TBevelCut FBevelInner = TBevelCut::bvNone, FBevelOuter = TBevelCut::bvRaised;
  int FBevelWidth = 1, FBorderWidth = 0;
  TBorderStyle FBorderStyle = TBorderStyle::bsNone;
  bool FLocked = false;
  int FLargeurBord = 0;
  int FParamWidth = 1, FParamHeight = 1;
  Qt::Alignment FAlignment = Qt::AlignHCenter;
  bool FAvecEtCommercial = false;
  bool FChargement = false;
  QString FCaption;
};

class TZkTPanel : public TZkTCustomPanel {
 public:
  using TZkTCustomPanel::TZkTCustomPanel;
};

}  // namespace desktop::widgets
