#pragma once
// The skin manager: one skin data per skin number, all loaded from one skin
// file beside the program, and the catalogue of the 21 colour sets. Created
// detached once at start-up and published in the extension registry as
// IGestionSkin; everything else reaches it through ObtenirGestionSkin.
// Skin 1 is the skin of nearly every form, skin 0 that of the main window.
#include <QWidget>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/widgets/KxbsSkinData.h"
#include "core/EvenementsMulticast.h"
#include "core/KxGraphicType.h"
#include "core/ObjetInterfacable.h"

namespace desktop::widgets {

// The colour set of the windows changes (one argument: the new set).
using TJeuCouleursFenetreChangeEvent = core::TMethode<struct TJeuCouleursFenetreChangeTag, void(core::TJeuxCouleurs)>;

// Makes a form with the given owner (a form class's virtual constructor).
using TClasseFiche = std::function<QWidget*(QWidget* AOwner)>;

// The colours operations 6 and 7 fill.
struct TDescriptionCouleurs {
  bool Nuance = false;
  core::Integer C1 = 0;
  core::Integer Entier = 0;
  core::Integer C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0;
};

inline constexpr char16_t kNomFichierSkin[] = u"VelmareSkin2010.skn";
inline constexpr char16_t kMessageSkinAbsent[] = u"Le fichier de skin n'est pas install\u00e9 !";

struct IGestionSkin : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
  // A new skin data loaded from the skin file (when there is one); the
  // caller owns it.
  virtual std::unique_ptr<TKxbsSkinData> CreerSkinData() = 0;
  // Null when the slot is empty; a number beyond the list raises.
  virtual TKxbsSkinData* GetSkinData(core::Integer ANumSkin) = 0;
  virtual QWidget* CreerFiche(const TClasseFiche& AClasse, QWidget* AOwner, core::Integer ANumSkin) = 0;
  virtual void CreerFicheApplication(const TClasseFiche& AClasse, QWidget*& AReference) = 0;
  virtual void AppliquerSkin(QWidget* AFiche, core::Integer ANumSkin) = 0;
  virtual void RemplirCouleurs(TDescriptionCouleurs& ACouleurs, core::Integer ANumSkin) = 0;
  virtual void RemplirCouleursNuancees(TDescriptionCouleurs& ACouleurs, core::Integer ANumSkin) = 0;
  virtual const TBitmap* GetImageSkinnee(core::StringView ANomImage, core::Integer ANumSkin) = 0;
  virtual void GetJeuxCouleursSkin(core::Integer ANumSkin, core::TJeuxCouleurs& AJeux) = 0;
  virtual TKxbsSkinData* GetSkinDataPrincipal() = 0;
  // Raises when no default is stored for the number.
  virtual void GetJeuxCouleursParDefaut(core::Integer ANumSkin, core::TJeuxCouleurs& AJeux) = 0;
  virtual void SetJeuxCouleursParDefaut(core::Integer ANumSkin, const core::TJeuxCouleurs& AJeux) = 0;
  // The caller owns the bitmap.
  virtual TBitmap ChargerImageRecoloriee(const std::string& ANomRessource, core::Integer ANumSkin,
                                         bool AChangeSeulementCouleursDuJeuDeCouleur) = 0;
  virtual void AjouterImagesCommunes(TKxbsSkinData& ASkinData) = 0;
  virtual core::Integer NombreJeuxCouleurs() = 0;
  virtual void NomJeuxCouleurs(core::Integer APosition, core::String& ANom) = 0;
  virtual bool ChercherJeuxCouleurs(core::StringView ANom, core::TJeuxCouleurs& AJeux) = 0;
  virtual void GetJeuxCouleurs(core::Integer APosition, core::TJeuxCouleurs& AJeux) = 0;
};

class TGestionSkin : public core::TObjetInterfacable, public virtual IGestionSkin {
 public:
  // Detached. The skins are loaded once construction completes.
  TGestionSkin(core::String ANomFileSkin, core::TMulticastEventsManager* AGestionnaireEvenements);
  ~TGestionSkin() override;
  void AfterConstruction() override;

