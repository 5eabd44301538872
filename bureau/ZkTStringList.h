#pragma once
// The list with named columns: each column draws its own cells and edits
// them through its routine; a double click runs the modification cycle, a
// press on the creation row the creation cycle, and a press on a data row
// arms the drag to delete or move.
#include <QCursor>
#include <QMouseEvent>
#include <memory>

#include "bureau/GlisserListe.h"
#include "bureau/ZkTAbstractList.h"
#include "ui/ColonnesListe.h"
#include "core/Types.h"
#include "ui/CyclesEditionListe.h"

namespace bureau {

class TZkTStringList;

// The named columns of a string list, reporting the cycles' mode, edited
// cell and hints to the list.
class TColonnesZkTStringList : public ui::TColonnesListe {
 public:
  explicit TColonnesZkTStringList(TZkTStringList& AListe);
  void DefinirMode(ui::TZkTOptions AMode) override;
  void BasculerHint(bool AActif) override;
  void SignalerEdition(bool AEnEdition, ui::TListCoord ACellule) override;
  void EffacerCellule(ui::TListCoord ACellule) override;

 private:
  TZkTStringList& FZkTListe;
};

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
  void EditerCreation(ui::TListCoord ACellule) override;
  void EditerModification(ui::TListCoord ACellule) override;

  // Columns whose width is also given in millimetres (for the owner's printing).
  std::unique_ptr<ui::TInfoColonneCallbacks> CreerColonneMM(
      const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM, ui::TZkTDrawCellProcObj ATitreObj,
      ui::TZkTDrawCellProcObj ACreationObj, ui::TZkTDrawCellProcObj ACelluleObj, ui::TZkTEditCellProcObj AEditionObj,
      ui::TZkTDrawCellProc ATitre, ui::TZkTDrawCellProc ACreation, ui::TZkTDrawCellProc ACellule,
      ui::TZkTEditCellProc AEdition, const core::String& ADefaultHintCelluleTitre = {});
  core::Cardinal DefinirColonneMM(const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM,
                                  ui::TZkTDrawCellProc ATitre, ui::TZkTDrawCellProc ACreation,
                                  ui::TZkTDrawCellProc ACellule, ui::TZkTEditCellProc AEdition,
                                  const core::String& AHint = {});
  core::Cardinal DefinirColonneMM(const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM,
                                  ui::TZkTDrawCellProcObj ATitre, ui::TZkTDrawCellProcObj ACreation,
                                  ui::TZkTDrawCellProcObj ACellule, ui::TZkTEditCellProcObj AEdition,
                                  const core::String& AHint = {});

  // The cursor over a title cell that has a hint (the program's right-click
  // cursor), and the one elsewhere (the control's at creation).
  QCursor HintCursor;
  QCursor NormalCursor;
  // Whether the window's updates are held while the columns change.
  bool MiseAJourSuspendue() const { return FSuspensions > 0; }

  // Title hint bubbles under the right button.
  bool ShowZkTHint = false;
  std::function<QString(TZkTStringList&, core::Integer, core::Integer)> OnZkTHint;
  QString TexteHint(core::Integer ACol, core::Integer ARow) const;
  bool DraggingPourZkTHint() const { return FDraggingPourZkTHint; }
  bool CurseurHintMontre() const { return FCurseurHint; }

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
  void PeindreImagesCreation(core::Integer ACol, const platform::TRect& ARect);
  friend class TColonnesZkTStringList;
  void RetablirCurseurNormal();
  bool FCurseurHint = false;
  ui::TShiftState FModificateursRelache = 0;
  int FSuspensions = 0;
  bool FMisesAJourAvant = true;
  ui::TListCoord FCelluleBlanche = ui::kAucuneCellule;
  TColonnesZkTStringList FColonnes{*this};
  ui::TCyclesEdition FCycles{FColonnes};
  TGlisserListe FGlisser{*this};
};

}  // namespace bureau
