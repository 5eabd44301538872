#include "desktop/widgets/KxCheckBox.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <algorithm>

#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsControlesSkin.h"
#include "desktop/widgets/Ressources.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {

namespace {
using core::kJeuxCouleursSouris;
constexpr core::Integer kBlanc = 0xFFFFFF;

// A one-pixel frame inside R (right and bottom exclusive, as on Windows).
void Cadre(QPainter& p, const QRect& r, const QColor& c) {
  if (r.width() <= 0 || r.height() <= 0) return;
  p.fillRect(r.left(), r.top(), r.width(), 1, c);
  p.fillRect(r.left(), r.bottom(), r.width(), 1, c);
  p.fillRect(r.left(), r.top(), 1, r.height(), c);
  p.fillRect(r.right(), r.top(), 1, r.height(), c);
}


}  // namespace

TKxCustomCBRB::TKxCustomCBRB(QWidget* AParent)
    : QWidget(AParent),
      FCouleurCoche(kJeuxCouleursSouris.CouleurFoncee),
      FCouleurCadre(kJeuxCouleursSouris.CouleurMoyen1),
      FCouleurFondcadre(kBlanc),
      FCouleurInactive(kJeuxCouleursSouris.CouleurMoyen1),
      FCouleurClick(kJeuxCouleursSouris.CouleurMoyen1),
      FColor(kJeuxCouleursSouris.CouleurLight) {
  resize(93, 17);
  setFocusPolicy(Qt::StrongFocus);
  setFont(QFont(QStringLiteral("Arial"), 8));
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  FEnCreation = false;
}

void TKxCustomCBRB::SetChecked(bool AChecked) {
  if (AChecked == FChecked && FState != TCheckBoxState::cbGrayed) return;
  FChecked = AChecked;
  FState = AChecked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
  update();
  EtatChange();
}

void TKxCustomCBRB::SetState(TCheckBoxState AState) {
  FState = AState;
  FChecked = AState == TCheckBoxState::cbChecked;
  update();
  EtatChange();
}

void TKxCustomCBRB::InitialiserChecked(bool AChecked) {
  if (AChecked == FChecked && FState != TCheckBoxState::cbGrayed) return;
  FChecked = AChecked;
  FState = AChecked ? TCheckBoxState::cbChecked : TCheckBoxState::cbUnchecked;
  update();
}

void TKxCustomCBRB::InitialiserEtat(TCheckBoxState AState) {
  FState = AState;
  FChecked = AState == TCheckBoxState::cbChecked;
  update();
}

void TKxCustomCBRB::SetAutoSize(bool v) {
  FAutoSize = v;
  Redimensionner();
}

void TKxCustomCBRB::SetWordWrap(bool v) {
  if (v == FWordWrap) return;
  FWordWrap = v;
  Redimensionner();
}

void TKxCustomCBRB::SetTransparent(bool v) {
  FTransparent = v;
  update();
}

void TKxCustomCBRB::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  MettreAJourRaccourci();
  Redimensionner();
  update();
}

void TKxCustomCBRB::SetEnChargement(bool AEnChargement) {
  FEnChargement = AEnChargement;
  if (!AEnChargement) Redimensionner();
}

void TKxCustomCBRB::SetColor(core::Integer c) {
  FColor = c;
  FParentColor = false;
  update();
}

void TKxCustomCBRB::SetParentColor(bool v) {
  FParentColor = v;
  update();
}

void TKxCustomCBRB::MettreAJourRaccourci() {
  if (FRaccourci) releaseShortcut(FRaccourci);
  FRaccourci = 0;
  const QKeySequence k = QKeySequence::mnemonic(FCaption);
  if (!k.isEmpty()) FRaccourci = grabShortcut(k);
}

bool TKxCustomCBRB::AvecFocusVisible() const { return (focusPolicy() & Qt::TabFocus) && hasFocus(); }

