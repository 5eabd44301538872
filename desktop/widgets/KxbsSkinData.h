#pragma once
// The skin data every skinned widget draws from: the skin file's pictures
// and entries, recoloured to a current colour set, with reference copies of
// the pictures as loaded, seven font models and the named skinned images
// that follow the colour set. Owned by the skin manager.
#include <QFont>
#include <QImage>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "desktop/widgets/Ressources.h"
#include "core/KxGraphicType.h"
#include "desktop/rules/FichierSkin.h"

namespace desktop::widgets {

enum class EnumModeleFont : uint8_t {
  MF_RADIO,
  MF_CHECKBOX,
  MF_PUCETITRE,
  MF_PANELTITRE,
  MF_GROUPBOX,
  MF_PANELTITRESECONDAIRE,
  MF_PANELTITREDESACTIVE,
};
inline constexpr int kNombreModelesFont = 7;

enum class EnumModeImageChangementCouleur : uint8_t { MICC_VOLEE = 0, MICC_REFERENCE = 1, MICC_STORE = 2 };
// A set of modes: bit n for mode n.
using EnumModesImageChangementCouleur = uint8_t;
constexpr EnumModesImageChangementCouleur Mode(EnumModeImageChangementCouleur m) {
  return static_cast<EnumModesImageChangementCouleur>(1u << static_cast<int>(m));
}

// A font model: the font and its colour (none: the widget's own).
struct TModeleFont {
  QFont Font;
  std::optional<core::Integer> Couleur;
};

// A skin file read and every picture decoded, or nothing.
struct TSkinCharge {
  desktop::rules::TFichierSkin Fichier;
  std::vector<QImage> Images;  // Format_RGB32, in the file's order
};
// Refuses the whole file (with the reason) when it cannot be read, a
// picture does not decode or a rectangle leaves its picture.
std::optional<TSkinCharge> ChargerSkin(const std::filesystem::path& AFichier, std::string& ARaison);

class TKxbsSkinData {
 public:
  TKxbsSkinData();
  TKxbsSkinData(const TKxbsSkinData&) = delete;
  TKxbsSkinData& operator=(const TKxbsSkinData&) = delete;

  // The skin's pictures and entries (none: the toolkit's own appearance).
  void Charger(const TSkinCharge& ASkin);
  bool Vide() const { return FActivePictures.empty(); }
  std::vector<QImage>& ActivePictures() { return FActivePictures; }
  const std::vector<QImage>& ActivePictures() const { return FActivePictures; }
  const std::vector<core::String>& ActivePicturesNames() const { return FActivePicturesNames; }
  const desktop::rules::TEntreeSkin* Entree(core::StringView ANom) const { return FFichier.Entree(ANom); }
  // The skin effects (shadows, animations): kept off.
  bool EffetsSkin = false;

  const core::TJeuxCouleurs& SkinJeuxCouleurs() const { return FSkinJeuxCouleurs; }
  void SetSkinJeuxCouleurs(const core::TJeuxCouleurs& AJeux);
  EnumModesImageChangementCouleur ModeGestionImage() const { return FModeImage; }
  void SetModeGestionImage(EnumModesImageChangementCouleur AMode) { FModeImage = AMode; }

  TModeleFont& GetFont(EnumModeleFont AType);

  // One list to recolour; with names (the skin's pictures), a picture whose
  // upper-cased name holds "MASK" or "CI_" is left alone.
  struct TListeARecolorier {
    std::vector<QImage*> Images;
    const std::vector<core::String>* Noms = nullptr;
  };
  // From the source set to ADest (null: the current set). True when every
  // bitmap was recoloured; from the first failure on, the rest stay.
  bool ChangeCouleurBitmap(const std::vector<TListeARecolorier>& AListes, const core::TJeuxCouleurs& ASource,
                           const core::TJeuxCouleurs* ADest, bool AChangeSeulementCouleursDuJeuDeCouleur);
  bool ChangeCouleurBitmap(QImage& ABitmap, const core::TJeuxCouleurs& ASource, const core::TJeuxCouleurs* ADest,
                           bool AChangeSeulementCouleursDuJeuDeCouleur);
  // One colour pair, no grey rule, no name exclusion; an empty list is true.
  bool ChangeCouleurBitmap(const std::vector<QImage*>& AListe, core::Integer ACouleurSource,
                           core::Integer ACouleurDest, bool AChangeSeulementCouleursDuJeuDeCouleur);

  // Takes the bitmap, made transparent in fuchsia; with AChangeCouleur it is
  // recoloured from ASrc (null: "Olive") to the current set.
  void AddImageASkinnee(TBitmap ABitmap, const core::String& ANom, bool AChangeCouleur,
                        const core::TJeuxCouleurs* ASrc);
  // The first image of that exact name, or null.
  const TBitmap* GetImageSkinnee(core::StringView ANomImage) const;
  void ChangeCouleurImagesSkinnes(const core::TJeuxCouleurs* ASrc);
  size_t NombreImagesSkinnees() const { return FListeBitmapSkinnes.size(); }

 private:
  std::vector<QImage*> ImagesNommees();

  std::vector<QImage> FActivePictures;
  std::vector<core::String> FActivePicturesNames;
  desktop::rules::TFichierSkin FFichier;

  core::TJeuxCouleurs FSkinJeuxCouleurs{0, 0, 0, 0, 0, 0, 0, u""};
  core::TJeuxCouleurs FSkinJeuxCouleursReference{0, 0, 0, 0, 0, 0, 0, u""};
  std::optional<std::vector<QImage>> FActivePicturesReference;
  std::map<core::String, std::vector<QImage>> FStoredPictures;
  std::vector<TModeleFont> FListFont;
  EnumModesImageChangementCouleur FModeImage = Mode(EnumModeImageChangementCouleur::MICC_REFERENCE);
  std::vector<std::pair<core::String, TBitmap>> FListeBitmapSkinnes;
  std::optional<std::vector<std::pair<core::String, TBitmap>>> FListeBitmapSkinnesReference;
};

}  // namespace desktop::widgets
