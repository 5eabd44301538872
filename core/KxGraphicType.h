#pragma once
// Colour sets: seven Windows colours (red in the low byte) from lightest to
// darkest, and a name; the 21 named sets and the colour arithmetic the skins
// recolour with. A server has no skin: what it colours takes the grey set
// "Souris".
#include <cstdint>

#include "core/Types.h"

namespace core {

struct TJeuxCouleurs {
  Integer CouleurLight;
  Integer CouleurLegere;
  Integer CouleurClaire;
  Integer CouleurMoyen1;
  Integer CouleurMoyen2;
  Integer CouleurFoncee;
  Integer CouleurSombre;
  const char16_t* Nom;
};
using PtrJeuxCouleurs = TJeuxCouleurs*;

// A colour written RRGGBB as a Windows colour value.
constexpr Integer CouleurDepuisRRGGBB(uint32_t ARRGGBB) {
  return static_cast<Integer>(((ARRGGBB >> 16) & 0xFF) | (ARRGGBB & 0xFF00) | ((ARRGGBB & 0xFF) << 16));
}

namespace detail_jeux {
constexpr TJeuxCouleurs Jeu(const char16_t* ANom, uint32_t a, uint32_t b, uint32_t c, uint32_t d, uint32_t e,
                            uint32_t f, uint32_t g) {
  return {CouleurDepuisRRGGBB(a), CouleurDepuisRRGGBB(b), CouleurDepuisRRGGBB(c), CouleurDepuisRRGGBB(d),
          CouleurDepuisRRGGBB(e), CouleurDepuisRRGGBB(f), CouleurDepuisRRGGBB(g), ANom};
}
}  // namespace detail_jeux

inline constexpr TJeuxCouleurs kJeuxCouleursSouris =
    detail_jeux::Jeu(u"Souris", 0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D);
// The set in which skin pictures and image resources are drawn.
inline constexpr TJeuxCouleurs kJeuxCouleursOlive =
    detail_jeux::Jeu(u"Olive", 0xFEFFE5, 0xF1F2C2, 0xD6D98D, 0xC9CC66, 0xAFB33E, 0x898C1C, 0x63660A);
inline constexpr TJeuxCouleurs kJeuxCouleursFraise =
    detail_jeux::Jeu(u"Fraise", 0xFFF2F2, 0xF2DADA, 0xF2AAAA, 0xFA9999, 0xE75555, 0xCC2525, 0x990808);

// The 21 sets, in the order of their names.
inline constexpr int kNombreJeuxCouleurs = 21;
inline constexpr TJeuxCouleurs kJeuxCouleurs[kNombreJeuxCouleurs] = {
    detail_jeux::Jeu(u"Amande", 0xFBFFF2, 0xDFE5CF, 0xC6D1AA, 0xB8CC8C, 0x92A663, 0x687D36, 0x4B6411),
    detail_jeux::Jeu(u"Ardoise", 0xF1F0FF, 0xD1CFE5, 0xC5C3D6, 0xADABBB, 0x9593A4, 0x6D6B82, 0x514F60),
    detail_jeux::Jeu(u"Azur", 0xE6F2FF, 0xC2D8F3, 0xA1C1E6, 0x73A8E6, 0x3F85D4, 0x2073D3, 0x0063D4),
    detail_jeux::Jeu(u"Banquise", 0xE5F7FF, 0xB6D4E2, 0xA3CFE3, 0x7AC1E2, 0x4FB4E3, 0x2585B1, 0x0279B0),
    detail_jeux::Jeu(u"Bleuet", 0xF2F6FF, 0xC6D5FC, 0x9EB8FC, 0x80A3FE, 0x4377FB, 0x054BFC, 0x003B99),
    detail_jeux::Jeu(u"Bonbon", 0xFFF2F9, 0xF2CEE0, 0xFBB2D7, 0xFB93C8, 0xF163AB, 0xDE2C85, 0xCC0066),
    detail_jeux::Jeu(u"Caramel", 0xFFF9F2, 0xFFE7CC, 0xFFC68C, 0xFFB266, 0xF2973D, 0xBF6913, 0x994C00),
    detail_jeux::Jeu(u"Chamois", 0xFAFBEE, 0xEDEED7, 0xD6D7B2, 0xC8CA99, 0xB3B57C, 0x969861, 0x7C7E51),
    detail_jeux::Jeu(u"Chocolat", 0xFFF8F2, 0xF2DFCE, 0xE5BDA1, 0xD7A47F, 0xBF8256, 0x995B2E, 0x733D17),
    kJeuxCouleursFraise,
    detail_jeux::Jeu(u"Givr\u00e9", 0xF2FCFF, 0xCEEAF2, 0xACDAE5, 0x82C7D9, 0x56AABF, 0x2E8499, 0x176073),
    detail_jeux::Jeu(u"Iris", 0xF2F4FF, 0xD9DDFA, 0xB6BDF2, 0x919DF2, 0x707BCC, 0x4754B3, 0x2A368C),
    detail_jeux::Jeu(u"Mandarine", 0xFFF5ED, 0xFCDEC8, 0xFBC7A1, 0xFEB680, 0xFD9243, 0xEE6602, 0xCC4400),
    detail_jeux::Jeu(u"Mauve", 0xFFF2FF, 0xEFCDEF, 0xDEA1DF, 0xD583D6, 0xBE60BF, 0xA11FA4, 0x850287),
    detail_jeux::Jeu(u"Menthe", 0xF2FFF5, 0xCEF2D5, 0xB8E5C1, 0x98D9A5, 0x69BF7A, 0x3D9950, 0x227332),
    detail_jeux::Jeu(u"Noisette", 0xFFF7E5, 0xE5DBC3, 0xCCBA8F, 0xC8AE71, 0xA68A4B, 0x7E611C, 0x644601),
    kJeuxCouleursOlive,
    detail_jeux::Jeu(u"Prairie", 0xE5FFE5, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901),
    kJeuxCouleursSouris,
    detail_jeux::Jeu(u"Tomette", 0xFFF4F2, 0xF2D3CE, 0xE5BDB8, 0xD9968D, 0xBF6B60, 0x994136, 0x73271D),
    detail_jeux::Jeu(u"Violette", 0xFAF2FF, 0xECD8F9, 0xD4B8E5, 0xCBA1E5, 0xA970CC, 0x8042A6, 0x5D2680),
};

// The set's seven colours as one array, lightest first.
inline void CouleursDuJeu(const TJeuxCouleurs& AJeu, Integer (&ACouleurs)[7]) {
  const Integer c[7] = {AJeu.CouleurLight,  AJeu.CouleurLegere, AJeu.CouleurClaire, AJeu.CouleurMoyen1,
                        AJeu.CouleurMoyen2, AJeu.CouleurFoncee, AJeu.CouleurSombre};
  for (int i = 0; i < 7; ++i) ACouleurs[i] = c[i];
}
// The same colours, names apart.
bool MemesCouleurs(const TJeuxCouleurs& a, const TJeuxCouleurs& b);
// The key under which pictures of a set are stored: the seven colours
// darkest first, each in upper-case hexadecimal without leading zeros.
String CleJeuxCouleurs(const TJeuxCouleurs& AJeu);

// A 32-bit pixel as it lies in memory.
struct TypeCouleurRGB {
  Byte Bleu;
  Byte Vert;
  Byte Rouge;
  Byte Reserved;
};
static_assert(sizeof(TypeCouleurRGB) == 4);

// Colour arithmetic on Windows colour values. Hue in degrees, saturation,
// luminance and value in percent, rounded to whole numbers (halves to even).
class TUtilitairesCouleur {
 public:
  // Red and blue exchanged, top byte cleared.
  static Integer GetRGB(Integer ACol);
  static Integer SetRGB(Byte AR, Byte AG, Byte AB);
  // From a pixel value with red in bits 16 to 23 and blue in 0 to 7.
  static Integer SetRGB(uint32_t ARGB);
  static void RGBtoHSL(Integer AColor, double& ATeinte, double& ASaturation, double& ALuminance);
  static Integer HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
  static void RGBtoHSV(Integer AColor, double& ATeinte, double& ASaturation, double& AValue);
  static Integer HSVtoRGB(double ATeinte, double ASaturation, double AValue);
  static bool EstUnNiveauDeGris(Integer AColor);
  static bool EstUnNiveauDeGris(const TypeCouleurRGB& ARGB);
  // The three colour bytes pairwise (the top byte ignored).
  static bool CouleursIdentique(Integer a, Integer b);
};

}  // namespace core
