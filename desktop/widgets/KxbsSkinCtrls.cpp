#include "desktop/widgets/KxbsSkinCtrls.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/StyleSkin.h"
#include "desktop/rules/Bitmap32.h"

namespace desktop::widgets {

namespace {
constexpr core::Integer kVertProgression = core::CouleurDepuisRRGGBB(0x33FF33);

QRect VersQRect(const desktop::rules::TRectSkin& r) { return QRect(r.X, r.Y, r.Largeur, r.Hauteur); }
}  // namespace

// ---- scroll bar

TKxbsSkinScrollBar::TKxbsSkinScrollBar(Qt::Orientation AOrientation, QWidget* AParent)
    : TSkinnableSur(AOrientation, AParent) {}

void TKxbsSkinScrollBar::ChercherSkin(const desktop::rules::TEntreeSkin& AEntree) {
  DisabledSkinRect = AEntree.Desactive.Vide() ? AEntree.Normal : AEntree.Desactive;
  DisabledLTPoint = AEntree.DesactiveLT;
  DisabledRTPoint = AEntree.DesactiveRT;
  DisabledLBPoint = AEntree.DesactiveLB;
  DisabledRBPoint = AEntree.DesactiveRB;
  const desktop::rules::TPointSkin aucun{};
  if (DisabledLTPoint == aucun && DisabledRTPoint == aucun && DisabledLBPoint == aucun && DisabledRBPoint == aucun) {
    // A skin without disabled anchors: the normal picture's fixed ends.
    const int32_t w = DisabledSkinRect.Largeur, h = DisabledSkinRect.Hauteur;
    DisabledLTPoint = {AEntree.AncreGauche, AEntree.AncreHaut};
    DisabledRTPoint = {w - AEntree.AncreDroite, AEntree.AncreHaut};
    DisabledLBPoint = {AEntree.AncreGauche, h - AEntree.AncreBas};
    DisabledRBPoint = {w - AEntree.AncreDroite, h - AEntree.AncreBas};
  }
}

void TKxbsSkinScrollBar::DessinerDesactive(QPainter& p, const TKxbsSkinData& ASkin,
                                           const desktop::rules::TEntreeSkin& AEntree) {
  TStyleSkin::TBoutsFixes bouts;
  switch (desktop::rules::ModeRetaillage(AEntree.Mode)) {
    case 2:
      bouts.Gauche = DisabledLTPoint.X;
      bouts.Droite = DisabledSkinRect.Largeur - DisabledRTPoint.X;
      break;
    case 3:
      bouts.Haut = DisabledLTPoint.Y;
      bouts.Bas = DisabledSkinRect.Hauteur - DisabledLBPoint.Y;
      break;
    default: return;
  }
  TStyleSkin::DessinerRectangle(p, ASkin, AEntree, DisabledSkinRect, desktop::rules::TModeRedimensionnement::Etirer,
                                bouts, rect());
}

const desktop::rules::TEntreeSkin* TKxbsSkinScrollBar::Entree() {
  TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  if (!s || s->Vide()) return nullptr;
  return s->Entree(orientation() == Qt::Vertical ? u"vscrollbar" : u"hscrollbar");
}

void TKxbsSkinScrollBar::paintEvent(QPaintEvent* e) {
  FSkinnable.InitSiNecessaire();
  const desktop::rules::TEntreeSkin* entree = Entree();
  TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  if (!entree || !s) {
    QScrollBar::paintEvent(e);
    return;
  }
  ChercherSkin(*entree);
  QPainter p(this);
  if (!isEnabled()) {
    DessinerDesactive(p, *s, *entree);
    return;
  }
  TStyleSkin::DessinerEntree(p, *s, *entree, TEtatSkin::Normal, rect());
  QStyleOptionSlider o;
  initStyleOption(&o);
  const QRect poignee = style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, this);
  TStyleSkin::DessinerEntree(p, *s, *entree, isSliderDown() ? TEtatSkin::Enfonce : TEtatSkin::Actif, poignee);
}

