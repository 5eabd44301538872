#pragma once
// The plain sibling of the skinned list: a sort panel with two sort cursors
// (pictures "CURSEURTRI1" and "CURSEURTRI2", as they are) stacked above an
// inner string list that keeps its own scroll bars and border. The owner
// sorts; the cursors only report the choice (CurseursTri.h). The inner
// list's other properties and events are reached through Liste().
#include <QResizeEvent>
#include <QWidget>

#include "bureau/CurseursTri.h"
#include "bureau/RelaisListe.h"
#include "bureau/ZkTStringList.h"

namespace bureau {

class TZkTPanel;

class TZkTSortedStringList : public QWidget, public TListeACurseursTri, public TRelaisListe<TZkTSortedStringList> {
 public:
  explicit TZkTSortedStringList(QWidget* AParent = nullptr);
  ~TZkTSortedStringList() override;

  TZkTStringList& Liste() const { return *FZkTStringList; }
  TZkTPanel* PanelTri() const { return FPanelTri; }
  // 0 to 2 cursors; the panel shows while one does.
  void SetNombreTris(core::Integer ANombre);
  // Panel 20 pixels high when shown, the list under it.
  void DisposerPanneaux();
  void Invalidate();
  // Hides the control while the inner list recomputes its columns.
  void ActualiserColonnes();
  core::Integer LeftCol() const { return Liste().LeftCol(); }
  core::Integer TopRow() const { return Liste().TopRow(); }
  core::Integer TotalColCount() const { return Liste().Colonnes().TotalColCount(); }
  core::Integer LargeurTotale() const { return Liste().Colonnes().LargeurTotale(height(), 0); }
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, ui::TZkTDrawCellProcObj ATitre,
                                ui::TZkTDrawCellProcObj ACreation, ui::TZkTDrawCellProcObj ACellule,
                                ui::TZkTEditCellProcObj AEdition, const core::String& AHint = {}) {
    return Liste().Colonnes().DefinirColonne(ANom, ALargeur, std::move(ATitre), std::move(ACreation),
                                             std::move(ACellule), std::move(AEdition), AHint);
  }
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, ui::TZkTDrawCellProc ATitre,
                                ui::TZkTDrawCellProc ACreation, ui::TZkTDrawCellProc ACellule,
                                ui::TZkTEditCellProc AEdition, const core::String& AHint = {}) {
    return Liste().Colonnes().DefinirColonne(ANom, ALargeur, ATitre, ACreation, ACellule, AEdition, AHint);
  }
  void SupprimerColonnes() { Liste().Colonnes().SupprimerColonnes(); }

  // Relayed with the control as Sender, after the layout they call for.
  std::function<void(TZkTSortedStringList&)> OnTopLeftChanged, OnColWidthsChanged;
  std::function<void(TZkTSortedStringList&, core::Integer, core::Integer)> OnColumnMoved;
  std::function<void(TZkTSortedStringList&, core::Integer)> SurTailleColonneChangee;

  TZkTStringList& ListeDesTris() const override { return *FZkTStringList; }
  QWidget* PanneauTri() const override;
  QWidget* EmetteurTri() override { return this; }
  bool CurseursSkinnes() const override { return false; }
  void DefilerPendantGlisser(core::Word ACode) override;
  void ApresEvenementTri() override;

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;

 private:
  TZkTPanel* FPanelTri;
  TZkTStringList* FZkTStringList;
};

}  // namespace bureau
