#pragma once
// The ghost: one shared frameless window that stays on top, used by the list
// controls as the drag image of a row and as the bubble of column-title
// hints; skinned (a rounded shape, with a callout for a bubble, as the
// window's mask) or classic, and placed on the monitor nearest the point.
#include <QColor>
#include <QFont>
#include <QPaintEvent>
#include <QPoint>
#include <QResizeEvent>
#include <QString>
#include <QWidget>

#include "core/Types.h"

namespace desktop::widgets {

// What the ghost takes of its list.
struct TDescriptionListeFantome {
  bool Skinne = false;
  bool Suppression = false;  // the gesture deletes: a red ghost
  int LargeurColonneDefaut = 64;
  int HauteurLigneDefaut = 18;
  QFont Police;
  QColor Pinceau = Qt::white;
  QColor Crayon = Qt::black;
};

class TFantome : public QWidget {
 public:
  explicit TFantome(bool ASkinne);

  bool PourHint = false;
  bool PourZkTHint = false;
  bool PourListe = true;
  bool SurKxSkinListe() const { return FSurKxSkinListe; }
  bool InverserBulle() const { return FInverserBulle; }
  void SetInverserBulle(bool v);
  bool BottomFixe() const { return FBottomFixe; }
  void SetBottomFixe(bool v) { FBottomFixe = v; }
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& c);
  QColor Couleur() const { return FCouleur; }
  void SetCouleur(const QColor& c);
  QColor CouleurTexte() const { return FCouleurTexte; }
  void SetCouleurTexte(const QColor& c);
  // The window's shape from its size and kind.
  void CalculerRegion();

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PeindreSkin();
  void PeindreClassique();
  // A bubble's size from its caption, keeping its right or bottom edge when asked.
  void AjusterBulle(int ALargeurEnPlus, int AHauteurEnPlus);

  bool FSurKxSkinListe;
  bool FInverserBulle = false;
  bool FNeedCalcRgn = true;
  bool FBottomFixe = false;
  QString FCaption;
  QColor FCouleur;
  QColor FCouleurTexte = Qt::black;
};

// The shared ghost, or null.
TFantome* Fantome();
TFantome* CreerFantomeListe(const TDescriptionListeFantome& AListe);
TFantome* CreerFantomeBulle(const TDescriptionListeFantome& AListe, bool ABasFixe);
void PositionnerFantome(QPoint APoint, bool AAvecBulle);
void ColorerFantomeSelonPosition(QPoint APointEcran, QPoint APointClient, int ALargeur, int AHauteur);
void LibererFantome();

}  // namespace desktop::widgets
