#pragma once
// The skinned dialog: its band follows the skin data and whether its
// window is active; the form and outline colours come from the skin's
// colour set.
#include "desktop/widgets/KxBoiteDeDialogue.h"
#include "desktop/widgets/KxSkinPanelTitre.h"

namespace desktop::widgets {

class TKxCustomSkinBoiteDeDialogue : public TKxBoiteDeDialogueGenerale {
 public:
  explicit TKxCustomSkinBoiteDeDialogue(QWidget* AOwner);
  TKxSkinPanelTitreDlg* TitreSkin() const { return dynamic_cast<TKxSkinPanelTitreDlg*>(Titre()); }

 protected:
  using TKxBoiteDeDialogueGenerale::TKxBoiteDeDialogueGenerale;
  void InitialiserBoite(const TKxBDBoutons& ASerieBoutons, const QString& ATitre, TKxbsSkinData* AKxbsSkinData,
                        const QImage& AImage, const TClasseCadre& AClassOfFrame) override;
  TKxCustomPanelTitre* CreerPanelTitre() override;
  void changeEvent(QEvent* e) override;

 private:
  void AppliquerCouleursSkin(TKxbsSkinData* ASkinData);
};

class TKxSkinBoiteDeDialogue : public TKxCustomSkinBoiteDeDialogue {
 public:
  TKxSkinBoiteDeDialogue(QWidget* AOwner, const QString& ATitre, const TClasseCadre& AClassOfFrame,
                         TKxbsSkinData* AKxbsSkinData);
  TKxSkinBoiteDeDialogue(QWidget* AOwner, const QString& ATitre, const TClasseCadre& AClassOfFrame,
                         const QImage& AImage, TKxbsSkinData* AKxbsSkinData);
  TKxSkinBoiteDeDialogue(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, const QString& ATitre,
                         const TClasseCadre& AClassOfFrame, TKxbsSkinData* AKxbsSkinData);
  TKxSkinBoiteDeDialogue(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, const QString& ATitre,
                         const TClasseCadre& AClassOfFrame, const QImage& AImage, TKxbsSkinData* AKxbsSkinData);

 protected:
  using TKxCustomSkinBoiteDeDialogue::TKxCustomSkinBoiteDeDialogue;
};

}  // namespace desktop::widgets
