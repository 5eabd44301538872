#include "desktop/widgets/KxMrFicheEditeur.h"

#include <QResizeEvent>

namespace desktop::widgets {

TKxMrFicheEditeur::TKxMrFicheEditeur(QWidget* AOwner, const QString& AFichierRTF, TKxbsSkinData* AKxbsSkinData,
                                     TKxModeEditeur AModeEditeur)
    : TKxCustomMrFiche(AOwner, TConstructionDifferee{}) {
  InitialiserMessage(AOwner, {TKxBDBouton::KxBFermer}, AKxbsSkinData, ClasseCadre<TKxSkinCadreEditeur>(), QString());
  if (TKxSkinCadreEditeur* c = CadreEditeur()) c->SetTypeEditeur(TKxTypeEditeur::KxAide);
  FModeAffichage = TKxModeEditeur::KxMVisualisation;
  SetModeEditeur(AModeEditeur);
  if (!AFichierRTF.isEmpty()) SetFichierRTF(AFichierRTF);
}

TKxSkinCadreEditeur* TKxMrFicheEditeur::CadreEditeur() const { return dynamic_cast<TKxSkinCadreEditeur*>(Cadre()); }

TKxModeEditeur TKxMrFicheEditeur::ModeEditeur() const {
  const TKxSkinCadreEditeur* c = CadreEditeur();
  return c ? c->Mode() : TKxModeEditeur::KxMVisualisation;
}

void TKxMrFicheEditeur::SetModeEditeur(TKxModeEditeur AMode) {
  FModeAffichage = AMode;
  if (TKxSkinCadreEditeur* c = CadreEditeur()) c->SetMode(AMode);
  TKxCustomPanelTitre* t = Titre();
  if (AMode == TKxModeEditeur::KxMConception) {
    if (!FEditTitre && t) {
      FEditTitre = new QLineEdit(t);
      FEditTitre->setFrame(false);
      FEditTitre->setFont(t->LabelTitre()->font());
      FEditTitre->setPalette(t->palette());
      FEditTitre->setText(t->Caption());
      PlacerEditTitre();
      FEditTitre->show();
    }
  } else if (FEditTitre) {
    if (t) t->SetCaption(FEditTitre->text());
    delete FEditTitre.data();
    FEditTitre = nullptr;
    if (t) t->show();
  }
  update();
}

void TKxMrFicheEditeur::SetFichierRTF(const QString& ANom) {
  FNomFichierRTF = ANom;
  if (TKxSkinCadreEditeur* c = CadreEditeur()) c->SetFichierRTF(ANom);
  update();
}

QString TKxMrFicheEditeur::Caption() const {
  if (FModeAffichage == TKxModeEditeur::KxMConception && FEditTitre) return FEditTitre->text();
  return TKxCustomMrFiche::Caption();
}

void TKxMrFicheEditeur::SetCaption(const QString& ACaption) {
  if (FModeAffichage == TKxModeEditeur::KxMConception && FEditTitre) FEditTitre->setText(ACaption);
  TKxCustomMrFiche::SetCaption(ACaption);
}

void TKxMrFicheEditeur::PlacerEditTitre() {
  TKxCustomPanelTitre* t = Titre();
  if (!FEditTitre || !t) return;
  // On the band, past the help character.
  const int largeur = std::max(0, t->width() - 32);
  FEditTitre->setMaximumWidth(largeur);
  FEditTitre->setGeometry(24, 2, largeur, std::max(0, t->height() - 2));
}

void TKxMrFicheEditeur::resizeEvent(QResizeEvent* e) {
  TKxCustomMrFiche::resizeEvent(e);
  PlacerEditTitre();
}

}  // namespace desktop::widgets
