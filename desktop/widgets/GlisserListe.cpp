#include "desktop/widgets/GlisserListe.h"

#include "desktop/widgets/Ressources.h"
#include "desktop/rules/CyclesEditionListe.h"

namespace desktop::widgets {

TGlisserListe::TGlisserListe(QWidget& AListe) : FListe(&AListe) {}

TGlisserListe::~TGlisserListe() {
  FTimer.reset();
  if (FDragging) FinirGhost();
}

void TGlisserListe::Armer(desktop::rules::TZkTOptions AMode, QPoint APointEcran, desktop::rules::TListCoord ACellule) {
  FTimer = std::make_unique<TListTimer>(nullptr);
  FTimer->PointInitial = APointEcran;
  FTimer->CelluleInitiale = ACellule;
  FMode = AMode;
  FTimer->setInterval(desktop::rules::DelaiGlisserMs(AMode));
  QObject::connect(FTimer.get(), &QTimer::timeout, [this] { AfficherFantome(); });
  FTimer->start();
}

QString TGlisserListe::TexteCellule(desktop::rules::TListCoord ACellule) const {
  QString texte = SurAccederInfoFantome ? SurAccederInfoFantome(ACellule) : QString();
  return texte.isEmpty() ? QString(12, QLatin1Char(' ')) : texte;
}

void TGlisserListe::AfficherFantome() {
  if (!FTimer) return;
  FTimer->stop();
  const QPoint point = FTimer->PointInitial;
  const desktop::rules::TListCoord cellule = FTimer->CelluleInitiale;
  const bool accord = (FMode == desktop::rules::AvecSuppression && (!RequeteSuppression || RequeteSuppression(cellule))) ||
                      (FMode == desktop::rules::AvecDeplacement && (!RequeteDeplacement || RequeteDeplacement(cellule)));
  // The timer goes in every case; deleting it from its own timeout is deferred.
  FTimer.release()->deleteLater();
  if (!accord) {
    FMode = 0;
    return;
  }
  if (BasculerHint) BasculerHint(false);
  FDragging = true;
  FCelluleInitiale = cellule;
  Description.Suppression = FMode == desktop::rules::AvecSuppression;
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
    const auto c = desktop::rules::AccederCouleursFantomeParDefaut(FListe->rect().contains(client), FMode);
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
    if (desktop::rules::HorsZoneAppui(d.x(), d.y())) AfficherFantome();
    return;
  }
  if (!FDragging) return;
  TFantome* f = Fantome();
  if (!f) return;
  if (ShowZktLigne && SurAccederInfoFantome && CelluleSous && FListe) {
    const desktop::rules::TListCoord c = CelluleSous(FListe->mapFromGlobal(APointEcran));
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
  const desktop::rules::TZkTOptions mode = FMode;
  FMode = 0;
  if (!FListe) return false;
  const QPoint client = FListe->mapFromGlobal(APointEcran);
  if (mode == desktop::rules::AvecDeplacement) {
    if (Deplacer) Deplacer(client);
    return true;
  }
  if (!desktop::rules::SuppressionAuRelacher(SuppressionSimple, client.x(), client.y(), FListe->width(), FListe->height()))
    return false;
  if (Supprimer) Supprimer();
  return true;
}

void TGlisserListe::Abandonner() {
  FTimer.reset();
  FMode = 0;
  if (FDragging) FinirGhost();
}

}  // namespace desktop::widgets
