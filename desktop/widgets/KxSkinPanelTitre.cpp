#include "desktop/widgets/KxSkinPanelTitre.h"

#include <QPalette>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsControlesSkin.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

namespace {

using B = TBoutonTitre;

// The font model's name, size and style on the band and its caption; its
// colour, when it has one, into ACouleur.
void AppliquerPolice(TKxCustomPanelTitre& ATitre, const TModeleFont& AModele, core::Integer& ACouleur) {
  AppliquerModeleFont(&ATitre, AModele, ACouleur);
  ATitre.LabelTitre()->setFont(ATitre.font());
}

void AppliquerCouleurTexte(TKxCustomPanelTitre& ATitre, core::Integer ACouleur) {
  QPalette p = ATitre.LabelTitre()->palette();
  p.setColor(QPalette::WindowText, VersQColor(ACouleur));
  ATitre.LabelTitre()->setPalette(p);
  ATitre.setPalette(p);
}

core::Integer CouleurTexte(const TKxCustomPanelTitre& ATitre) {
  return DepuisQColor(ATitre.LabelTitre()->palette().color(QPalette::WindowText));
}

}  // namespace

TKxSkinCustomPanelTitre::TKxSkinCustomPanelTitre(QWidget* AParent) : TSkinnableSur<TKxCustomPanelTitre>(AParent) {
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) { InitialiserSkinData(s); });
  Arrondi().SetParentRayonCourbure(false);
  Arrondi().SetParentCoinsArrondis(false);
}

bool TKxSkinCustomPanelTitre::GlypheDuSkin(TBoutonTitre ABouton, const char16_t* ANom) {
  TKxFlatBoutonImage* b = Controle(ABouton);
  if (!b) return true;
  TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  if (!s) return false;
  if (const TBitmap* image = s->GetImageSkinnee(ANom)) b->SetGraphic(&image->Image);
  return true;
}

void TKxSkinCustomPanelTitre::AffecterGlyphBoutonAide() {
  if (!GlypheDuSkin(B::Aide, u"MonsieurFiche")) TKxCustomPanelTitre::AffecterGlyphBoutonAide();
}
void TKxSkinCustomPanelTitre::AffecterGlyphBoutonAssistant() {
  if (!GlypheDuSkin(B::Assistant, u"AssistantSaisieAppreciation")) TKxCustomPanelTitre::AffecterGlyphBoutonAssistant();
}
void TKxSkinCustomPanelTitre::AffecterGlyphBoutonFermer() {
  if (!GlypheDuSkin(B::Fermer, u"CroixPourFermetureFenetre")) TKxCustomPanelTitre::AffecterGlyphBoutonFermer();
}
void TKxSkinCustomPanelTitre::AffecterGlyphBoutonConfiguration() {
  if (!GlypheDuSkin(B::Configuration, u"OutilsPourBandeauTitre"))
    TKxCustomPanelTitre::AffecterGlyphBoutonConfiguration();
}
void TKxSkinCustomPanelTitre::AffecterGlyphBoutonPleinEcran() {
  if (!GlypheDuSkin(B::PleinEcran, u"PleinEcranPourBandeauTitre")) TKxCustomPanelTitre::AffecterGlyphBoutonPleinEcran();
}
void TKxSkinCustomPanelTitre::AffecterGlyphBoutonPhoto() {
  if (!GlypheDuSkin(B::Photo, u"PhotoPourBandeauTitre")) TKxCustomPanelTitre::AffecterGlyphBoutonPhoto();
}
void TKxSkinCustomPanelTitre::AffecterGlyphBoutonPunaise() {
  if (!GlypheDuSkin(B::Punaise, u"PunaisePourBandeauTitre")) TKxCustomPanelTitre::AffecterGlyphBoutonPunaise();
}
void TKxSkinCustomPanelTitre::AffecterGlyphBoutonContact() {
  if (!GlypheDuSkin(B::Contact, u"ContactPourBandeauTitre")) TKxCustomPanelTitre::AffecterGlyphBoutonContact();
}

