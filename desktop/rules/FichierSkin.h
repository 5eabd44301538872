#pragma once
// The skin file ("VelmareSkin2010.skn"), a format of this program's own.
//
// A zip archive holding an index, "index.xml" (UTF-8), and the PNG pictures
// it names:
//
//   <skin format="1">
//     <image nom="button" fichier="button.png"/>     pictures, numbered from 0
//     ...                                             in this order; names kept
//     <entree nom="button" image="0" mode="etirer" transparent="FF00FF">
//       <normal x="0" y="0" largeur="60" hauteur="21"/>
//       <actif .../> <enfonce .../> <desactive .../>  each optional: none is empty
//       <ancres gauche="3" haut="3" droite="3" bas="3"/>  fixed ends, in pixels
//       <police nom="Arial" taille="8" gras="1" italique="0" couleur="000000"/>
//       <couleur nom="texte" valeur="000000"/>
//     </entree>
//   </skin>
//
// Colours are six hexadecimal digits, red first (RRGGBB). The resize mode
// says how the part between the fixed ends fills a larger rectangle:
// "fixe" (drawn at its size), "etirer" (stretched) or "repeter" (tiled).
// A picture appears once; its rectangles lie inside it (checked once it
// is decoded, by the desktop library). Anything else wrong (no index, bad
// markup, an unknown format, a missing picture, a bad number, two entries of
// one name, a picture number out of range) refuses the whole file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Types.h"

namespace desktop::rules {

struct TRectSkin {
  int32_t X = 0, Y = 0, Largeur = 0, Hauteur = 0;
  bool Vide() const { return Largeur <= 0 || Hauteur <= 0; }
  friend bool operator==(const TRectSkin&, const TRectSkin&) = default;
};

enum class TModeRedimensionnement : uint8_t { Fixe, Etirer, Repeter };

struct TPoliceSkin {
  core::String Nom = u"Arial";
  int32_t Taille = 8;
  bool Gras = false, Italique = false;
  core::Integer Couleur = 0;  // Windows colour value
  friend bool operator==(const TPoliceSkin&, const TPoliceSkin&) = default;
};

struct TCouleurSkin {
  core::String Nom;
  core::Integer Valeur = 0;  // Windows colour value
  friend bool operator==(const TCouleurSkin&, const TCouleurSkin&) = default;
};

struct TEntreeSkin {
  core::String Nom;
  int32_t Image = 0;
  TRectSkin Normal, Actif, Enfonce, Desactive;
  int32_t AncreGauche = 0, AncreHaut = 0, AncreDroite = 0, AncreBas = 0;
  TModeRedimensionnement Mode = TModeRedimensionnement::Etirer;
  core::Integer CouleurTransparente = 0xFF00FF;  // Windows colour value (fuchsia)
  std::vector<TPoliceSkin> Polices;
  std::vector<TCouleurSkin> Couleurs;
  friend bool operator==(const TEntreeSkin&, const TEntreeSkin&) = default;
};

struct TImageSkinFichier {
  core::String Nom;
  std::string Fichier;  // entry name in the archive
  std::string Png;      // its bytes
  friend bool operator==(const TImageSkinFichier&, const TImageSkinFichier&) = default;
};

struct TFichierSkin {
  std::vector<TImageSkinFichier> Images;
  std::vector<TEntreeSkin> Entrees;
  // The entry of that exact name, or null.
  const TEntreeSkin* Entree(core::StringView ANom) const;
  friend bool operator==(const TFichierSkin&, const TFichierSkin&) = default;
};

inline constexpr char kIndexFichierSkin[] = "index.xml";
// A picture larger than this refuses the file.
inline constexpr uint64_t kTailleMaxImageSkin = 16u << 20;

// The file's content, or nullopt with the reason.
std::optional<TFichierSkin> LireFichierSkin(std::string_view AOctets, std::string& ARaison);
std::optional<TFichierSkin> LireFichierSkinDepuis(const std::filesystem::path& AFichier, std::string& ARaison);
// The archive's bytes; nullopt when it cannot be made.
std::optional<std::string> EcrireFichierSkin(const TFichierSkin& ASkin);

}  // namespace desktop::rules