QSize TKxCustomCBRB::MesurerTexte(int ALargeurDisponible) const {
  const QFontMetrics fm(font());
  const int hw = fm.height();
  if (FWordWrap) {
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(ALargeurDisponible, 1), 1 << 20),
                                    Qt::TextWordWrap | Qt::TextShowMnemonic, FCaption);
    return {FCaption.isEmpty() ? 0 : r.width(), std::max(r.height(), hw)};
  }
  return {FCaption.isEmpty() ? 0 : fm.horizontalAdvance(SansMnemonique(FCaption)), hw};
}

void TKxCustomCBRB::Redimensionner() {
  if (!FAutoSize || FEnChargement || FEnCreation) return;
  const QSize t = MesurerTexte(width() - LargeurBoite() - MargeTexteAuto());
  const desktop::rules::TTailleCaseACocher taille = TailleAuto(t.width(), t.height());
  resize(taille.Largeur, taille.Hauteur);
  update();
}

QColor TKxCustomCBRB::CouleurFond() const {
  if (FParentColor && parentWidget()) return parentWidget()->palette().color(parentWidget()->backgroundRole());
  return VersQColor(FColor);
}

QSize TKxCustomCBRB::sizeHint() const {
  const QSize t = MesurerTexte(QWIDGETSIZE_MAX / 2);
  const desktop::rules::TTailleCaseACocher a = TailleAuto(t.width(), t.height());
  return {a.Largeur, a.Hauteur};
}

int TKxCustomCBRB::PeindreFondEtTexte(QPainter& p, core::Integer ACouleurTexteInactif) {
  const QFontMetrics fm(font());
  const int b = LargeurBoite(), bh = HauteurBoite();
  const int a = (fm.height() + 6 - bh) / 2;
  const QSize t = MesurerTexte(width() - b - MargeTexte());
  const int fh = std::max(bh, t.height() + 2) + 4;
  const desktop::rules::TTailleCaseACocher auto_ = TailleAuto(t.width(), t.height());
  const int fw = auto_.Largeur;
  // Background.
  if (FTransparent)
    TKxDessinerObjet::DoTrans(&p, this, true);
  else
    p.fillRect(rect(), CouleurFond());
  // Caption.
  const bool rtl = DroiteAGauche();
  p.setPen(VersQColor(isEnabled() ? FCouleurPolice : ACouleurTexteInactif));
  p.setBrush(Qt::NoBrush);
  const int haut = t.height() < height() ? (height() - t.height()) / 2 : 1;
  const QRect rt = rtl ? RectW(6, haut, width() - b - 6, height() - 1) : RectW(b + 6, haut, width() - 6, height() - 1);
  int drapeaux = Qt::TextShowMnemonic | Qt::AlignTop | (rtl ? Qt::AlignRight : Qt::AlignLeft);
  drapeaux |= FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine;
  p.drawText(rt, drapeaux, FCaption);
  // Focus rectangle, dotted.
  if (AvecFocusVisible()) {
    int haut_f, bas_f;
    if (height() < fh) {
      haut_f = 1;
      bas_f = height() - 1;
    } else {
      haut_f = (height() - fh) / 2 + 2;
      bas_f = (height() + fh) / 2 - 2;
    }
    const int l = std::min(fw, width()) - 5 + (FCaption.isEmpty() ? ElargissementFocusSansTexte() : 0);
    const platform::TRect rf = rtl ? platform::TRect{width() - std::min(fw, width()) + 5, haut_f, width() - 1, bas_f - 1}
                                   : platform::TRect{0, haut_f, l - 1, bas_f - 1};
    for (const platform::TPoint& pt : desktop::rules::PointsCadrePointille(rf, true)) p.fillRect(pt.X, pt.Y, 1, 1, Qt::black);
  }
  return a;
}

bool TKxCustomCBRB::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut) {
    if (static_cast<QShortcutEvent*>(e)->shortcutId() == FRaccourci && isEnabled()) {
      if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
      Click();
      return true;
    }
  } else if (e->type() == QEvent::FontChange) {
    Redimensionner();
  }
  return QWidget::event(e);
}

void TKxCustomCBRB::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    FCliqueGauche = true;
    if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::MouseFocusReason);
  }
  update();
}

