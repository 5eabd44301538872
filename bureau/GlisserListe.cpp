#include "bureau/GlisserListe.h"

#include "bureau/Ressources.h"
#include "ui/CyclesEditionListe.h"

namespace bureau {

TGlisserListe::TGlisserListe(QWidget& AListe) : FListe(&AListe) {}

TGlisserListe::~TGlisserListe() {
  FTimer.reset();
  if (FDragging) FinirGhost();
}

void TGlisserListe::Armer(ui::TZkTOptions AMode, QPoint APointEcran, ui::TListCoord ACellule) {
  FTimer = std::make_unique<TListTimer>(nullptr);
  FTimer->PointInitial = APointEcran;
  FTimer->CelluleInitiale = ACellule;
  FMode = AMode;
  FTimer->setInterval(ui::DelaiGlisserMs(AMode));
  QObject::connect(FTimer.get(), &QTimer::timeout, [this] { AfficherFantome(); });
  FTimer->start();
}

QString TGlisserListe::TexteCellule(ui::TListCoord ACellule) const {
  QString texte = SurAccederInfoFantome ? SurAccederInfoFantome(ACellule) : QString();
  return texte.isEmpty() ? QString(12, QLatin1Char(' ')) : texte;
}

void TGlisserListe::AfficherFantome() {
  if (!FTimer) return;
  FTimer->stop();
  const QPoint point = FTimer->PointInitial;
  const ui::TListCoord cellule = FTimer->CelluleInitiale;
  const bool accord = (FMode == ui::AvecSuppression && (!RequeteSuppression || RequeteSuppression(cellule))) ||
                      (FMode == ui::AvecDeplacement && (!RequeteDeplacement || RequeteDeplacement(cellule)));
  // The timer goes in every case; deleting it from its own timeout is deferred.
  FTimer.release()->deleteLater();
  if (!accord) {
    FMode = 0;
    return;
  }
  if (BasculerHint) BasculerHint(false);
  FDragging = true;
  FCelluleInitiale = cellule;
  Description.Suppression = FMode == ui::AvecSuppression;
  TFantome* f = CreerFantomeListe(Description);
  f->SetCaption(TexteCellule(cellule));
  f->raise();
  if (ShowZktLigne && SurAccederInfoFantome) FDerniereCellule = cellule;
  Colorer(point);
  f->show();
}

void TGlisserListe::Colorer(QPoint APointEcran) {
  TFantome* f = Fantome();
  if (!f || !FListe) return;
  const QPoint client = FListe->mapFromGlobal(APointEcran);
  if (ShowZktLigne && SurAccederInfoFantome) {
    ColorerFantomeSelonPosition(APointEcran, client, FListe->width(), FListe->height());
    return;
  }
  QColor fond, forme;
  if (SurAccederCouleursFantome) {
    SurAccederCouleursFantome(fond, forme);
  } else {
    const auto c = ui::AccederCouleursFantomeParDefaut(FListe->rect().contains(client), FMode);
    fond = VersQColor(c.Fond);
    forme = VersQColor(c.Forme);
  }
  f->SetCouleur(fond);
  f->SetCouleurTexte(forme);
  PositionnerFantome(APointEcran, false);
}

void TGlisserListe::Bouger(QPoint APointEcran) {
  if (FTimer && !FDragging) {
    const QPoint d = APointEcran - FTimer->PointInitial;
    if (ui::HorsZoneAppui(d.x(), d.y())) AfficherFantome();
    return;
  }
  if (!FDragging) return;
  TFantome* f = Fantome();
  if (!f) return;
  if (ShowZktLigne && SurAccederInfoFantome && CelluleSous && FListe) {
    const ui::TListCoord c = CelluleSous(FListe->mapFromGlobal(APointEcran));
    if (c != FDerniereCellule) {
      FDerniereCellule = c;
      f->hide();
      f->SetCaption(TexteCellule(c));
      f->show();
    }
  }
  if (!f->Caption().isEmpty()) Colorer(APointEcran);
}

void TGlisserListe::FinirGhost() {
  FDragging = false;
  LibererFantome();
  if (BasculerHint) BasculerHint(true);
}

bool TGlisserListe::Relacher(QPoint APointEcran) {
  FTimer.reset();
  if (!FDragging) {
    FMode = 0;
    return false;
  }
  FinirGhost();
  const ui::TZkTOptions mode = FMode;
  FMode = 0;
  if (!FListe) return false;
  const QPoint client = FListe->mapFromGlobal(APointEcran);
  if (mode == ui::AvecDeplacement) {
    if (Deplacer) Deplacer(client);
    return true;
  }
  if (!ui::SuppressionAuRelacher(SuppressionSimple, client.x(), client.y(), FListe->width(), FListe->height()))
    return false;
  if (Supprimer) Supprimer();
  return true;
}

void TGlisserListe::Abandonner() {
  FTimer.reset();
  FMode = 0;
  if (FDragging) FinirGhost();
}

}  // namespace bureau
