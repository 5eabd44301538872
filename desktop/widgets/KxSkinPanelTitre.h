#pragma once
// The skinned title bands: the title buttons' pictures come from the skin
// data's named images, and the colours and fonts from its colour set and
// font models. TKxSkinPanelTitre is a main or secondary band;
// TKxSkinPanelTitreDlg a dialog's band, darker while its window is active.
#include "desktop/widgets/KxPanelTitre.h"
#include "desktop/widgets/SkinnableSur.h"

namespace desktop::widgets {

class TKxSkinCustomPanelTitre : public TSkinnableSur<TKxCustomPanelTitre> {
 public:
  explicit TKxSkinCustomPanelTitre(QWidget* AParent = nullptr);

 protected:
  // The handler of the skin data: reloads the eight pictures.
  virtual void InitialiserSkinData(TKxbsSkinData* AKxbsSkinData);
  // Re-applies the skin data when there is one.
  void ReappliquerSkin();
  // The skin's named image on a button; the band's own picture without skin.
  bool GlypheDuSkin(TBoutonTitre ABouton, const char16_t* ANom);

  void AffecterGlyphBoutonAide() override;
  void AffecterGlyphBoutonAssistant() override;
  void AffecterGlyphBoutonFermer() override;
  void AffecterGlyphBoutonConfiguration() override;
  void AffecterGlyphBoutonPleinEcran() override;
  void AffecterGlyphBoutonPhoto() override;
  void AffecterGlyphBoutonPunaise() override;
  void AffecterGlyphBoutonContact() override;
};

enum class EnumTypeTitre : uint8_t { TT_Principal, TT_Secondaire };

class TKxSkinPanelTitre : public TKxSkinCustomPanelTitre {
 public:
  explicit TKxSkinPanelTitre(QWidget* AParent = nullptr);
  EnumTypeTitre TypeTitre() const { return FTypeTitre; }
  void SetTypeTitre(EnumTypeTitre AType);

 protected:
  void InitialiserSkinData(TKxbsSkinData* AKxbsSkinData) override;

 private:
  EnumTypeTitre FTypeTitre = EnumTypeTitre::TT_Principal;
};

class TKxSkinPanelTitreDlg : public TKxSkinCustomPanelTitre {
 public:
  explicit TKxSkinPanelTitreDlg(QWidget* AParent = nullptr);
  bool Active() const { return FActive; }
  void SetActive(bool AActive);

 protected:
  void InitialiserSkinData(TKxbsSkinData* AKxbsSkinData) override;

 private:
  bool FActive = true;
};

}  // namespace desktop::widgets
