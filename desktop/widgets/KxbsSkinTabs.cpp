#include "desktop/widgets/KxbsSkinTabs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionTabWidgetFrame>
#include <cmath>

#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsControlesSkin.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

namespace {
// Platform colour values (lowest byte red).
constexpr core::Integer kSurvolSansSkin = 0xD2BDB6, kFocusSansSkin = 0xB59385;
constexpr int kHauteurOngletDefaut = 20;

QString VersTexte(const core::String& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

// ---- tab strip

TKxbsTabBar::TKxbsTabBar(TKxbsSkinPageControl& APageControl) : QTabBar(&APageControl), FPageControl(APageControl) {
  setMouseTracking(true);
  setDrawBase(false);
}

void TKxbsTabBar::EffacerSouris() {
  if (FSouris == -1) return;
  FSouris = -1;
  update();
}

void TKxbsTabBar::mouseMoveEvent(QMouseEvent* e) {
  const int i = tabAt(e->position().toPoint());
  if (i != FSouris) {
    FSouris = i;
    update();
  }
  QTabBar::mouseMoveEvent(e);
}

void TKxbsTabBar::leaveEvent(QEvent* e) {
  EffacerSouris();
  QTabBar::leaveEvent(e);
}

QSize TKxbsTabBar::tabSizeHint(int AIndex) const {
  QSize s = QTabBar::tabSizeHint(AIndex);
  const bool vertical = shape() == RoundedWest || shape() == RoundedEast;
  if (vertical) s.setWidth(FPageControl.HauteurOnglets());
  else s.setHeight(FPageControl.HauteurOnglets());
  return s;
}

void TKxbsTabBar::paintEvent(QPaintEvent* e) {
  if (!FPageControl.KxMode()) return QTabBar::paintEvent(e);
  QPainter p(this);
  p.fillRect(rect(), VersQColor(FPageControl.FondOnglets()));
  const int actif = currentIndex();
  for (int i = 0; i < count(); ++i)
    if (i != actif && tabRect(i).intersects(e->rect())) FPageControl.DessinerOnglet(i, tabRect(i), p, i == FSouris, false);
  // The selected tab last, over its neighbours and the display area's edge.
  if (actif >= 0 && actif < count()) FPageControl.DessinerOnglet(actif, tabRect(actif), p, actif == FSouris, true);
}

// ---- page control

TKxbsSkinPageControl::TKxbsSkinPageControl(QWidget* AParent)
    : TSkinnableSur(AParent),
      FArrondi(this),
      FBarre(new TKxbsTabBar(*this)),
      FCouleurFond(clBtnFace),
      FCouleurNonSel(clBtnFace),
      FCouleurSelection(clBtnFace),
      FColorFontDisabledSel(desktop::rules::kGrisNeutre),
      FColorFontDisabledNonSel(desktop::rules::kGrisNeutre) {
  FArrondi.SetRayonCourbure(7);
  FArrondi.SetCoinsArrondis(desktop::rules::kCoinsArrondisDefaut);
  FArrondi.SetParentRayonCourbure(false);
  FArrondi.SetParentCoinsArrondis(false);
  FArrondi.SetBordure(true);
  FArrondi.SetLargeurBordure(2);
  FArrondi.SetMAJRegion(true);
  setTabBar(FBarre);
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) {
    InitialiserCouleursSkin(s);
    ChangeSkinData();
  });
  connect(this, &QTabWidget::currentChanged, this, [this] {
    FBarre->EffacerSouris();
    update();
  });
  ChangeSkinData();
}

void TKxbsSkinPageControl::SetKxMode(bool v) {
  FKxMode = v;
  FBarre->update();
}

void TKxbsSkinPageControl::SetKxRayonCourbure(int v) {
  FRayonCourbure = std::max(0, v);
  FBarre->update();
}

void TKxbsSkinPageControl::SetTabHeight(int v) {
  FTabHeight = v;
  ChangeSkinData();
}

bool TKxbsSkinPageControl::AvecSkin() {
  FSkinnable.InitSiNecessaire();
  TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  return s && !s->Vide();
}

void TKxbsSkinPageControl::SetActivePageIndex(int AIndex) {
  if (AIndex < 0 || AIndex >= count()) return;
  setCurrentIndex(AIndex);
  FBarre->EffacerSouris();
}

void TKxbsSkinPageControl::InitialiserCouleursSkin(TKxbsSkinData* ASkinData) {
  if (!ASkinData) return;
  const core::TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  FCouleurFond = j.CouleurLight;
  FCouleurSelection = j.CouleurFoncee;
  FCouleurNonSel = j.CouleurMoyen1;
  FColorFontDisabledSel = j.CouleurMoyen1;
  FColorFontDisabledNonSel = j.CouleurFoncee;
  FArrondi.CouleurBordure().SetCouleurActive(j.CouleurFoncee);
  FArrondi.CouleurBordure().SetCouleurInactive(j.CouleurFoncee);
  update();
  FBarre->update();
}

