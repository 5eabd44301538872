#include "platform/Bitmap.h"

#include <cstdlib>

namespace platform {

namespace {

// BMP fields are little-endian; callers check the offset first.
uint32_t Lire32(std::string_view o, size_t p) {
  return static_cast<uint32_t>(static_cast<uint8_t>(o[p])) | static_cast<uint32_t>(static_cast<uint8_t>(o[p + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(o[p + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(o[p + 3])) << 24;
}
uint16_t Lire16(std::string_view o, size_t p) {
  return static_cast<uint16_t>(static_cast<uint8_t>(o[p]) | static_cast<uint8_t>(o[p + 1]) << 8);
}

constexpr size_t kTailleEnteteFichier = 14;
constexpr uint32_t kEnteteNoyau = 12;  // the oldest header: 16-bit sizes
constexpr uint32_t kEnteteInfo = 40;
constexpr uint32_t kEnteteMaxi = 124;  // the latest known header
// Compressions whose pixel bytes are counted by the header's image size.
constexpr uint32_t kRle8 = 1, kRle4 = 2, kJpeg = 4, kPng = 5, kCompressionMaxi = 6;

struct TEntete {
  int64_t Largeur = 0;
  int64_t Hauteur = 0;
  uint16_t Plans = 0;
  uint16_t Bits = 0;
  uint32_t Compression = 0;
  uint32_t TailleImage = 0;
  uint32_t Couleurs = 0;
  uint32_t Taille = 0;
};

}  // namespace

std::string TBitmap::VerifierBmp(std::string_view o) {
  if (o.size() < kTailleEnteteFichier + 4) return "fichier trop court";
  if (o[0] != 'B' || o[1] != 'M') return "signature BM absente";
  const uint32_t debutPixels = Lire32(o, 10);
  TEntete e;
  e.Taille = Lire32(o, kTailleEnteteFichier);
  if (e.Taille != kEnteteNoyau && (e.Taille < kEnteteInfo || e.Taille > kEnteteMaxi)) return "en-tête inconnu";
  if (kTailleEnteteFichier + e.Taille > o.size()) return "en-tête au-delà du flux";
  const size_t h = kTailleEnteteFichier + 4;
  if (e.Taille == kEnteteNoyau) {
    e.Largeur = Lire16(o, h);
    e.Hauteur = Lire16(o, h + 2);
    e.Plans = Lire16(o, h + 4);
    e.Bits = Lire16(o, h + 6);
  } else {
    e.Largeur = static_cast<int32_t>(Lire32(o, h));
    e.Hauteur = static_cast<int32_t>(Lire32(o, h + 4));
    e.Plans = Lire16(o, h + 8);
    e.Bits = Lire16(o, h + 10);
    e.Compression = Lire32(o, h + 12);
    e.TailleImage = Lire32(o, h + 16);
    e.Couleurs = Lire32(o, h + 28);
  }
  if (e.Plans != 1) return "nombre de plans incorrect";
  if (e.Largeur <= 0 || e.Hauteur == 0) return "dimensions incorrectes";
  switch (e.Bits) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return "profondeur de couleur inconnue";
  }
  // The palette lies between the header and the pixels.
  const uint64_t finPalette =
      kTailleEnteteFichier + static_cast<uint64_t>(e.Taille) +
      (e.Bits <= 8 ? static_cast<uint64_t>(e.Couleurs ? e.Couleurs : (1u << e.Bits)) * (e.Taille == kEnteteNoyau ? 3 : 4)
                   : 0);
  if (e.Bits <= 8 && e.Couleurs > (1u << e.Bits)) return "palette trop grande";
  if (debutPixels < kTailleEnteteFichier + e.Taille || finPalette > debutPixels) return "pixels avant la palette";
  if (debutPixels > o.size()) return "pixels au-delà du flux";
  if (e.Compression > kCompressionMaxi) return "compression inconnue";
  const uint64_t disponible = o.size() - debutPixels;
  if (e.Compression == kRle8 || e.Compression == kRle4 || e.Compression == kJpeg || e.Compression == kPng) {
    if (e.TailleImage == 0) return "taille des pixels compressés absente";
    if (e.TailleImage > disponible) return "pixels au-delà du flux";
    return {};
  }
  // Rows of 32-bit words; compared by division, as rows times height can
  // pass 64 bits.
  const uint64_t ligne = ((static_cast<uint64_t>(e.Largeur) * e.Bits + 31) / 32) * 4;
  if (static_cast<uint64_t>(std::llabs(e.Hauteur)) > disponible / ligne) return "pixels au-delà du flux";
  return {};
}

std::string TBitmap::Charger(std::string_view AOctets) {
  FOctets.clear();
  if (AOctets.empty()) return {};
  std::string raison = VerifierBmp(AOctets);
  if (raison.empty()) FOctets.assign(AOctets);
  return raison;
}

int32_t TBitmap::Largeur() const {
  if (Vide()) return 0;
  const uint32_t entete = Lire32(FOctets, kTailleEnteteFichier);
  return entete == kEnteteNoyau ? Lire16(FOctets, 18) : static_cast<int32_t>(Lire32(FOctets, 18));
}

int32_t TBitmap::Hauteur() const {
  if (Vide()) return 0;
  const uint32_t entete = Lire32(FOctets, kTailleEnteteFichier);
  return entete == kEnteteNoyau ? Lire16(FOctets, 20) : static_cast<int32_t>(Lire32(FOctets, 22));
}

}  // namespace platform
