#include "bureau/ZkTStringList.h"

#include <QPainter>

namespace bureau {

TZkTStringList::TZkTStringList(QWidget* AParent) : TZkTDrawAbstractList(AParent) {
  FGlisser.RequeteSuppression = [this](ui::TListCoord c) { return RequeteSuppression(c); };
  FGlisser.RequeteDeplacement = [this](ui::TListCoord c) { return RequeteDeplacement(c); };
  FGlisser.Supprimer = [this] { Supprimer(); };
  FGlisser.CelluleSous = [this](QPoint p) { return CelluleSous(p); };
}

TZkTStringList::~TZkTStringList() {
  FGlisser.Abandonner();
  LibererBulle();
}

void TZkTStringList::ColumnMoved(core::Integer ADe, core::Integer AVers) {
  FColonnes.ColonneDeplacee(ADe, AVers);
  viewport()->update();
  TZkTDrawAbstractList::ColumnMoved(ADe, AVers);
}

void TZkTStringList::RowMoved(core::Integer ADe, core::Integer AVers) {
  viewport()->update();
  TZkTDrawAbstractList::RowMoved(ADe, AVers);
}

void TZkTStringList::DrawCell(core::Integer ACol, core::Integer ARow, platform::TRect& ARect,
                              ui::TListZkTDrawState AState) {
  FColonnes.DessinerCellule(ACol, ARow, ARect, AState, [this](const platform::TRect& r) {
    if (QPainter* p = Canvas()) p->fillRect(QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), p->brush());
  });
  TZkTDrawAbstractList::DrawCell(ACol, ARow, ARect, AState);
}

void TZkTStringList::ColWidthsChanged() {
  FColonnes.LargeursGrilleChangees();
  TZkTDrawAbstractList::ColWidthsChanged();
}

bool TZkTStringList::EstLigneTitre(core::Integer ARow) const {
  const bool creation = (ZkTOptions() & ui::AvecCreation) && ARow == FixedRows() - 1;
  return ARow == 0 || (ARow >= 0 && ARow < FixedRows() && !creation);
}

QString TZkTStringList::TexteHint(core::Integer ACol, core::Integer ARow) const {
  if (OnZkTHint) {
    const QString t = OnZkTHint(const_cast<TZkTStringList&>(*this), ACol, ARow);
    if (!t.isEmpty()) return t;
  }
  const ui::TInfoColonne* c = FColonnes.Colonne(FColonnes.NumeroColonneAffichee(ACol + 1));
  return c ? QString::fromStdU16String(c->HintCelluleTitre()).trimmed() : QString();
}

QPoint TZkTStringList::AncreBulle(ui::TListCoord ACellule) const {
  const platform::TRect r = CellRect(ACellule.X, ACellule.Y);
  if (EstKxSkinListe) {
    const int h = Fantome() ? Fantome()->height() : 0;
    return viewport()->mapToGlobal(QPoint((r.Left + r.Right) / 2, r.Top - h));
  }
  const bool court = height() < (FixedRows() + 1) * DefaultRowHeight();
  const platform::TRect dessous = court ? r : CellRect(ACellule.X, ACellule.Y + 1);
  return viewport()->mapToGlobal(QPoint(dessous.Left, dessous.Top));
}

void TZkTStringList::MontrerBulle(ui::TListCoord ACellule, const QString& ATexte) {
  TFantome* f = Fantome();
  if (!f) return;
  f->SetCaption(ATexte);
  f->raise();
  PositionnerFantome(AncreBulle(ACellule), true);
  f->show();
}

void TZkTStringList::LibererBulle() {
  if (!FDraggingPourZkTHint) return;
  FDraggingPourZkTHint = false;
  viewport()->releaseMouse();
  LibererFantome();
  viewport()->unsetCursor();
}

void TZkTStringList::mousePressEvent(QMouseEvent* AEvent) {
  if (FDraggingPourZkTHint && AEvent->button() == Qt::LeftButton) return;  // ignored while the bubble shows
  TZkTDrawAbstractList::mousePressEvent(AEvent);
  const QPoint p = AEvent->position().toPoint();
  const ui::TListCoord c = CelluleSous(p);
  if (AEvent->button() == Qt::RightButton && ShowZkTHint && c != ui::kAucuneCellule && EstLigneTitre(c.Y)) {
    const QString texte = TexteHint(c.X, c.Y);
    if (texte.isEmpty()) return;
    TDescriptionListeFantome d;
    d.Skinne = EstKxSkinListe;
    CreerFantomeBulle(d, true);
    MontrerBulle(c, texte);
    viewport()->grabMouse();
    FDraggingPourZkTHint = true;
    return;
  }
  if (AEvent->button() != Qt::LeftButton) return;
  if (c == ui::kAucuneCellule) return;
  if (c.Y == FixedRows() - 1 && (ZkTOptions() & ui::AvecCreation) && Editable) {
    if (!RequeteCreation(c)) {
      Click();
      return;
    }
    FCycles.EditerCreation(c);
    return;
  }
  const ui::TZkTOptions mode = ModeState();
  if (mode == ui::AvecSuppression || mode == ui::AvecDeplacement)
    FGlisser.Armer(mode, viewport()->mapToGlobal(p), c);
}

void TZkTStringList::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  TZkTDrawAbstractList::mouseDoubleClickEvent(AEvent);
  if (AEvent->button() != Qt::LeftButton || AEvent->modifiers() != Qt::NoModifier) return;
  const ui::TListCoord c = CelluleSous(AEvent->position().toPoint());
  if (c == ui::kAucuneCellule || c.Y < FixedRows() || !(ZkTOptions() & ui::AvecModification) || !Editable) return;
  if (!RequeteModification(c)) return;
  Modifier();
  FCycles.EditerModification(c);
}

void TZkTStringList::mouseMoveEvent(QMouseEvent* AEvent) {
  if (FDraggingPourZkTHint) {
    const QPoint p = AEvent->position().toPoint();
    if (!viewport()->rect().contains(p)) return LibererBulle();
    const ui::TListCoord c = CelluleSous(p);
    const QString texte = c != ui::kAucuneCellule && EstLigneTitre(c.Y) ? TexteHint(c.X, c.Y) : QString();
    TFantome* f = Fantome();
    if (!f) return;
    if (texte.isEmpty()) {
      f->hide();
      f->SetCaption(QString());
      viewport()->unsetCursor();
    } else {
      viewport()->setCursor(Qt::WhatsThisCursor);
      if (texte != f->Caption()) MontrerBulle(c, texte);
    }
    return;
  }
  TZkTDrawAbstractList::mouseMoveEvent(AEvent);
  FGlisser.Bouger(viewport()->mapToGlobal(AEvent->position().toPoint()));
}

void TZkTStringList::mouseReleaseEvent(QMouseEvent* AEvent) {
  if (AEvent->button() == Qt::RightButton && FDraggingPourZkTHint) return LibererBulle();
  FGlisser.Relacher(viewport()->mapToGlobal(AEvent->position().toPoint()));
  TZkTDrawAbstractList::mouseReleaseEvent(AEvent);
}

void TZkTStringList::focusOutEvent(QFocusEvent* AEvent) {
  // The ghost goes with the focus; an edit's field taking it is no drag.
  if (FGlisser.Dragging()) FGlisser.Abandonner();
  LibererBulle();
  TZkTDrawAbstractList::focusOutEvent(AEvent);
}

void TZkTStringList::leaveEvent(QEvent* AEvent) {
  if (FGlisser.Dragging()) FGlisser.Abandonner();
  LibererBulle();
  TZkTDrawAbstractList::leaveEvent(AEvent);
}

}  // namespace bureau
