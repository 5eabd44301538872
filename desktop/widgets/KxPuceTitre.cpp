#include "desktop/widgets/KxPuceTitre.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsControlesSkin.h"
#include "desktop/widgets/Ressources.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {


TKxCustomPuceTitre::TKxCustomPuceTitre(QWidget* AParent)
    : QWidget(AParent),
      FCouleurTraitTitre(core::kJeuxCouleursSouris.CouleurMoyen1),
      FColor(core::kJeuxCouleursSouris.CouleurLight) {
  setFont(QFont(QStringLiteral("Arial"), 8));
}

void TKxCustomPuceTitre::SetVertAutoSize(bool v) {
  FVerticalAutoSize = v;
  update();
}
void TKxCustomPuceTitre::SetCouleurTrait(core::Integer c) {
  FCouleurTraitTitre = c;
  update();
}
void TKxCustomPuceTitre::SetLargeurTrait(int v) {
  FLargeurTraitTitre = v;
  update();
}
void TKxCustomPuceTitre::SetCaption(const QString& ACaption) {
  FCaption = ACaption;
  update();
}
void TKxCustomPuceTitre::SetColor(core::Integer c) {
  FColor = c;
  FParentColor = false;
  update();
}
void TKxCustomPuceTitre::SetParentColor(bool v) {
  FParentColor = v;
  update();
}
void TKxCustomPuceTitre::SetTransparent(bool v) {
  FTransparent = v;
  update();
}
void TKxCustomPuceTitre::SetCouleurPolice(core::Integer c) {
  FCouleurPolice = c;
  update();
}

int TKxCustomPuceTitre::LargeurPuce() { return FPicture.width(); }
int TKxCustomPuceTitre::HauteurPuce() { return FPicture.height(); }
QImage TKxCustomPuceTitre::ImagePuce() { return FPicture; }

void TKxCustomPuceTitre::paintEvent(QPaintEvent*) {
  if (width() <= 0 || height() <= 0) return;
  const QFontMetrics fm(font());
  const int h = fm.height();
  const int w = FCaption.isEmpty() ? 0 : fm.horizontalAdvance(FCaption);
  const int lp = LargeurPuce(), hp = HauteurPuce();
  if (FVerticalAutoSize && height() != std::max(hp, h) + 3) {
    // The new height is painted by the next pass.
    resize(width(), std::max(hp, h) + 3);
    update();
    return;
  }
  const int H = height(), W = width();
  const int y0 = H - h / 2;
  QRect p, t, l;
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  if (!rtl) {
    p = RectW(0, y0 - hp / 2, lp + 6, y0 + hp / 2);
    t = RectW(p.right() + 1, H - h, p.right() + 1 + w, H);
    l = RectW(t.left() + w + 2, H - FLargeurTraitTitre - 3, W, H - 3);
  } else {
    p = RectW(W - lp - 6, y0 - hp / 2, W - 1, y0 + hp / 2);
    const int tg = std::max(0, p.left() - w);
    t = RectW(tg, H - h, p.left(), H);
    l = RectW(0, H - FLargeurTraitTitre - 3, tg - 5, H);
  }
  QPainter painter(this);
  if (FTransparent)
    TKxDessinerObjet::DoTrans(&painter, this, true);
  else if (FParentColor && parentWidget())
    painter.fillRect(rect(), parentWidget()->palette().color(parentWidget()->backgroundRole()));
  else
    painter.fillRect(rect(), VersQColor(FColor));
  const QImage puce = ImagePuce();
  if (!puce.isNull()) painter.drawImage(p.topLeft(), puce);
  if (l.width() > 0 && l.height() > 0) painter.fillRect(l, VersQColor(FCouleurTraitTitre));
  painter.setPen(VersQColor(FCouleurPolice));
  painter.drawText(t, Qt::TextSingleLine | Qt::AlignBottom | (rtl ? Qt::AlignRight : Qt::AlignLeft), FCaption);
}

void TKxPuceTitre::SetPicture(const QImage& AImage) {
  FPicture = AImage;
  update();
}

TKxSkinPuceTitre::TKxSkinPuceTitre(QWidget* AParent) : TSkinnableSur(AParent) {
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) { InitialiserCouleursSkin(s); });
}

void TKxSkinPuceTitre::ChargerPuceSkin() {
  if (FIndex != -1) return;
  TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  if (!s || s->Vide()) return;
  const desktop::rules::TEntreeSkin* e = s->Entree(FSkinDataName.toStdU16String());
  if (!e) return;
  // The entry's number stands for the skin control; its place among the pictures is its picture.
  FIndex = 0;
  FPuceRect = QRect(e->Normal.X, e->Normal.Y, e->Normal.Largeur, e->Normal.Hauteur);
  FTransparentColor = e->CouleurTransparente;
  const auto& images = s->ActivePictures();
  FSkinPicture = (e->Image >= 0 && static_cast<size_t>(e->Image) < images.size()) ? &images[e->Image] : nullptr;
}

int TKxSkinPuceTitre::LargeurPuce() { return FIndex == -1 ? 8 : FPuceRect.width(); }
int TKxSkinPuceTitre::HauteurPuce() { return FIndex == -1 ? 8 : FPuceRect.height(); }

QImage TKxSkinPuceTitre::ImagePuce() {
  ChargerPuceSkin();
  const int lp = LargeurPuce(), hp = HauteurPuce();
  if (FIndex == -1 || !FSkinPicture || FPuceRect.isEmpty()) {
    QImage disque(lp, hp, QImage::Format_ARGB32);
    disque.fill(Qt::transparent);
    QPainter p(&disque);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(VersQColor(core::kJeuxCouleursSouris.CouleurMoyen1));
    p.drawEllipse(QRect(0, 0, lp, hp));
    p.end();
    FPicture = disque;
  } else {
    const QImage copie = FSkinPicture->copy(FPuceRect);
    FPicture = FTransparentColor != 0 ? AvecTransparence(copie, FTransparentColor)
                                      : copie.convertToFormat(QImage::Format_ARGB32);
  }
  return FPicture;
}

void TKxSkinPuceTitre::InitialiserCouleursSkin(TKxbsSkinData* ASkinData) {
  ChargerPuceSkin();
  if (!ASkinData) return;
  const core::TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  SetColor(j.CouleurLight);
  SetCouleurTrait(j.CouleurMoyen1);
  if (FSkinnable.GetUseSkinFont()) {
    core::Integer c = CouleurPolice();
    AppliquerModeleFont(this, ASkinData->GetFont(EnumModeleFont::MF_PUCETITRE), c);
    SetCouleurPolice(c);
  }
}

void TKxSkinPuceTitre::paintEvent(QPaintEvent* e) {
  ChargerPuceSkin();
  TKxPuceTitre::paintEvent(e);
}

}  // namespace desktop::widgets
