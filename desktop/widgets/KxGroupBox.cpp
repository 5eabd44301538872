#include "desktop/widgets/KxGroupBox.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <QShowEvent>
#include <algorithm>
#include <cmath>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsControlesSkin.h"
#include "desktop/widgets/Ressources.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {

namespace {
constexpr core::Integer kGris = core::kJeuxCouleursSouris.CouleurMoyen1;
}  // namespace

// ---- group box

TKxCustomGroupBox::TKxCustomGroupBox(QWidget* AParent)
    : QWidget(AParent), FArrondi(this), FTransmetteur(this), FCouleurTitreInactif(kGris) {
  setFont(QFont(QStringLiteral("Arial"), 8));
  FArrondi.CouleurBordure().SetCouleurActive(kGris);
  FArrondi.CouleurBordure().SetCouleurInactive(kGris);
  FArrondi.SetRayonCourbure(8);
  FArrondi.SetCoinsArrondis(desktop::rules::kCoinsArrondisDefaut);  // the top-left corner, under the title, stays square
  FArrondi.SetParentRayonCourbure(true);
  FArrondi.SetParentCoinsArrondis(true);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(1);
  FArrondi.SetMAJRegion(true);
  SetBorderWidth(10);
}

void TKxCustomGroupBox::SetBorderWidth(int v) {
  const int minimum =
      static_cast<int>(FArrondi.LargeurBordure()) + static_cast<int>(std::nearbyint(0.3 * FArrondi.RayonCourbure()));
  FBorderWidth = std::max(v, minimum);
  MettreAJourMarges();
}

void TKxCustomGroupBox::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}

core::Integer TKxCustomGroupBox::Color() const {
  if (FCouleur) return *FCouleur;
  const QWidget* source = parentWidget() ? parentWidget() : this;
  return DepuisQColor(source->palette().color(source->backgroundRole()));
}

QColor TKxCustomGroupBox::CouleurFond() const { return VersQColor(Color()); }

void TKxCustomGroupBox::SetColor(core::Integer c) {
  FCouleur = c;
  update();
}

int TKxCustomGroupBox::HauteurBande() const { return QFontMetrics(font()).height(); }

void TKxCustomGroupBox::MettreAJourMarges() {
  setContentsMargins(FBorderWidth, FBorderWidth + HauteurBande(), FBorderWidth, FBorderWidth);
  FArrondi.SetMAJRegion(true);
  update();
}

void TKxCustomGroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QFontMetrics fm(font());
  const int h = fm.height();
  p.fillRect(rect(), CouleurFond());
  // The frame around the area below the title's middle line.
  FArrondi.AppliquerArrondis(false, &p, RectW(0, h / 2 + 3, width(), height()));
  if (FCaption.isEmpty()) return;
  p.setFont(font());
  const int l = fm.horizontalAdvance(SansMnemonique(FCaption));
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  const QRect r(rtl ? width() - l : 0, 0, l, h);
  p.fillRect(r, CouleurFond());  // opaque behind the text
  p.setPen(isEnabled() ? QColor(Qt::black) : VersQColor(FCouleurTitreInactif));
  p.drawText(r, Qt::TextSingleLine | Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignTop, FCaption);
}

void TKxCustomGroupBox::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange) {
    if (FGestionActivation) FTransmetteur.MAJActivationDesDescandants(isEnabled());
    update();
  } else if (e->type() == QEvent::FontChange) {
    MettreAJourMarges();
  } else if (e->type() == QEvent::PaletteChange) {
    update();
  }
}

void TKxCustomGroupBox::resizeEvent(QResizeEvent* e) {
  FArrondi.SetMAJRegion(true);
  QWidget::resizeEvent(e);
}

// ---- skinned group box

TKxSkinGroupBox::TKxSkinGroupBox(QWidget* AParent) : TSkinnableSur(AParent) {
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) { InitialiserCouleursSkin(s); });
}

void TKxSkinGroupBox::InitialiserCouleursSkin(TKxbsSkinData* s) {
  if (!s) return;
  Arrondi().CouleurBordure().SetCouleurActive(s->SkinJeuxCouleurs().CouleurMoyen1);
  if (FSkinnable.GetUseSkinFont()) {
    core::Integer c = CouleurPolice();
    AppliquerModeleFont(this, s->GetFont(EnumModeleFont::MF_GROUPBOX), c);
    SetCouleurPolice(c);
  }
}

// ---- check-box group box

TKxCustomCheckBoxGroupBox::TKxCustomCheckBoxGroupBox(QWidget* AParent)
    : TKxCustomGroupBox(AParent), FCheckBox(new TKxCustomCheckBox(this)) {
  FCheckBox->setFocusPolicy(Qt::ClickFocus);  // off the tab order
  FCheckBox->SetCaption(objectName());
  FCheckBox->SetTransparent(false);
  FCheckBox->setFont(font());
  MettreAJourMarges();
  PlacerCaseTitre();
}

void TKxCustomCheckBoxGroupBox::SetCaption(const QString& ACaption) {
  FCheckBox->SetCaption(ACaption);
  PlacerCaseTitre();
  update();
}