void TKxSkinCustomPanelTitre::InitialiserSkinData(TKxbsSkinData*) {
  // Help, close, configuration, full screen, contact, photo, pin, assistant.
  if (Bouton(B::Aide)) AffecterGlyphBoutonAide();
  if (Bouton(B::Fermer)) AffecterGlyphBoutonFermer();
  if (Bouton(B::Configuration)) AffecterGlyphBoutonConfiguration();
  if (Bouton(B::PleinEcran)) AffecterGlyphBoutonPleinEcran();
  if (Bouton(B::Contact)) AffecterGlyphBoutonContact();
  if (Bouton(B::Photo)) AffecterGlyphBoutonPhoto();
  if (Bouton(B::Punaise)) AffecterGlyphBoutonPunaise();
  if (Bouton(B::Assistant)) AffecterGlyphBoutonAssistant();
}

void TKxSkinCustomPanelTitre::ReappliquerSkin() {
  if (TKxbsSkinData* s = FSkinnable.GetKxSkinData()) InitialiserSkinData(s);
}

TKxSkinPanelTitre::TKxSkinPanelTitre(QWidget* AParent) : TKxSkinCustomPanelTitre(AParent) {}

void TKxSkinPanelTitre::SetTypeTitre(EnumTypeTitre AType) {
  FTypeTitre = AType;
  ReappliquerSkin();
}

void TKxSkinPanelTitre::InitialiserSkinData(TKxbsSkinData* s) {
  TKxSkinCustomPanelTitre::InitialiserSkinData(s);
  if (!s) return;
  const core::TJeuxCouleurs& j = s->SkinJeuxCouleurs();
  core::Integer couleur = CouleurTexte(*this);
  if (FTypeTitre == EnumTypeTitre::TT_Principal) {
    SetColor(j.CouleurFoncee);
    SetCouleurDebutDegrade(j.CouleurFoncee);
    SetCouleurFinDegrade(j.CouleurMoyen1);
    AppliquerPolice(*this, s->GetFont(EnumModeleFont::MF_PANELTITRE), couleur);
  } else {
    SetColor(j.CouleurMoyen1);
    SetCouleurDebutDegrade(j.CouleurMoyen1);
    SetCouleurFinDegrade(j.CouleurMoyen1);
    AppliquerPolice(*this, s->GetFont(EnumModeleFont::MF_PANELTITRESECONDAIRE), couleur);
  }
  AppliquerCouleurTexte(*this, couleur);
  if (Bouton(B::Aide)) AffecterGlyphBoutonAide();
  if (Bouton(B::Fermer)) AffecterGlyphBoutonFermer();
  Disposer();
}

TKxSkinPanelTitreDlg::TKxSkinPanelTitreDlg(QWidget* AParent) : TKxSkinCustomPanelTitre(AParent) { SetDegrade(false); }

void TKxSkinPanelTitreDlg::SetActive(bool AActive) {
  if (FActive == AActive) return;
  FActive = AActive;
  ReappliquerSkin();
}

void TKxSkinPanelTitreDlg::InitialiserSkinData(TKxbsSkinData* s) {
  TKxSkinCustomPanelTitre::InitialiserSkinData(s);
  if (!s) return;
  const core::TJeuxCouleurs& j = s->SkinJeuxCouleurs();
  core::Integer couleur = CouleurTexte(*this);
  if (FActive) {
    SetColor(j.CouleurFoncee);
    AppliquerPolice(*this, s->GetFont(EnumModeleFont::MF_PANELTITRE), couleur);
  } else {
    SetColor(j.CouleurMoyen1);
    const TModeleFont& m = s->GetFont(EnumModeleFont::MF_PANELTITREDESACTIVE);
    core::Integer duModele = couleur;
    AppliquerPolice(*this, m, duModele);
    // An inactive band whose model gives another colour is written light.
    if (duModele != couleur) couleur = j.CouleurLight;
  }
  AppliquerCouleurTexte(*this, couleur);
  SetCouleurDebutDegrade(Color());
  SetCouleurFinDegrade(Color());
  Disposer();
}

}  // namespace desktop::widgets
