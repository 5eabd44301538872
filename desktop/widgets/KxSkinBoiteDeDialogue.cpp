#include "desktop/widgets/KxSkinBoiteDeDialogue.h"

#include <QApplication>
#include <QEvent>

#include "desktop/widgets/KxbsSkinData.h"

namespace desktop::widgets {

TKxCustomSkinBoiteDeDialogue::TKxCustomSkinBoiteDeDialogue(QWidget* AOwner)
    : TKxBoiteDeDialogueGenerale(AOwner, TConstructionDifferee{}) {
  CreerBoite(AOwner, {}, nullptr, {}, {}, {});
}

TKxCustomPanelTitre* TKxCustomSkinBoiteDeDialogue::CreerPanelTitre() {
  // The skin data sets the colours.
  auto* t = new TKxSkinPanelTitreDlg(this);
  ParametrerPanelTitre(t, false);
  return t;
}

void TKxCustomSkinBoiteDeDialogue::AppliquerCouleursSkin(TKxbsSkinData* s) {
  if (!s) return;
  SetCouleurFond(s->SkinJeuxCouleurs().CouleurLight);
  Arrondi().CouleurBordure().SetCouleurActive(s->SkinJeuxCouleurs().CouleurFoncee);
  Arrondi().CouleurBordure().SetCouleurInactive(s->SkinJeuxCouleurs().CouleurFoncee);
}

void TKxCustomSkinBoiteDeDialogue::InitialiserBoite(const TKxBDBoutons& ASerieBoutons, const QString& ATitre,
                                                    TKxbsSkinData* AKxbsSkinData, const QImage& AImage,
                                                    const TClasseCadre& AClassOfFrame) {
  TKxBoiteDeDialogueGenerale::InitialiserBoite(ASerieBoutons, ATitre, AKxbsSkinData, AImage, AClassOfFrame);
  KxSkinInformations().SetOnInitialiseSkinData([this](TKxbsSkinData* s) {
    AppliquerCouleursSkin(s);
    PlacerBoutons();
  });
  AppliquerCouleursSkin(AKxbsSkinData);
}

void TKxCustomSkinBoiteDeDialogue::changeEvent(QEvent* e) {
  TKxBoiteDeDialogueGenerale::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (TKxSkinPanelTitreDlg* t = TitreSkin()) t->SetActive(isActiveWindow());
  update();
}

TKxSkinBoiteDeDialogue::TKxSkinBoiteDeDialogue(QWidget* AOwner, const QString& ATitre,
                                               const TClasseCadre& AClassOfFrame, TKxbsSkinData* AKxbsSkinData)
    : TKxCustomSkinBoiteDeDialogue(AOwner, TConstructionDifferee{}) {
  CreerBoite(AOwner, {}, AKxbsSkinData, {}, AClassOfFrame, ATitre);
}

TKxSkinBoiteDeDialogue::TKxSkinBoiteDeDialogue(QWidget* AOwner, const QString& ATitre,
                                               const TClasseCadre& AClassOfFrame, const QImage& AImage,
                                               TKxbsSkinData* AKxbsSkinData)
    : TKxCustomSkinBoiteDeDialogue(AOwner, TConstructionDifferee{}) {
  CreerBoite(AOwner, {}, AKxbsSkinData, AImage, AClassOfFrame, ATitre);
}

TKxSkinBoiteDeDialogue::TKxSkinBoiteDeDialogue(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons,
                                               const QString& ATitre, const TClasseCadre& AClassOfFrame,
                                               TKxbsSkinData* AKxbsSkinData)
    : TKxCustomSkinBoiteDeDialogue(AOwner, TConstructionDifferee{}) {
  CreerBoite(AOwner, ASerieBoutons, AKxbsSkinData, {}, AClassOfFrame, ATitre);
}

TKxSkinBoiteDeDialogue::TKxSkinBoiteDeDialogue(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons,
                                               const QString& ATitre, const TClasseCadre& AClassOfFrame,
                                               const QImage& AImage, TKxbsSkinData* AKxbsSkinData)
    : TKxCustomSkinBoiteDeDialogue(AOwner, TConstructionDifferee{}) {
  CreerBoite(AOwner, ASerieBoutons, AKxbsSkinData, AImage, AClassOfFrame, ATitre);
}

}  // namespace desktop::widgets