// ---- gauge

TKxbsSkinGauge::TKxbsSkinGauge(QWidget* AParent)
    : TSkinnableSur(AParent), FCouleur(kVertProgression), FCouleurDef(kVertProgression) {
  resize(width(), 17);
  setTextVisible(false);
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData*) {
    FEntree = nullptr;  // looked up again; the private copy is kept and recoloured in place
    update();
  });
}

void TKxbsSkinGauge::ChercherSkin() {
  if (FEntree) return;
  TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  if (!s || s->Vide()) return;
  FEntree = s->Entree(u"gauge");
  if (!FEntree || FEntree->Image < 0 || static_cast<size_t>(FEntree->Image) >= s->ActivePictures().size()) {
    FEntree = nullptr;
    return;
  }
  if (FBitmap) return;
  FBitmap = s->ActivePictures()[static_cast<size_t>(FEntree->Image)].convertToFormat(QImage::Format_RGB32);
  QImage progression = FBitmap->copy(VersQRect(FEntree->Actif.Vide() ? FEntree->Normal : FEntree->Actif));
  FCouleurDef = desktop::rules::CouleurDominante(EnvelopperImage(progression));
  if (FCouleur != FCouleurDef) s->ChangeCouleurBitmap({&*FBitmap}, FCouleurDef, FCouleur, false);
}

void TKxbsSkinGauge::SetKxCouleur(core::Integer ACouleur) {
  if (ACouleur == FCouleur) return;
  TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  if (FBitmap && s && !s->Vide()) s->ChangeCouleurBitmap({&*FBitmap}, FCouleur, ACouleur, false);
  FCouleur = ACouleur;
  update();
}

void TKxbsSkinGauge::InitialiserLimites(int AMin, int AMax, int AVal) {
  const int maxi = std::max(AMin, AMax);
  // Both limits first, so that Qt's own range handling leaves the value alone.
  setRange(AMin, maxi);
  setValue(std::clamp(AVal, AMin, maxi));
  update();
}

void TKxbsSkinGauge::paintEvent(QPaintEvent* e) {
  FSkinnable.InitSiNecessaire();
  ChercherSkin();
  if (!FEntree || !FBitmap) {
    QProgressBar::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.fillRect(rect(), VersQColor(clBtnFace));
  const QRect fond = VersQRect(FEntree->Normal);
  p.drawImage(rect(), *FBitmap, fond);
  const int etendue = maximum() - minimum();
  const int rempli = etendue > 0 ? static_cast<int>(static_cast<int64_t>(width()) * (value() - minimum()) / etendue) : 0;
  if (rempli > 0 && !FEntree->Actif.Vide())
    p.drawImage(QRect(0, 0, rempli, height()), *FBitmap, VersQRect(FEntree->Actif));
  // The figure or percentage, when the gauge shows one.
  if (isTextVisible()) p.drawText(rect(), Qt::AlignCenter, text());
}

// ---- panels

TKxbsSkinPanel::TKxbsSkinPanel(QWidget* AParent) : TKxbsControleSkinnable(AParent) {
  resize(width(), 17);
  SetSkinIndex(-1);
}

void TKxbsSkinPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (TKxbsSkinData* s = SkinData(); s && !s->Vide() && TStyleSkin::DessinerEntree(p, *s, u"panel", TEtatSkin::Normal, rect()))
    return;
  p.fillRect(rect(), palette().color(QPalette::Window));
}

TKxbsSkinPanelEdit::TKxbsSkinPanelEdit(QWidget* AParent) : TKxbsSkinPanel(AParent) {
  QFont f(QStringLiteral("Arial"), 8);
  f.setBold(true);
  setFont(f);
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
}

QRect TKxbsSkinPanelEdit::ClientRectEdit(EnumTypeEdition AType) const {
  const QRect r = rect();
  if (AType == EnumTypeEdition::TE_CHAINE) return r.adjusted(2, 2, 0, 0);
  return r.adjusted(2, 1, -1, 0);
}

}  // namespace desktop::widgets
