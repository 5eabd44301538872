#pragma once
// The skin file ("VelmareSkin2010.skn"), a format of this program's own.
//
// A zip archive holding an index, "index.xml" (UTF-8), and the PNG pictures
// it names:
//
//   <skin format="1">
//     <image nom="button" fichier="button.png"/>     pictures, numbered from 0
//     ...                                             in this order; names kept
//     <entree nom="button" image="0" mode="etirer" transparent="FF00FF" masque="1">
//       <normal x="0" y="0" largeur="60" hauteur="21"/>
//       <actif .../> <enfonce .../> <desactive .../>  each optional: none is empty
//       <ancres gauche="3" haut="3" droite="3" bas="3"/>  fixed ends, in pixels
//       <ancresdesactive ghx="3" ghy="3" dhx="57" dhy="3" gbx="3" gby="18" dbx="57" dby="18"/>
//       <police nom="Arial" taille="8" gras="1" italique="0" couleur="000000"/>
//       <couleur nom="texte" valeur="000000"/>
//     </entree>
//   </skin>
//
// Colours are six hexadecimal digits, red first (RRGGBB). The resize mode
// says how the part between the fixed ends fills a larger rectangle:
// "fixe" (drawn at its size), "etirer" (stretched) or "repeter" (tiled) both
// ways, "etirer-horizontal" or "etirer-vertical" (stretched one way only,
// the control keeping the picture's size the other way). The optional mask
// is a picture laid out as the entry's own: its black pixels are the
// control's, the others let the background through. The optional disabled
// anchors are the four corner points of the disabled picture's fixed ends
// (left-top, right-top, left-bottom, right-bottom, each x and y from the
// rectangle's corner); a file without them reads them as zero, and the
// scroll bars then take the normal anchors.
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

enum class TModeRedimensionnement : uint8_t { Fixe, Etirer, Repeter, EtirerHorizontal, EtirerVertical };

// The resize mode as the skinned controls count it: 0 drawn at its size, 1
// both ways, 2 across only, 3 down only.
int ModeRetaillage(TModeRedimensionnement AMode);

struct TPointSkin {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TPointSkin&, const TPointSkin&) = default;
};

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
  int32_t Masque = -1;                           // the mask's picture number, -1 for none
  TPointSkin DesactiveLT, DesactiveRT, DesactiveLB, DesactiveRB;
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

// The size the entry gives a control of AW x AH: a picture drawn at its size
// gives its own, a picture stretched one way its own the other way, and
// every mode at least room for its fixed ends.
struct TTailleSkin {
  int32_t Largeur = 0, Hauteur = 0;
  friend bool operator==(const TTailleSkin&, const TTailleSkin&) = default;
};
TTailleSkin CalculerTailleSkin(const TEntreeSkin& AEntree, int32_t AW, int32_t AH);

inline constexpr char kIndexFichierSkin[] = "index.xml";
// A picture larger than this refuses the file.
inline constexpr uint64_t kTailleMaxImageSkin = 16u << 20;

// The file's content, or nullopt with the reason.
std::optional<TFichierSkin> LireFichierSkin(std::string_view AOctets, std::string& ARaison);
std::optional<TFichierSkin> LireFichierSkinDepuis(const std::filesystem::path& AFichier, std::string& ARaison);
// The archive's bytes; nullopt when it cannot be made.
std::optional<std::string> EcrireFichierSkin(const TFichierSkin& ASkin);

}  // namespace desktop::rules