void TKxCustomCBRB::mouseReleaseEvent(QMouseEvent* e) {
  const bool clic = e->button() == Qt::LeftButton && FCliqueGauche && rect().contains(e->position().toPoint());
  if (e->button() == Qt::LeftButton) FCliqueGauche = false;
  update();
  if (clic && isEnabled()) Click();
}

void TKxCustomCBRB::keyReleaseEvent(QKeyEvent* e) {
  if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() &&
      BasculeParClavier() && hasFocus() && isEnabled()) {
    update();
    Click();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

void TKxCustomCBRB::focusInEvent(QFocusEvent* e) {
  update();
  QWidget::focusInEvent(e);
}

void TKxCustomCBRB::focusOutEvent(QFocusEvent* e) {
  update();
  QWidget::focusOutEvent(e);
}

void TKxCustomCBRB::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::LayoutDirectionChange) update();
  QWidget::changeEvent(e);
}

// ---- check box

TKxCustomCheckBox::TKxCustomCheckBox(QWidget* AParent) : TKxCustomCBRB(AParent) {}

void TKxCustomCheckBox::SetHauteurCadre(int v) {
  FDim.SetHauteurCadre(v);
  update();
}
void TKxCustomCheckBox::SetLargeurCadre(int v) {
  FDim.SetLargeurCadre(v);
  update();
}
void TKxCustomCheckBox::SetHauteurCoche(int v) {
  FDim.SetHauteurCoche(v);
  update();
}
void TKxCustomCheckBox::SetLargeurCoche(int v) {
  FDim.SetLargeurCoche(v);
  update();
}

void TKxCustomCheckBox::EtatChange() {
  if (!EnChargement() && OnClick) OnClick();
}

void TKxCustomCheckBox::ClicBascule() {
  if (!isEnabled()) return;
  SetState(desktop::rules::EtatSuivantCaseACocher(State(), AllowGrayed()));
  update();
}

desktop::rules::TTailleCaseACocher TKxCustomCheckBox::TailleAuto(int ALargeurTexte, int AHauteurTexte) const {
  return desktop::rules::TailleCaseACocher(ALargeurTexte, AHauteurTexte, FDim.LargeurCadre, FDim.HauteurCadre,
                               Caption().isEmpty());
}

void TKxCustomCheckBox::paintEvent(QPaintEvent*) {
  if (FDessinEnCours) return;
  FDessinEnCours = true;
  QPainter p(this);
  const bool rtl = DroiteAGauche();
  const int a = PeindreFondEtTexte(p, rtl ? CouleurCadre() : CouleurInactive());
  const int l = FDim.LargeurCadre, h = FDim.HauteurCadre;
  const int x0 = rtl ? width() - l - 2 : 0;  // the box's shift from its left-to-right place
  Cadre(p, RectW(x0 + 1, a, x0 + l + 1, a + h), VersQColor(isEnabled() ? CouleurCadre() : CouleurInactive()));
  if (CliqueGauche())
    p.fillRect(RectW(x0 + 2, a + 1, x0 + l, a + h - 1), VersQColor(CouleurClick()));
  else if (isEnabled())
    p.fillRect(RectW(x0 + 2, a + 1, x0 + l, a + h - 1), VersQColor(CouleurFondcadre()));
  if (State() != TCheckBoxState::cbUnchecked) {
    const QRect marque(x0 + (l - FDim.LargeurCoche) / 2 + 1, a + (h - FDim.HauteurCoche) / 2, FDim.LargeurCoche,
                       FDim.HauteurCoche);
    const core::Integer c = isEnabled() ? CouleurCoche() : CouleurInactive();
    if (State() == TCheckBoxState::cbChecked) {
      p.fillRect(marque, VersQColor(c));
    } else {
      QImage hachures(marque.size(), QImage::Format_ARGB32_Premultiplied);
      hachures.fill(Qt::transparent);
      TKxDessinerObjet::DessinerHachures(hachures, hachures.rect(), 3, 1, c);
      p.drawImage(marque.topLeft(), hachures);
    }
  }
  FDessinEnCours = false;
}

// ---- radio button

