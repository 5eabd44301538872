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

#include "desktop/widgets/Fantome.h"
#include "desktop/rules/ListeAbstraite.h"

namespace desktop::widgets {

// The platform timer with where the gesture began.
class TListTimer : public QTimer {
 public:
  explicit TListTimer(QObject* AProprietaire) : QTimer(AProprietaire) { setSingleShot(false); }
  QPoint PointInitial;  // screen coordinates
  desktop::rules::TListCoord CelluleInitiale = desktop::rules::kAucuneCellule;
};

class TGlisserListe {
 public:
  explicit TGlisserListe(QWidget& AListe);
  ~TGlisserListe();
  TGlisserListe(const TGlisserListe&) = delete;
  TGlisserListe& operator=(const TGlisserListe&) = delete;

  std::function<bool(desktop::rules::TListCoord)> RequeteSuppression, RequeteDeplacement;
  std::function<QString(desktop::rules::TListCoord)> SurAccederInfoFantome;
  // The cell under a point of the list's client, for ShowZktLigne.
  std::function<desktop::rules::TListCoord(QPoint)> CelluleSous;
  std::function<void(QColor& AFond, QColor& AForme)> SurAccederCouleursFantome;
  std::function<void()> Supprimer;
  std::function<void(QPoint APointClient)> Deplacer;
  std::function<void(bool)> BasculerHint;
  bool SuppressionSimple = false;
  bool ShowZktLigne = false;
  TDescriptionListeFantome Description;

  // A left press on a data cell: AMode is AvecSuppression or AvecDeplacement.
  void Armer(desktop::rules::TZkTOptions AMode, QPoint APointEcran, desktop::rules::TListCoord ACellule);
  void Bouger(QPoint APointEcran);
  // The timer's handler, also called when the mouse leaves the press zone.
  void AfficherFantome();
  // Ends the gesture; true when it deleted or moved.
  bool Relacher(QPoint APointEcran);
  // Focus or mouse gone: the ghost goes, nothing is deleted.
  void Abandonner();

  TListTimer* TimerSuppression() const { return FTimer.get(); }
  bool Dragging() const { return FDragging; }
  desktop::rules::TZkTOptions Mode() const { return FMode; }

 private:
  QString TexteCellule(desktop::rules::TListCoord ACellule) const;
  void Colorer(QPoint APointEcran);
  void FinirGhost();

  QPointer<QWidget> FListe;
  std::unique_ptr<TListTimer> FTimer;
  desktop::rules::TZkTOptions FMode = 0;
  bool FDragging = false;
  desktop::rules::TListCoord FCelluleInitiale = desktop::rules::kAucuneCellule, FDerniereCellule = desktop::rules::kAucuneCellule;
};

}  // namespace desktop::widgets
