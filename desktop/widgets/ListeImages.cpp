#include "desktop/widgets/ListeImages.h"

namespace desktop::widgets {

int TListeImages::Ajouter(const QImage& AImage, const QColor& AMasque) {
  QImage i = AImage.convertToFormat(QImage::Format_ARGB32);
  if (i.width() != FLargeur || i.height() != FHauteur) i = i.copy(0, 0, FLargeur, FHauteur);
  if (AMasque.isValid()) {
    const QRgb cle = AMasque.rgb() & 0xFFFFFF;
    for (int y = 0; y < i.height(); ++y) {
      QRgb* l = reinterpret_cast<QRgb*>(i.scanLine(y));
      for (int x = 0; x < i.width(); ++x)
        if ((l[x] & 0xFFFFFF) == cle) l[x] = 0;
    }
  }
  FImages.push_back(std::move(i));
  return Count() - 1;
}

void TListeImages::Dessiner(QPainter& APainter, int X, int Y, int AIndex, bool AActive) const {
  if (!IndexValide(AIndex)) return;
  APainter.drawImage(QPoint(X, Y), AActive ? Image(AIndex) : ImageGrisee(Image(AIndex)));
}

QImage ImageGrisee(const QImage& AImage) {
  QImage g = AImage.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < g.height(); ++y) {
    QRgb* l = reinterpret_cast<QRgb*>(g.scanLine(y));
    for (int x = 0; x < g.width(); ++x) {
      // Lightened grey, as the platform's disabled images look.
      const int v = 128 + qGray(l[x]) / 2;
      l[x] = qRgba(v, v, v, qAlpha(l[x]));
    }
  }
  return g;
}

}  // namespace desktop::widgets
