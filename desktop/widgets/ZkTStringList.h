#pragma once
// The list with named columns: each column draws its own cells and edits
// them through its routine; a double click runs the modification cycle, a
// press on the creation row the creation cycle, and a press on a data row
// arms the drag to delete or move.
#include <QCursor>
#include <QMouseEvent>
#include <memory>

#include "desktop/widgets/GlisserListe.h"
#include "desktop/widgets/ZkTAbstractList.h"
#include "desktop/rules/ColonnesListe.h"
#include "core/Types.h"
#include "desktop/rules/CyclesEditionListe.h"

namespace desktop::widgets {

class TZkTStringList;

// The named columns of a string list, reporting the cycles' mode, edited
// cell and hints to the list.
class TColonnesZkTStringList : public desktop::rules::TColonnesListe {
 public:
  explicit TColonnesZkTStringList(TZkTStringList& AListe);
  void DefinirMode(desktop::rules::TZkTOptions AMode) override;
  void BasculerHint(bool AActif) override;
  void SignalerEdition(bool AEnEdition, desktop::rules::TListCoord ACellule) override;
  void EffacerCellule(desktop::rules::TListCoord ACellule) override;

 private:
  TZkTStringList& FZkTListe;
};

class TZkTStringList : public TZkTDrawAbstractList {
 public:
  explicit TZkTStringList(QWidget* AParent = nullptr);
  ~TZkTStringList() override;

  desktop::rules::TColonnesListe& Colonnes() { return FColonnes; }
  desktop::rules::TCyclesEdition& Cycles() { return FCycles; }
  TGlisserListe& Glisser() { return FGlisser; }

  void ColumnMoved(core::Integer ADe, core::Integer AVers) override;
  void RowMoved(core::Integer ADe, core::Integer AVers) override;
  void DrawCell(core::Integer ACol, core::Integer ARow, platform::TRect& ARect, desktop::rules::TListZkTDrawState AState) override;
  void ColWidthsChanged() override;
  void EditerCreation(desktop::rules::TListCoord ACellule) override;
  void EditerModification(desktop::rules::TListCoord ACellule) override;

  // Columns whose width is also given in millimetres (for the owner's printing).
  std::unique_ptr<desktop::rules::TInfoColonneCallbacks> CreerColonneMM(
      const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM, desktop::rules::TZkTDrawCellProcObj ATitreObj,
      desktop::rules::TZkTDrawCellProcObj ACreationObj, desktop::rules::TZkTDrawCellProcObj ACelluleObj, desktop::rules::TZkTEditCellProcObj AEditionObj,
      desktop::rules::TZkTDrawCellProc ATitre, desktop::rules::TZkTDrawCellProc ACreation, desktop::rules::TZkTDrawCellProc ACellule,
      desktop::rules::TZkTEditCellProc AEdition, const core::String& ADefaultHintCelluleTitre = {});
  core::Cardinal DefinirColonneMM(const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM,
                                  desktop::rules::TZkTDrawCellProc ATitre, desktop::rules::TZkTDrawCellProc ACreation,
                                  desktop::rules::TZkTDrawCellProc ACellule, desktop::rules::TZkTEditCellProc AEdition,
                                  const core::String& AHint = {});
  core::Cardinal DefinirColonneMM(const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM,
                                  desktop::rules::TZkTDrawCellProcObj ATitre, desktop::rules::TZkTDrawCellProcObj ACreation,
                                  desktop::rules::TZkTDrawCellProcObj ACellule, desktop::rules::TZkTEditCellProcObj AEdition,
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
  desktop::rules::TListCoord CelluleSous(QPoint APoint) const { return MouseCoord(APoint.x(), APoint.y()); }
  bool EstLigneTitre(core::Integer ARow) const;
  QPoint AncreBulle(desktop::rules::TListCoord ACellule) const;
  void MontrerBulle(desktop::rules::TListCoord ACellule, const QString& ATexte);
  void LibererBulle();
  bool FDraggingPourZkTHint = false;
  void PeindreImagesCreation(core::Integer ACol, const platform::TRect& ARect);
  friend class TColonnesZkTStringList;
  void RetablirCurseurNormal();
  bool FCurseurHint = false;
  desktop::rules::TShiftState FModificateursRelache = 0;
  int FSuspensions = 0;
  bool FMisesAJourAvant = true;
  desktop::rules::TListCoord FCelluleBlanche = desktop::rules::kAucuneCellule;
  TColonnesZkTStringList FColonnes{*this};
  desktop::rules::TCyclesEdition FCycles{FColonnes};
  TGlisserListe FGlisser{*this};
};

}  // namespace desktop::widgets