void TKxCustomCheckBoxGroupBox::SetTag(int v) {
  TKxCustomGroupBox::SetTag(v);
  FCheckBox->setProperty("Tag", v);
}

int TKxCustomCheckBoxGroupBox::HauteurBande() const {
  return std::max(TKxCustomGroupBox::HauteurBande(), FCheckBox ? FCheckBox->HauteurCadre() : 0);
}

void TKxCustomCheckBoxGroupBox::PlacerCaseTitre() {
  if (!FCheckBox) return;
  MettreAJourMarges();
  const int bord = static_cast<int>(Arrondi().LargeurBordure());
  // The box's outline starts at x 1 of the check box: it lands on the frame's line.
  const int x = layoutDirection() == Qt::RightToLeft ? width() - FCheckBox->width() + bord : -bord;
  FCheckBox->move(x, 0);
  FCheckBox->raise();
}

void TKxCustomCheckBoxGroupBox::changeEvent(QEvent* e) {
  TKxCustomGroupBox::changeEvent(e);
  if (e->type() == QEvent::FontChange && FCheckBox) {
    FCheckBox->setFont(font());
    PlacerCaseTitre();
  } else if (e->type() == QEvent::LayoutDirectionChange) {
    PlacerCaseTitre();
  }
}

void TKxCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* e) {
  TKxCustomGroupBox::resizeEvent(e);
  PlacerCaseTitre();
}

TKxSkinCheckBoxGroupBox::TKxSkinCheckBoxGroupBox(QWidget* AParent) : TSkinnableSur(AParent) {
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) { InitialiserCouleursSkin(s); });
}

void TKxSkinCheckBoxGroupBox::InitialiserCouleursSkin(TKxbsSkinData* s) {
  if (!s) return;
  const core::TJeuxCouleurs& j = s->SkinJeuxCouleurs();
  SetColor(j.CouleurLight);
  SetCouleurCocheCB(j.CouleurFoncee);
  SetCouleurClickCB(j.CouleurMoyen1);
  Arrondi().CouleurBordure().SetCouleurActive(j.CouleurMoyen1);
  // The check-box font, whatever UseSkinFont says.
  core::Integer c = CheckBox().CouleurPolice();
  AppliquerModeleFont(this, s->GetFont(EnumModeleFont::MF_CHECKBOX), c);
  CheckBox().SetCouleurPolice(c);
}

// ---- skinned panel

TKxCustomSkinPanel::TKxCustomSkinPanel(QWidget* AParent)
    : QWidget(AParent), FSkinnable(this), FTransmetteur(this), FColor(DepuisQColor(palette().color(QPalette::Window))) {
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) { InitialiserCouleursSkin(s); });
}

void TKxCustomSkinPanel::SetColor(core::Integer c) {
  FColor = c;
  update();
}

void TKxCustomSkinPanel::SetCaption(const QString& c) {
  FCaption = c;
  update();
}

int TKxCustomSkinPanel::LargeurBord() const {
  return BorderWidth + (BevelOuter != TBevelCut::bvNone ? BevelWidth : 0) +
         (BevelInner != TBevelCut::bvNone ? BevelWidth : 0) + (BorderStyleSingle ? 1 : 0);
}

void TKxCustomSkinPanel::InitialiserCouleursSkin(TKxbsSkinData* s) {
  if (!s) return;
  SetColor(s->SkinJeuxCouleurs().CouleurLight);
  if (OnPostInitSkinData) OnPostInitSkinData(s);
}

void TKxCustomSkinPanel::PreResize() {
  if (OnPreResize) OnPreResize(this);
}

void TKxCustomSkinPanel::PostResize() {
  if (OnPostResize) OnPostResize(this);
}

bool TKxCustomSkinPanel::event(QEvent* e) {
  FSkinnable.TraiterEvenement(e);
  const bool r = QWidget::event(e);
  if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && OnShowingChanged) OnShowingChanged(this);
  return r;
}

void TKxCustomSkinPanel::paintEvent(QPaintEvent*) {
  {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(FColor));
    if (!FCaption.isEmpty()) p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, FCaption);
  }
  if (OnPaint) OnPaint(this);
}

void TKxCustomSkinPanel::resizeEvent(QResizeEvent* e) {
  // Qt reports a size already taken: both events come from here.
  if (!FEnChargement) PreResize();
  QWidget::resizeEvent(e);
  if (!FEnChargement) PostResize();
}

void TKxCustomSkinPanel::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::EnabledChange && FGestionActivation) FTransmetteur.MAJActivationDesDescandants(isEnabled());
}

// ---- skinned rounded panel

TKxSkinPanelArrondi::TKxSkinPanelArrondi(QWidget* AParent) : TSkinnableSur(AParent) {
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) { InitialiserCouleursSkin(s); });
}

void TKxSkinPanelArrondi::InitialiserCouleursSkin(TKxbsSkinData* s) {
  if (!s) return;
  const core::TJeuxCouleurs& j = s->SkinJeuxCouleurs();
  SetColor(j.CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(j.CouleurFoncee);
  Arrondi().CouleurBordure().SetCouleurInactive(j.CouleurFoncee);
}

}  // namespace desktop::widgets