const desktop::rules::TPoliceSkin* TKxbsSkinPageControl::PoliceSkin(bool AActif, int ARang) {
  if (!AvecSkin()) return nullptr;
  const desktop::rules::TEntreeSkin* e = FSkinnable.GetKxSkinData()->Entree(AActif ? u"activetab" : u"tab");
  if (!e && AActif) e = FSkinnable.GetKxSkinData()->Entree(u"tab");
  if (!e || e->Polices.empty()) return nullptr;
  return &e->Polices[static_cast<size_t>(std::min<int>(ARang, static_cast<int>(e->Polices.size()) - 1))];
}

void TKxbsSkinPageControl::ChangeSkinData() {
  const desktop::rules::TPoliceSkin* ps = PoliceSkin(false, 0);
  if (!AvecSkin()) {
    setFont(QFont(QStringLiteral("Arial"), 8));
    FHauteurOnglets = FTabHeight > 0 ? FTabHeight : kHauteurOngletDefaut;
  } else if (FSkinnable.GetUseSkinFont() && ps) {
    // A skin font's size is its character height (the platform's negative height).
    QFont f(VersTexte(ps->Nom));
    f.setPixelSize(ps->Taille + 2);
    f.setBold(ps->Gras);
    f.setItalic(ps->Italique);
    setFont(f);
    FHauteurOnglets = 6 + ps->Taille;
  } else {
    setFont(QFont(QStringLiteral("Arial"), 8));
    const desktop::rules::TEntreeSkin* e = FSkinnable.GetKxSkinData()->Entree(u"tab");
    FHauteurOnglets = FTabHeight > 0 ? FTabHeight : e && e->Normal.Hauteur > 0 ? e->Normal.Hauteur : kHauteurOngletDefaut;
  }
  // Qt lays the tabs out again on a style change.
  QEvent style(QEvent::StyleChange);
  QApplication::sendEvent(FBarre, &style);
  QApplication::sendEvent(this, &style);
  if (QWidget* page = currentWidget()) page->update();
}

core::Integer TKxbsSkinPageControl::FondOnglets() { return AvecSkin() ? FCouleurFond : clBtnFace; }

bool TKxbsSkinPageControl::Focalise() const { return FBarre->hasFocus() || hasFocus(); }

QFont TKxbsSkinPageControl::PoliceOnglet() {
  if (!FSkinnable.GetUseSkinFont()) return font();
  const desktop::rules::TPoliceSkin* ps = PoliceSkin(false, 0);
  if (!ps) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    return f;
  }
  QFont f(VersTexte(ps->Nom));
  f.setPixelSize(std::max(1, ps->Taille));
  f.setBold(ps->Gras);
  f.setItalic(ps->Italique);
  return f;
}

void TKxbsSkinPageControl::CouleurTexte(int AIndex, bool ASouris, bool AActif, core::Integer& ACouleur, bool& AGras) {
  const QWidget* page = widget(AIndex);
  const bool pageActive = page && page->isEnabled();
  auto couleur = [&](bool actif, int rang) {
    const desktop::rules::TPoliceSkin* ps = PoliceSkin(actif, rang);
    return ps ? ps->Couleur : clBlack;
  };
  AGras = true;
  if (ASouris && !AActif && pageActive)
    ACouleur = couleur(false, 1);
  else if (!isEnabled() || !pageActive) {
    ACouleur = AActif ? FColorFontDisabledSel : FColorFontDisabledNonSel;
    AGras = false;
  } else if (!AActif) {
    ACouleur = couleur(false, 0);
    AGras = false;
  } else
    ACouleur = couleur(true, Focalise() ? 1 : 0);
}

