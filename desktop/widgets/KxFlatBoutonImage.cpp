#include "desktop/widgets/KxFlatBoutonImage.h"

#include <QEnterEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariant>

#include "desktop/widgets/EnfantsDeType.h"
#include "desktop/widgets/KxDessin.h"

namespace desktop::widgets {

namespace {

constexpr char kProprieteHint[] = "kxHint";
constexpr char kProprieteShowHint[] = "kxShowHint";

}  // namespace

void SetHintControle(QWidget* c, const QString& AHint, bool AShowHint) {
  if (!c) return;
  c->setProperty(kProprieteHint, AHint);
  c->setProperty(kProprieteShowHint, AShowHint);
}

QString HintControle(const QWidget* c) { return c ? c->property(kProprieteHint).toString() : QString(); }
bool ShowHintControle(const QWidget* c) { return c && c->property(kProprieteShowHint).toBool(); }

TKxFlatBoutonImage::TKxFlatBoutonImage(QWidget* AParent) : QWidget(AParent) {
  resize(20, 20);
  FFont = QFont(QStringLiteral("Arial"));
  FFont.setPointSize(8);
  setAttribute(Qt::WA_Hover);
}

void TKxFlatBoutonImage::SetGraphic(const QImage* AGraphic) {
  if (AGraphic) {
    TBitmap b;
    if (FTransparent) {
      TKxPngImage(*AGraphic).InitTransparentBitmap(b, FTransparentColor);
    } else {
      b.Image = EnRGB32(*AGraphic, FTransparentColor);
      b.CouleurTransparente = FTransparentColor;
    }
    FBitmap = std::move(b);
    resize(AGraphic->width() / 6, AGraphic->height());
    FBitmapEtat.reset();
  } else {
    FBitmap.reset();
    FBitmapEtat.reset();
  }
  MettreAJourImageEtat();
}

void TKxFlatBoutonImage::SetGraphic(const TKxPngImage& APng) { SetGraphic(&APng.Image()); }

void TKxFlatBoutonImage::AffecterGlyphDepuisRessourcePng(const std::string& ANom) {
  const QImage i = ChargerGraphiqueDepuisRessource(TClasseGraphique::Png, ANom);
  SetGraphic(&i);
}

void TKxFlatBoutonImage::AffecterGlyphDepuisRessourceBmp(const std::string& ANom) {
  const QImage i = ChargerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, ANom);
  SetGraphic(&i);
}

void TKxFlatBoutonImage::Refresh() {
  if (!FBitmap) return;
  const QImage copie = FBitmap->Image;
  SetGraphic(&copie);
}

int TKxFlatBoutonImage::Frame() const {
  if (FState & Etat(TEStateBouton::TE_Disabled)) return 1;
  if (Down()) return MouseOn() ? 5 : 3;
  if (FState & Etat(TEStateBouton::TE_Click)) return 2;
  return MouseOn() ? 4 : 0;
}

void TKxFlatBoutonImage::Etats(TEStateBouton AEtat, bool AValeur) {
  if (AValeur)
    FState |= Etat(AEtat);
  else
    FState &= static_cast<TEStatesBouton>(~Etat(AEtat));
}

void TKxFlatBoutonImage::MettreAJourImageEtat() {
  if (!FBitmap) return;
  FImageEtatPerimee = true;
  update();
}

const TBitmap* TKxFlatBoutonImage::BitmapActif() const {
  if (FImageEtatPerimee) DessinerImageEtat();
  return FBitmapEtat ? &*FBitmapEtat : nullptr;
}

void TKxFlatBoutonImage::DessinerImageEtat() const {
  FImageEtatPerimee = false;
  if (!FBitmap) return;
  if (!FBitmapEtat) {
    TBitmap e;
    e.Image = QImage(qMax(width(), 1), qMax(height(), 1), QImage::Format_RGB32);
    e.Image.fill(VersQColor(FTransparentColor));
    e.Transparent = FTransparent;
    e.CouleurTransparente = FTransparentColor;
    FBitmapEtat = std::move(e);
  }
  const int l = width();
  {
    QPainter p(&FBitmapEtat->Image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), FBitmap->Image, QRect(Frame() * l, 0, l, FBitmap->Image.height()));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!FCaption.isEmpty()) {
      p.setFont(FFont);
      TKxEcrireTexte::AfficherChaineDansCanvas(&p, FCaptionRect.isEmpty() ? rect() : FCaptionRect, FCaption,
                                               DT_CENTER | DT_VCENTER);
    }
  }
}

