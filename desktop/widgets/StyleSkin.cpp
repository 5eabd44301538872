#include "desktop/widgets/StyleSkin.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/KxbsSkinData.h"

namespace desktop::widgets {

namespace {

// The rectangle's pixels with the transparent colour made transparent.
QImage Morceau(const QImage& AImage, const desktop::rules::TRectSkin& r, core::Integer ATransparent) {
  QImage m = AImage.copy(r.X, r.Y, r.Largeur, r.Hauteur).convertToFormat(QImage::Format_ARGB32);
  const QRgb cle = VersQColor(ATransparent).rgb() & 0xFFFFFF;
  for (int y = 0; y < m.height(); ++y) {
    QRgb* l = reinterpret_cast<QRgb*>(m.scanLine(y));
    for (int x = 0; x < m.width(); ++x)
      if ((l[x] & 0xFFFFFF) == cle) l[x] = 0;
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

bool TStyleSkin::DessinerEntree(QPainter& APainter, const TKxbsSkinData& ASkinData, const desktop::rules::TEntreeSkin& AEntree,
                                TEtatSkin AEtat, const QRect& ACible) {
  const auto& images = ASkinData.ActivePictures();
  if (AEntree.Image < 0 || static_cast<size_t>(AEntree.Image) >= images.size() || ACible.isEmpty()) return false;
  const desktop::rules::TRectSkin* r = &AEntree.Normal;
  switch (AEtat) {
    case TEtatSkin::Actif: r = AEntree.Actif.Vide() ? r : &AEntree.Actif; break;
    case TEtatSkin::Enfonce: r = AEntree.Enfonce.Vide() ? r : &AEntree.Enfonce; break;
    case TEtatSkin::Desactive: r = AEntree.Desactive.Vide() ? r : &AEntree.Desactive; break;
    case TEtatSkin::Normal: break;
  }
  if (r->Vide()) return false;
  const QImage m = Morceau(images[static_cast<size_t>(AEntree.Image)], *r, AEntree.CouleurTransparente);
  if (AEntree.Mode == desktop::rules::TModeRedimensionnement::Fixe) {
    APainter.drawImage(ACible.topLeft(), m);
    return true;
  }
  // Nine parts: the anchors keep their size (cut down when the target is
  // smaller than both ends), the middle parts fill the rest.
  const int w = m.width(), h = m.height();
  const int g = std::min(AEntree.AncreGauche, w), d = std::min(AEntree.AncreDroite, w - g);
  const int t = std::min(AEntree.AncreHaut, h), b = std::min(AEntree.AncreBas, h - t);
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
      Remplir(APainter, m, de, vers, fixe ? desktop::rules::TModeRedimensionnement::Etirer : AEntree.Mode);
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
