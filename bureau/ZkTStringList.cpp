#include "bureau/ZkTStringList.h"

#include <QPainter>

namespace bureau {

TZkTStringList::TZkTStringList(QWidget* AParent) : TZkTDrawAbstractList(AParent) {
  FGlisser.RequeteSuppression = [this](ui::TListCoord c) { return RequeteSuppression(c); };
  FGlisser.RequeteDeplacement = [this](ui::TListCoord c) { return RequeteDeplacement(c); };
  FGlisser.Supprimer = [this] { Supprimer(); };
  FGlisser.CelluleSous = [this](QPoint p) { return CelluleSous(p); };
}

TZkTStringList::~TZkTStringList() { FGlisser.Abandonner(); }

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

void TZkTStringList::mousePressEvent(QMouseEvent* AEvent) {
  TZkTDrawAbstractList::mousePressEvent(AEvent);
  if (AEvent->button() != Qt::LeftButton) return;
  const QPoint p = AEvent->position().toPoint();
  const ui::TListCoord c = CelluleSous(p);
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
  TZkTDrawAbstractList::mouseMoveEvent(AEvent);
  FGlisser.Bouger(viewport()->mapToGlobal(AEvent->position().toPoint()));
}

void TZkTStringList::mouseReleaseEvent(QMouseEvent* AEvent) {
  FGlisser.Relacher(viewport()->mapToGlobal(AEvent->position().toPoint()));
  TZkTDrawAbstractList::mouseReleaseEvent(AEvent);
}

void TZkTStringList::focusOutEvent(QFocusEvent* AEvent) {
  // The ghost goes with the focus; an edit's field taking it is no drag.
  if (FGlisser.Dragging()) FGlisser.Abandonner();
  TZkTDrawAbstractList::focusOutEvent(AEvent);
}

}  // namespace bureau