void TKxFlatBoutonImage::paintEvent(QPaintEvent*) {
  if (!FBitmapEtat) FImageEtatPerimee = true;
  const TBitmap* etat = BitmapActif();
  if (!etat) return;
  QPainter p(this);
  p.drawImage(0, 0,
              FTransparent ? AvecCouleurTransparente(etat->Image, VersQColor(etat->CouleurTransparente)) : etat->Image);
}

void TKxFlatBoutonImage::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    Etats(TEStateBouton::TE_Disabled, !isEnabled());
    MettreAJourImageEtat();
  }
  QWidget::changeEvent(e);
}

void TKxFlatBoutonImage::enterEvent(QEnterEvent*) {
  if (FModeImage) return;
  Etats(TEStateBouton::TE_MouseOn, true);
  MettreAJourImageEtat();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TKxFlatBoutonImage::leaveEvent(QEvent*) {
  if (FModeImage) return;
  Etats(TEStateBouton::TE_MouseOn, false);
  MettreAJourImageEtat();
  if (OnMouseLeave) OnMouseLeave(this);
}

void TKxFlatBoutonImage::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) FPresse = true;
  if (FModeImage) return;
  if (e->button() == Qt::LeftButton && isEnabled() && !Down()) {
    Etats(TEStateBouton::TE_Click, true);
    Etats(TEStateBouton::TE_MouseOn, false);
    MettreAJourImageEtat();
    FDragging = true;
  }
  if (OnMouseDown) {
    const QPoint p = e->position().toPoint();
    OnMouseDown(this, e->button(), e->modifiers(), p.x(), p.y());
  }
}

void TKxFlatBoutonImage::mouseReleaseEvent(QMouseEvent* e) {
  // The click comes before the release's own handling, as the platform's.
  if (e->button() == Qt::LeftButton && FPresse) {
    FPresse = false;
    if (rect().contains(e->position().toPoint())) Click();
  }
  if (FModeImage || !FDragging) return;
  FDragging = false;
  Etats(TEStateBouton::TE_Click, false);
  MettreAJourImageEtat();
}

void TKxFlatBoutonImage::Click() {
  if (FModeImage) return;
  if (FGroupIndex == 0)
    Etats(TEStateBouton::TE_Down, false);
  else if (!Down())
    Etats(TEStateBouton::TE_Down, true);
  else if (FAllowAllUp)
    Etats(TEStateBouton::TE_Down, false);
  MettreAJourImageEtat();
  DiffuserGroupe();
  if (OnClick) OnClick(this);
}

void TKxFlatBoutonImage::DiffuserGroupe() {
  if (FGroupIndex == 0 || !parentWidget()) return;
  for (auto* b : EnfantsDeType<TKxFlatBoutonImage>(parentWidget()))
    if (b != this && b->FGroupIndex == FGroupIndex) b->RecevoirGroupe(*this);
}

void TKxFlatBoutonImage::RecevoirGroupe(const TKxFlatBoutonImage& AEmetteur) {
  if (AEmetteur.Down() && Down()) {
    Etats(TEStateBouton::TE_Down, false);
    MettreAJourImageEtat();
  }
  FAllowAllUp = AEmetteur.FAllowAllUp;
}

void TKxFlatBoutonImage::SetDown(bool AValeur) {
  if (AValeur && FGroupIndex != 0) {
    if (Down()) return;
    Etats(TEStateBouton::TE_Down, true);
    MettreAJourImageEtat();
    DiffuserGroupe();
  } else if (Down()) {
    Etats(TEStateBouton::TE_Down, false);
    MettreAJourImageEtat();
  }
}

void TKxFlatBoutonImage::SetMouseOn(bool AValeur) {
  if (AValeur == MouseOn()) return;
  Etats(TEStateBouton::TE_MouseOn, AValeur);
  MettreAJourImageEtat();
  if (AValeur) DiffuserGroupe();
}

void TKxFlatBoutonImage::SetAllowAllUp(bool AValeur) {
  if (AValeur == FAllowAllUp) return;
  FAllowAllUp = AValeur;
  DiffuserGroupe();
}

void TKxFlatBoutonImage::SetCaption(const QString& ACaption) {
  if (ACaption == FCaption) return;
  FCaption = ACaption;
  MettreAJourImageEtat();
}

void TKxFlatBoutonImage::SetTransparentColor(core::Integer ACouleur) {
  if (ACouleur == FTransparentColor) return;
  FTransparentColor = ACouleur;
  FBitmapEtat.reset();
}

void TKxFlatBoutonImage::SetTransparent(bool AValeur) {
  if (AValeur == FTransparent) return;
  FTransparent = AValeur;
  FBitmapEtat.reset();
}

}  // namespace desktop::widgets
