#pragma once
// A list of same-sized images, drawn by index in the enabled or the greyed
// state: the menus' and tabs' image lists and the check-mark pictures.
#include <QImage>
#include <QPainter>
#include <vector>

namespace desktop::widgets {

class TListeImages {
 public:
  TListeImages(int ALargeur, int AHauteur) : FLargeur(ALargeur), FHauteur(AHauteur) {}
  int Width() const { return FLargeur; }
  int Height() const { return FHauteur; }
  int Count() const { return static_cast<int>(FImages.size()); }
  bool IndexValide(int AIndex) const { return AIndex >= 0 && AIndex < Count(); }
  // The picture is taken at the list's size; the colour AMasque, when given,
  // becomes transparent. The new index.
  int Ajouter(const QImage& AImage, const QColor& AMasque = QColor());
  const QImage& Image(int AIndex) const { return FImages[static_cast<size_t>(AIndex)]; }
  // Nothing for an index outside the list.
  void Dessiner(QPainter& APainter, int X, int Y, int AIndex, bool AActive) const;

 private:
  int FLargeur, FHauteur;
  std::vector<QImage> FImages;  // ARGB32
};

// A picture drawn greyed, as a disabled control shows it.
QImage ImageGrisee(const QImage& AImage);

}  // namespace desktop::widgets
