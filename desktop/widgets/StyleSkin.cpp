#include "desktop/widgets/StyleSkin.h"

#include <QPainter>
#include <algorithm>
#include <QStyleFactory>
#include <QStyleOption>

#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/KxbsSkinData.h"

namespace desktop::widgets {

namespace {

// The rectangle's pixels with the transparent colour made transparent, and,
// with a mask, those the mask does not mark in black.
QImage Morceau(const QImage& AImage, const desktop::rules::TRectSkin& r, core::Integer ATransparent,
               const QImage* AMasque) {
  QImage m = AImage.copy(r.X, r.Y, r.Largeur, r.Hauteur).convertToFormat(QImage::Format_ARGB32);
  const QImage masque =
      AMasque ? AMasque->copy(r.X, r.Y, r.Largeur, r.Hauteur).convertToFormat(QImage::Format_RGB32) : QImage();
  const QRgb cle = VersQColor(ATransparent).rgb() & 0xFFFFFF;
  for (int y = 0; y < m.height(); ++y) {
    QRgb* l = reinterpret_cast<QRgb*>(m.scanLine(y));
    const QRgb* ml = masque.isNull() ? nullptr : reinterpret_cast<const QRgb*>(masque.constScanLine(y));
    for (int x = 0; x < m.width(); ++x)
      if ((l[x] & 0xFFFFFF) == cle || (ml && (ml[x] & 0xFFFFFF) != 0)) l[x] = 0;
  }
  return m;
}

void Remplir(QPainter& p, const QImage& source, const QRect& de, const QRect& vers, desktop::rules::TModeRedimensionnement mode) {
  if (de.isEmpty() || vers.isEmpty()) return;
  if (mode == desktop::rules::TModeRedimensionnement::Repeter) {
    for (int y = vers.top(); y <= vers.bottom(); y += de.height())
      for (int x = vers.left(); x <= vers.right(); x += de.width()) {
        const int l = std::min(de.width(), vers.right() + 1 - x), h = std::min(de.height(), vers.bottom() + 1 - y);
        p.drawImage(QRect(x, y, l, h), source, QRect(de.left(), de.top(), l, h));
      }
  } else {
    p.drawImage(vers, source, de);
  }
}

}  // namespace

TStyleSkin::TStyleSkin() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

const desktop::rules::TRectSkin& TStyleSkin::RectangleEtat(const desktop::rules::TEntreeSkin& AEntree,
                                                           TEtatSkin AEtat) {
  switch (AEtat) {
    case TEtatSkin::Actif: return AEntree.Actif.Vide() ? AEntree.Normal : AEntree.Actif;
    case TEtatSkin::Enfonce: return AEntree.Enfonce.Vide() ? AEntree.Normal : AEntree.Enfonce;
    case TEtatSkin::Desactive: return AEntree.Desactive.Vide() ? AEntree.Normal : AEntree.Desactive;
    case TEtatSkin::Normal: break;
  }
  return AEntree.Normal;
}

bool TStyleSkin::DessinerEntree(QPainter& APainter, const TKxbsSkinData& ASkinData,
                                const desktop::rules::TEntreeSkin& AEntree, TEtatSkin AEtat, const QRect& ACible) {
  const desktop::rules::TRectSkin* r = &RectangleEtat(AEntree, AEtat);
  using M = desktop::rules::TModeRedimensionnement;
  // Stretched one way only: no fixed ends the other way.
  const bool travers = AEntree.Mode != M::EtirerVertical, long_ = AEntree.Mode != M::EtirerHorizontal;
  return DessinerRectangle(APainter, ASkinData, AEntree, *r, AEntree.Mode,
                           {travers ? AEntree.AncreGauche : 0, long_ ? AEntree.AncreHaut : 0,
                            travers ? AEntree.AncreDroite : 0, long_ ? AEntree.AncreBas : 0},
                           ACible);
}

bool TStyleSkin::DessinerRectangle(QPainter& APainter, const TKxbsSkinData& ASkinData,
                                   const desktop::rules::TEntreeSkin& AEntree, const desktop::rules::TRectSkin& ARect,
                                   desktop::rules::TModeRedimensionnement AMode, const TBoutsFixes& ABouts,
                                   const QRect& ACible) {
  const auto& images = ASkinData.ActivePictures();
  const auto valide = [&](int32_t i) { return i >= 0 && static_cast<size_t>(i) < images.size(); };
  if (!valide(AEntree.Image) || ACible.isEmpty() || ARect.Vide()) return false;
  const QImage* masque = valide(AEntree.Masque) ? &images[static_cast<size_t>(AEntree.Masque)] : nullptr;
  const QImage m = Morceau(images[static_cast<size_t>(AEntree.Image)], ARect, AEntree.CouleurTransparente, masque);
  if (AMode == desktop::rules::TModeRedimensionnement::Fixe) {
    APainter.drawImage(ACible.topLeft(), m);
    return true;
  }
  // Nine parts: the fixed ends keep their size (cut down when the target is
  // smaller than both ends), the middle parts fill the rest.
  const int w = m.width(), h = m.height();
  const int g = std::clamp(ABouts.Gauche, 0, w), d = std::clamp(ABouts.Droite, 0, w - g);
  const int t = std::clamp(ABouts.Haut, 0, h), b = std::clamp(ABouts.Bas, 0, h - t);
  const int cg = std::min(g, ACible.width() / 2), cd = std::min(d, ACible.width() - cg);
  const int ct = std::min(t, ACible.height() / 2), cb = std::min(b, ACible.height() - ct);
  const int xs[4] = {0, g, w - d, w}, ys[4] = {0, t, h - b, h};
  const int xc[4] = {ACible.left(), ACible.left() + cg, ACible.right() + 1 - cd, ACible.right() + 1};
  const int yc[4] = {ACible.top(), ACible.top() + ct, ACible.bottom() + 1 - cb, ACible.bottom() + 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      const QRect de(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]);
      const QRect vers(xc[i], yc[j], xc[i + 1] - xc[i], yc[j + 1] - yc[j]);
      const bool fixe = i != 1 && j != 1;
      Remplir(APainter, m, de, vers, fixe ? desktop::rules::TModeRedimensionnement::Etirer : AMode);
    }
  return true;
}

bool TStyleSkin::DessinerEntree(QPainter& APainter, const TKxbsSkinData& ASkinData, core::StringView ANom,
                                TEtatSkin AEtat, const QRect& ACible) {
  const desktop::rules::TEntreeSkin* e = ASkinData.Entree(ANom);
  return e && DessinerEntree(APainter, ASkinData, *e, AEtat, ACible);
}

void TStyleSkin::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APainter,
                               const QWidget* AWidget) const {
  if (AElement == PE_PanelButtonCommand && AWidget && APainter && AOption) {
    TKxbsSkinData* s = nullptr;
    if (TOutilSkinnable::ChercherSkinData(const_cast<QWidget*>(AWidget), s) && s) {
      const QStyle::State st = AOption->state;
      const TEtatSkin etat = !(st & State_Enabled) ? TEtatSkin::Desactive
                             : (st & State_Sunken)  ? TEtatSkin::Enfonce
                             : (st & State_MouseOver) ? TEtatSkin::Actif
                                                      : TEtatSkin::Normal;
      if (DessinerEntree(*APainter, *s, u"button", etat, AOption->rect)) return;
    }
  }
  QProxyStyle::drawPrimitive(AElement, AOption, APainter, AWidget);
}

}  // namespace desktop::widgets
