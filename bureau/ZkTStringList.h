#pragma once
// The list with named columns: each column draws its own cells and edits
// them through its routine; a double click runs the modification cycle, a
// press on the creation row the creation cycle, and a press on a data row
// arms the drag to delete or move.
#include <QMouseEvent>

#include "bureau/GlisserListe.h"
#include "bureau/ZkTAbstractList.h"
#include "ui/ColonnesListe.h"
#include "ui/CyclesEditionListe.h"

namespace bureau {

class TZkTStringList : public TZkTDrawAbstractList {
 public:
  explicit TZkTStringList(QWidget* AParent = nullptr);
  ~TZkTStringList() override;

  ui::TColonnesListe& Colonnes() { return FColonnes; }
  ui::TCyclesEdition& Cycles() { return FCycles; }
  TGlisserListe& Glisser() { return FGlisser; }

  void ColumnMoved(core::Integer ADe, core::Integer AVers) override;
  void RowMoved(core::Integer ADe, core::Integer AVers) override;
  void DrawCell(core::Integer ACol, core::Integer ARow, platform::TRect& ARect, ui::TListZkTDrawState AState) override;
  void ColWidthsChanged() override;

  // Title hint bubbles under the right button.
  bool ShowZkTHint = false;
  std::function<QString(TZkTStringList&, core::Integer, core::Integer)> OnZkTHint;
  QString TexteHint(core::Integer ACol, core::Integer ARow) const;
  bool DraggingPourZkTHint() const { return FDraggingPourZkTHint; }

 protected:
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;

 private:
  ui::TListCoord CelluleSous(QPoint APoint) const { return MouseCoord(APoint.x(), APoint.y()); }
  bool EstLigneTitre(core::Integer ARow) const;
  QPoint AncreBulle(ui::TListCoord ACellule) const;
  void MontrerBulle(ui::TListCoord ACellule, const QString& ATexte);
  void LibererBulle();
  bool FDraggingPourZkTHint = false;
  ui::TColonnesListe FColonnes{*this};
  ui::TCyclesEdition FCycles{FColonnes};
  TGlisserListe FGlisser{*this};
};

}  // namespace bureau
