#pragma once
// The plain sibling of the skinned list: a sort panel with two sort cursors
// (pictures "CURSEURTRI1" and "CURSEURTRI2", as they are) stacked above an
// inner string list that keeps its own scroll bars and border. The owner
// sorts; the cursors only report the choice (CurseursTri.h). The inner
// list's properties, methods and events are republished (RelaisListe.h),
// the events with the sorted list as Sender.
#include <QResizeEvent>
#include <QWidget>

#include "desktop/widgets/CurseursTri.h"
#include "desktop/widgets/RelaisListe.h"
#include "desktop/widgets/ZkTStringList.h"

namespace desktop::widgets {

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
  core::Integer LargeurTotale() const { return Liste().Colonnes().LargeurTotale(height(), 0); }
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, desktop::rules::TZkTDrawCellProcObj ATitre,
                                desktop::rules::TZkTDrawCellProcObj ACreation, desktop::rules::TZkTDrawCellProcObj ACellule,
                                desktop::rules::TZkTEditCellProcObj AEdition, const core::String& AHint = {}) {
    return Liste().Colonnes().DefinirColonne(ANom, ALargeur, std::move(ATitre), std::move(ACreation),
                                             std::move(ACellule), std::move(AEdition), AHint);
  }
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, desktop::rules::TZkTDrawCellProc ATitre,
                                desktop::rules::TZkTDrawCellProc ACreation, desktop::rules::TZkTDrawCellProc ACellule,
                                desktop::rules::TZkTEditCellProc AEdition, const core::String& AHint = {}) {
    return Liste().Colonnes().DefinirColonne(ANom, ALargeur, ATitre, ACreation, ACellule, AEdition, AHint);
  }
  using TRelaisListe<TZkTSortedStringList>::DefinirColonne;
  void SupprimerColonnes() { Liste().Colonnes().SupprimerColonnes(); }
  // The inner list's ordinary hints.
  bool ShowHint() const { return Liste().ShowHint; }
  void SetShowHint(bool A) { Liste().ShowHint = A; }
  bool Enabled() const { return Liste().isEnabled(); }
  void SetEnabled(bool A) { Liste().setEnabled(A); }
  // Unassigned, the inner list's own ghost colours.
  using TSurAccederCouleursFantome = std::function<void(TZkTSortedStringList&, QColor& AFond, QColor& AForme)>;
  const TSurAccederCouleursFantome& SurAccederCouleursFantome() const { return FSurAccederCouleursFantome; }
  void SetSurAccederCouleursFantome(TSurAccederCouleursFantome AEvenement);

  TZkTStringList& ListeDesTris() const override { return *FZkTStringList; }
  QWidget* PanneauTri() const override;
  QWidget* EmetteurTri() override { return this; }
  bool CurseursSkinnes() const override { return false; }
  void DefilerPendantGlisser(core::Word ACode) override;
  void ApresEvenementTri() override;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void changeEvent(QEvent* AEvenement) override;
  // Its own drag and drop (OnDragOver, OnDragDrop, OnEndDrag): what is
  // dragged over or dropped on it, its children taking none, in its own
  // coordinates; the end of a drag it started.
  bool event(QEvent* AEvenement) override;
  void dragEnterEvent(QDragEnterEvent* AEvenement) override;
  void dragMoveEvent(QDragMoveEvent* AEvenement) override;
  void dropEvent(QDropEvent* AEvenement) override;

 private:
  TZkTPanel* FPanelTri;
  TZkTStringList* FZkTStringList;
  TSurAccederCouleursFantome FSurAccederCouleursFantome;
};

}  // namespace desktop::widgets
