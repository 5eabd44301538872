#pragma once
// The drag gestures of a list widget: a press on a data cell arms a timer;
// when it fires, or when the mouse leaves the press zone, the list's owner
// is asked, and a ghost bearing the row's text follows the mouse until the
// release, which deletes (outside the list) or moves. The owner decides and
// performs every change through the callbacks.
#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "bureau/Fantome.h"
#include "ui/ListeAbstraite.h"

namespace bureau {

// The platform timer with where the gesture began.
class TListTimer : public QTimer {
 public:
  explicit TListTimer(QObject* AProprietaire) : QTimer(AProprietaire) { setSingleShot(false); }
  QPoint PointInitial;  // screen coordinates
  ui::TListCoord CelluleInitiale = ui::kAucuneCellule;
};

class TGlisserListe {
 public:
  explicit TGlisserListe(QWidget& AListe);
  ~TGlisserListe();
  TGlisserListe(const TGlisserListe&) = delete;
  TGlisserListe& operator=(const TGlisserListe&) = delete;

  std::function<bool(ui::TListCoord)> RequeteSuppression, RequeteDeplacement;
  std::function<QString(ui::TListCoord)> SurAccederInfoFantome;
  // The cell under a point of the list's client, for ShowZktLigne.
  std::function<ui::TListCoord(QPoint)> CelluleSous;
  std::function<void(QColor& AFond, QColor& AForme)> SurAccederCouleursFantome;
  std::function<void()> Supprimer;
  std::function<void(QPoint APointClient)> Deplacer;
  std::function<void(bool)> BasculerHint;
  bool SuppressionSimple = false;
  bool ShowZktLigne = false;
  TDescriptionListeFantome Description;

  // A left press on a data cell: AMode is AvecSuppression or AvecDeplacement.
  void Armer(ui::TZkTOptions AMode, QPoint APointEcran, ui::TListCoord ACellule);
  void Bouger(QPoint APointEcran);
  // The timer's handler, also called when the mouse leaves the press zone.
  void AfficherFantome();
  // Ends the gesture; true when it deleted or moved.
  bool Relacher(QPoint APointEcran);
  // Focus or mouse gone: the ghost goes, nothing is deleted.
  void Abandonner();

  TListTimer* TimerSuppression() const { return FTimer.get(); }
  bool Dragging() const { return FDragging; }
  ui::TZkTOptions Mode() const { return FMode; }

 private:
  QString TexteCellule(ui::TListCoord ACellule) const;
  void Colorer(QPoint APointEcran);
  void FinirGhost();

  QPointer<QWidget> FListe;
  std::unique_ptr<TListTimer> FTimer;
  ui::TZkTOptions FMode = 0;
  bool FDragging = false;
  ui::TListCoord FCelluleInitiale = ui::kAucuneCellule, FDerniereCellule = ui::kAucuneCellule;
};

}  // namespace bureau
