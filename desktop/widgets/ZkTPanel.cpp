#include "desktop/widgets/ZkTPanel.h"

#include <QEvent>
#include <QFontMetrics>

#include "desktop/widgets/EnfantsDeType.h"
#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

void TGraphicPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(backgroundRole()));
  ApresPeinture(p);
}

void TGraphicPanel::ApresPeinture(QPainter& APainter) {
  if (OnPaint) OnPaint(this, APainter);
}

TZkTCustomPanel::TZkTCustomPanel(QWidget* AParent)
    : QWidget(AParent),
      FDisabledColor(clBtnFace),
      FBevelInnerLightColor(clBtnHighlight),
      FBevelInnerShadowColor(clBtnShadow),
      FBevelOuterLightColor(clBtnHighlight),
      FBevelOuterShadowColor(clBtnShadow),
      FCouleur(clBtnFace) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(185, 41);
  CalculerLargeurBord();
}

void TZkTCustomPanel::CalculerLargeurBord() {
  FLargeurBord = FBorderWidth + (FBevelOuter != TBevelCut::bvNone ? FBevelWidth : 0) +
                 (FBevelInner != TBevelCut::bvNone ? FBevelWidth : 0) +
                 (FBorderStyle == TBorderStyle::bsSingle ? 1 : 0);
  // The children are aligned inside the bevels and the border (and the
  // window border, drawn here inside the widget).
  setContentsMargins(FLargeurBord, FLargeurBord, FLargeurBord, FLargeurBord);
}

void TZkTCustomPanel::Modifier() {
  CalculerLargeurBord();
  update();
}

void TZkTCustomPanel::SetBevelInner(TBevelCut v) {
  if (v == FBevelInner) return;
  FBevelInner = v;
  Modifier();
}

void TZkTCustomPanel::SetBevelOuter(TBevelCut v) {
  if (v == FBevelOuter) return;
  FBevelOuter = v;
  Modifier();
}

void TZkTCustomPanel::SetBevelWidth(int v) {
  if (v == FBevelWidth) return;
  FBevelWidth = v;
  Modifier();
}

void TZkTCustomPanel::SetBorderWidth(int v) {
  if (v == FBorderWidth) return;
  FBorderWidth = v;
  Modifier();
}

void TZkTCustomPanel::SetBorderStyle(TBorderStyle v) {
  if (v == FBorderStyle) return;
  FBorderStyle = v;
  Modifier();
}

void TZkTCustomPanel::SetAlignment(Qt::Alignment a) {
  FAlignment = a;
  update();
}

#define QUORVEL_SETTER_COULEUR(Nom, Champ) \
  void TZkTCustomPanel::Nom(core::Integer c) { \
    if (c == Champ) return;                     \
    Champ = c;                                  \
    update();                                   \
  }
QUORVEL_SETTER_COULEUR(SetDisabledColor, FDisabledColor)
QUORVEL_SETTER_COULEUR(SetBevelInnerLightColor, FBevelInnerLightColor)
QUORVEL_SETTER_COULEUR(SetBevelInnerShadowColor, FBevelInnerShadowColor)
QUORVEL_SETTER_COULEUR(SetBevelOuterLightColor, FBevelOuterLightColor)
QUORVEL_SETTER_COULEUR(SetBevelOuterShadowColor, FBevelOuterShadowColor)
QUORVEL_SETTER_COULEUR(SetColor, FCouleur)
#undef QUORVEL_SETTER_COULEUR

void TZkTCustomPanel::SetCaption(const QString& c) {
  FCaption = c;
  update();
}

void TZkTCustomPanel::SetAvecEtCommercial(bool v) {
  FAvecEtCommercial = v;
  update();
}

void TZkTCustomPanel::SetParamWidth(int v) {
  FParamWidth = v;
  for (auto* p : EnfantsDeType<TZkTCustomPanel>(this)) p->SetParamWidth(v);
}

void TZkTCustomPanel::SetParamHeight(int v) {
  FParamHeight = v;
  for (auto* p : EnfantsDeType<TZkTCustomPanel>(this)) p->SetParamHeight(v);
}

void TZkTCustomPanel::InvalidateChilds() {
  for (auto* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->update();
}

void TZkTCustomPanel::PreResize() {
  if (OnPreResize) OnPreResize(this);
}

void TZkTCustomPanel::PostResize() {
  if (OnPostResize) OnPostResize(this);
}

void TZkTCustomPanel::resizeEvent(QResizeEvent* e) {
  // Qt tells of a size already taken: both notifications come with it.
  if (!FChargement) PreResize();
  QWidget::resizeEvent(e);
  if (!FChargement) PostResize();
}

void TZkTCustomPanel::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    update();
    for (auto* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!w->isWindow()) w->setEnabled(isEnabled());
  }
}

void TZkTCustomPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect r = rect();
  // A frame of width w: top and left in one colour, bottom and right in the other.
  auto cadre = [&](int w, const QColor& hautGauche, const QColor& basDroite) {
    for (int i = 0; i < w && r.width() > 0 && r.height() > 0; ++i) {
      p.fillRect(QRect(r.left(), r.top(), r.width(), 1), hautGauche);
      p.fillRect(QRect(r.left(), r.top(), 1, r.height()), hautGauche);
      p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), basDroite);
      p.fillRect(QRect(r.right(), r.top(), 1, r.height()), basDroite);
      r.adjust(1, 1, -1, -1);
    }
  };
  auto biseau = [&](TBevelCut b, core::Integer clair, core::Integer ombre) {
    if (b == TBevelCut::bvNone) return;
    const QColor c = VersQColor(clair), o = VersQColor(ombre);
    if (b == TBevelCut::bvLowered)
      cadre(FBevelWidth, o, c);
    else
      cadre(FBevelWidth, c, o);
  };
  if (FBorderStyle == TBorderStyle::bsSingle) cadre(1, Qt::black, Qt::black);
  biseau(FBevelOuter, FBevelOuterLightColor, FBevelOuterShadowColor);
  const QColor couleur = VersQColor(FCouleur);
  cadre(FBorderWidth, couleur, couleur);
  biseau(FBevelInner, FBevelInnerLightColor, FBevelInnerShadowColor);
  const bool normal = isEnabled() || FDisabledColor == clNone;
  p.fillRect(r, normal ? couleur : VersQColor(FDisabledColor));
  p.setFont(font());
  const int h = QFontMetrics(font()).boundingRect(QStringLiteral("W")).height();
  if (!FCaption.isEmpty() && h < r.top() + r.bottom() + 1) {
    QRect t = r;
    t.setTop((r.top() + r.bottom() + 1 - h) / 2);
    t.setHeight(h);
    // The caption's "&" is a mnemonic unless shown as it is.
    const int drapeaux = static_cast<int>(FAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter |
                         Qt::TextExpandTabs | Qt::TextSingleLine |
                         (FAvecEtCommercial ? 0 : static_cast<int>(Qt::TextShowMnemonic));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(t, drapeaux, FCaption.left(255));
  }
}

}  // namespace desktop::widgets