TKxCustomRadioButton::TKxCustomRadioButton(QWidget* AParent) : TKxCustomCBRB(AParent) {}

void TKxCustomRadioButton::SetDiametreBouton(int v) {
  FDiametreCadre = std::max({v, 0, FDiametreCoche});
  update();
}
void TKxCustomRadioButton::SetDiametreCoche(int v) {
  FDiametreCoche = std::clamp(v, 0, FDiametreCadre);
  update();
}

void TKxCustomRadioButton::ClicBascule() {
  if (!Checked())
    SetChecked(true);
  else
    update();
}

void TKxCustomRadioButton::EtatChange() {
  if (!Checked()) return;
  setFocusPolicy(Qt::StrongFocus);
  if (QWidget* parent = parentWidget())
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (auto* r = dynamic_cast<TKxCustomRadioButton*>(w); r && r != this && r->GroupeIndex() == FGroupeIndex) {
        r->SetChecked(false);
        r->setFocusPolicy(Qt::ClickFocus);  // off the tab order, still focused by a click
      }
  if (!EnChargement() && OnClick) OnClick();
}

desktop::rules::TTailleCaseACocher TKxCustomRadioButton::TailleAuto(int ALargeurTexte, int AHauteurTexte) const {
  return desktop::rules::TailleBoutonRadio(ALargeurTexte, AHauteurTexte, FDiametreCadre);
}

void TKxCustomRadioButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool rtl = DroiteAGauche();
  const int a = PeindreFondEtTexte(p, rtl ? CouleurInactive() : CouleurCadre());
  const int d = FDiametreCadre;
  const int x0 = rtl ? width() - d - 2 : 0;
  const QRect cercle = RectW(x0 + 1, a, x0 + d + 1, a + d);
  p.setPen(VersQColor(isEnabled() ? CouleurCadre() : CouleurInactive()));
  if (CliqueGauche())
    p.setBrush(VersQColor(CouleurClick()));
  else if (isEnabled())
    p.setBrush(VersQColor(CouleurFondcadre()));
  else
    p.setBrush(Qt::NoBrush);
  p.drawEllipse(cercle.adjusted(0, 0, -1, -1));
  if (State() == TCheckBoxState::cbChecked) {
    const int e = (d - FDiametreCoche) / 2;
    const QColor c = VersQColor(isEnabled() ? CouleurCoche() : CouleurInactive());
    p.setPen(c);
    p.setBrush(c);
    p.drawEllipse(RectW(x0 + e + 1, a + e, x0 + e + FDiametreCoche + 1, a + e + FDiametreCoche).adjusted(0, 0, -1, -1));
  }
}

// ---- skinned

namespace {
template <class W>
void ReglerSkin(W* w, TKxCustomSkinnable& m, TKxbsSkinData* s, EnumModeleFont AModele, bool ACheckBox) {
  const core::TJeuxCouleurs& j = s->SkinJeuxCouleurs();
  if (!w->ParentColor()) w->SetColor(j.CouleurLight);
  w->SetCouleurCoche(j.CouleurFoncee);
  if (ACheckBox) w->SetCouleurClick(j.CouleurMoyen1);
  if (m.GetUseSkinFont()) {
    core::Integer c = w->CouleurPolice();
    AppliquerModeleFont(w, s->GetFont(AModele), c);
    w->SetCouleurPolice(c);
  }
}
}  // namespace

TKxSkinCheckBox::TKxSkinCheckBox(QWidget* AParent) : TSkinnableSur(AParent) {
  FSkinnable.SetOnInitialiseSkinData(
      [this](TKxbsSkinData* s) { ReglerSkin(this, FSkinnable, s, EnumModeleFont::MF_CHECKBOX, true); });
}

TKxSkinRadioButton::TKxSkinRadioButton(QWidget* AParent) : TSkinnableSur(AParent) {
  FSkinnable.SetOnInitialiseSkinData(
      [this](TKxbsSkinData* s) { ReglerSkin(this, FSkinnable, s, EnumModeleFont::MF_RADIO, false); });
}

}  // namespace desktop::widgets