void TKxbsSkinPageControl::DessinerOnglet(int AIndex, const QRect& R, QPainter& APainter, bool M, bool A) {
  if (AIndex < 0 || AIndex >= count()) return;
  const bool vertical = tabPosition() == West || tabPosition() == East;
  const int W = vertical ? R.height() : R.width(), H = vertical ? R.width() : R.height();
  if (W <= 0 || H <= 0) return;
  const bool skin = AvecSkin();
  QImage b(W, H, QImage::Format_RGB32);
  b.fill(VersQColor(skin ? FCouleurFond : clBtnFace));
  QPainter p(&b);
  const int r = FRayonCourbure;
  QPainterPath forme;
  forme.setFillRule(Qt::WindingFill);
  forme.addRect(0, 0, W - r, H);
  forme.addEllipse(W - 2 * r, 0, 2 * r, 2 * r);
  if (r < H) forme.addRect(W - r, r, r, H - r);
  const bool focus = Focalise();
  core::Integer fond;
  if (M && !A) fond = skin ? FCouleurNonSel : kSurvolSansSkin;
  else if (A && focus) fond = skin ? FCouleurSelection : kFocusSansSkin;
  else if (!A) fond = skin ? FCouleurNonSel : clBtnFace;
  else fond = skin ? FCouleurSelection : kSurvolSansSkin;
  p.fillPath(forme, VersQColor(fond));
  if (A && focus) DessinerCadrePointille(p, RectW(2, 2, W - r, H - 2), Qt::black, true);

  core::Integer couleur = clBlack;
  bool gras = false;
  CouleurTexte(AIndex, M, A, couleur, gras);
  QFont f = PoliceOnglet();
  f.setBold(gras);
  p.setFont(f);
  p.setPen(VersQColor(couleur));
  const QString texte = tabText(AIndex);
  const QIcon icone = tabIcon(AIndex);
  QRect zone(0, 0, W, H);
  if (!icone.isNull()) {
    // The image, then the text, centred together.
    const QSize taille = iconSize();
    const int largeur = taille.width() + 4 + QFontMetrics(f).horizontalAdvance(SansMnemonique(texte));
    const int x = std::max(0, (W - largeur) / 2);
    const QWidget* page = widget(AIndex);
    icone.paint(&p, QRect(x, (H - taille.height()) / 2, taille.width(), taille.height()), Qt::AlignCenter,
                page && page->isEnabled() ? QIcon::Normal : QIcon::Disabled);
    zone.setLeft(x + taille.width() + 4);
    p.drawText(zone, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, texte);
  } else
    p.drawText(zone, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, texte);
  p.end();

  APainter.save();
  if (tabPosition() == West) {
    APainter.translate(R.left(), R.bottom() + 1);
    APainter.rotate(-90);
  } else if (tabPosition() == East) {
    APainter.translate(R.right() + 1, R.top());
    APainter.rotate(90);
  } else
    APainter.translate(R.topLeft());
  APainter.drawImage(0, 0, b);
  APainter.restore();
}

void TKxbsSkinPageControl::paintEvent(QPaintEvent* e) {
  if (width() <= 0 || height() <= 0) return;
  if (!AvecSkin()) return QTabWidget::paintEvent(e);
  QStyleOptionTabWidgetFrame o;
  initStyleOption(&o);
  const QRect zone = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &o, this);
  QPainter p(this);
  p.fillRect(zone, VersQColor(FCouleurFond));
  FArrondi.AppliquerArrondis(false, &p, zone);
}

void TKxbsSkinPageControl::resizeEvent(QResizeEvent* e) {
  FArrondi.SetMAJRegion(true);
  QTabWidget::resizeEvent(e);
}

// ---- tab sheet

TKxbsSkinTabSheet::TKxbsSkinTabSheet(QWidget* AParent) : QWidget(AParent) { SetBorderWidth(5); }

TKxbsSkinPageControl* TKxbsSkinTabSheet::PageControl() const {
  // Qt keeps the pages in the page control's stack: the parent's parent.
  QWidget* pile = parentWidget();
  if (!pile) return nullptr;
  if (auto* c = dynamic_cast<TKxbsSkinPageControl*>(pile)) return c;
  return dynamic_cast<TKxbsSkinPageControl*>(pile->parentWidget());
}

void TKxbsSkinTabSheet::SetBorderWidth(int v) {
  if (TKxbsSkinPageControl* c = PageControl()) {
    const int minimum = static_cast<int>(c->Arrondi().LargeurBordure()) +
                        static_cast<int>(std::nearbyint(0.3 * c->Arrondi().RayonCourbure()));
    v = std::max(v, minimum);
  }
  FBorderWidth = v;
  setContentsMargins(v, v, v, v);
}

void TKxbsSkinTabSheet::paintEvent(QPaintEvent*) {
  TKxbsSkinPageControl* c = PageControl();
  if (width() <= 0 || height() <= 0 || !c) return;
  QPainter p(this);
  p.fillRect(rect(), c->AvecSkin() ? c->palette().color(QPalette::Window) : VersQColor(clBtnFace));
}

void TKxbsSkinTabSheet::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The tab's text colour follows its page's state.
  if (e->type() == QEvent::EnabledChange)
    if (TKxbsSkinPageControl* c = PageControl()) c->BarreOnglets()->update();
}

}  // namespace desktop::widgets