  std::unique_ptr<TKxbsSkinData> CreerSkinData() override;
  TKxbsSkinData* GetSkinData(core::Integer ANumSkin) override;
  QWidget* CreerFiche(const TClasseFiche& AClasse, QWidget* AOwner, core::Integer ANumSkin) override;
  void CreerFicheApplication(const TClasseFiche& AClasse, QWidget*& AReference) override;
  void AppliquerSkin(QWidget* AFiche, core::Integer ANumSkin) override;
  void RemplirCouleurs(TDescriptionCouleurs& ACouleurs, core::Integer ANumSkin) override;
  void RemplirCouleursNuancees(TDescriptionCouleurs& ACouleurs, core::Integer ANumSkin) override;
  const TBitmap* GetImageSkinnee(core::StringView ANomImage, core::Integer ANumSkin) override;
  void GetJeuxCouleursSkin(core::Integer ANumSkin, core::TJeuxCouleurs& AJeux) override;
  TKxbsSkinData* GetSkinDataPrincipal() override { return GetSkinData(1); }
  void GetJeuxCouleursParDefaut(core::Integer ANumSkin, core::TJeuxCouleurs& AJeux) override;
  void SetJeuxCouleursParDefaut(core::Integer ANumSkin, const core::TJeuxCouleurs& AJeux) override;
  TBitmap ChargerImageRecoloriee(const std::string& ANomRessource, core::Integer ANumSkin,
                                 bool AChangeSeulementCouleursDuJeuDeCouleur) override;
  void AjouterImagesCommunes(TKxbsSkinData& ASkinData) override;
  core::Integer NombreJeuxCouleurs() override { return static_cast<core::Integer>(FListeCouleurs.size()); }
  void NomJeuxCouleurs(core::Integer APosition, core::String& ANom) override;
  bool ChercherJeuxCouleurs(core::StringView ANom, core::TJeuxCouleurs& AJeux) override;
  void GetJeuxCouleurs(core::Integer APosition, core::TJeuxCouleurs& AJeux) override;

  // The file's full path; empty when it is missing or was refused.
  const core::String& NomFileSkin() const { return FNomFileSkin; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
  virtual void ChargerSkins() = 0;
  // Replaces the skin of that number (frees the former), adds the common
  // images and applies "Olive", the colours everything is drawn in.
  void SetSkinData(core::Integer ANumSkin, std::unique_ptr<TKxbsSkinData> ASkinData);
  void SurChangementJeuCouleurs(core::TJeuxCouleurs AJeux);
  // A resource picture for a skin's named images, decoded once while the
  // skins load: both skins take the common ones and several others, and a
  // skin's recolouring works on its own copy.
  TBitmap BitmapRessource(const std::string& ANom);

 private:
  void VerifierFichierSkin();

  core::String FNomFileSkin;
  std::vector<std::unique_ptr<TKxbsSkinData>> FListSkinData;
  std::vector<core::TJeuxCouleurs> FListeCouleurs;
  std::map<core::Integer, core::TJeuxCouleurs> FJeuxCouleursParDefaut;
  core::TMulticastEventsManager* FGestionnaireEvenements;
  std::optional<TSkinCharge> FSkin;                   // the file as read once
  std::map<std::string, TBitmap> FBitmapsRessources;  // while the skins load
};

// Two skins, 0 and 1.
class TGestionSkinMarvix : public TGestionSkin {
 public:
  using TGestionSkin::TGestionSkin;

 protected:
  void ChargerSkins() override;
  virtual void AjouterImagesSkinnees(TKxbsSkinData& ASkinData, core::Integer ANumSkin) = 0;
};

// The named images of this server's screens.
class TGestionSkinServeurHttp : public TGestionSkinMarvix {
 public:
  using TGestionSkinMarvix::TGestionSkinMarvix;

 protected:
  void AjouterImagesSkinnees(TKxbsSkinData& ASkinData, core::Integer ANumSkin) override;
};

// The registered manager, or null.
core::TRef<IGestionSkin> ObtenirGestionSkin();

// What the interactive start-up does: the manager over the skin file beside
// the program, "Fraise" for skin 0 and "Souris" for skin 1, registered as
// IGestionSkin. The headless server never calls it.
void InstallerGestionSkin(core::TMulticastEventsManager* AGestionnaireEvenements = nullptr);

}  // namespace desktop::widgets
