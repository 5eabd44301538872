#include "platform/Png.h"

#include <algorithm>

#include <png.h>

#include <cstring>

#include "platform/Canvas.h"
#include "platform/Jpeg.h"

namespace platform {

namespace {

// libpng reports through these: an error jumps back to the call, warnings
// are dropped (the decoder prints nothing).
void ErreurPng(png_structp APng, png_const_charp AMessage) {
  auto* raison = static_cast<std::string*>(png_get_error_ptr(APng));
  if (raison) *raison = AMessage;
  png_longjmp(APng, 1);
}
void AvertissementPng(png_structp, png_const_charp) {}

struct TLecture {
  const unsigned char* Octets;
  size_t Taille, Position = 0;
};

void LireOctets(png_structp APng, png_bytep ADest, png_size_t ATaille) {
  auto* l = static_cast<TLecture*>(png_get_io_ptr(APng));
  if (l->Taille - l->Position < ATaille) png_error(APng, "fichier PNG tronque");
  std::memcpy(ADest, l->Octets + l->Position, ATaille);
  l->Position += ATaille;
}

void EcrireOctets(png_structp APng, png_bytep ASource, png_size_t ATaille) {
  static_cast<std::string*>(png_get_io_ptr(APng))->append(reinterpret_cast<const char*>(ASource), ATaille);
}
void ViderSortie(png_structp) {}

bool EstPng(std::string_view AOctets) {
  return AOctets.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(AOctets.data()), 0, 8) == 0;
}

uint32_t Melange(uint32_t AArgb, uint32_t ACouleurFond) {
  const uint32_t a = AArgb >> 24;
  uint32_t r = 0xFF000000;
  for (int decalage : {16, 8, 0}) {
    // The background is 0x00BBGGRR: its channel for this shift.
    const uint32_t f = (ACouleurFond >> (decalage == 16 ? 0 : decalage == 8 ? 8 : 16)) & 0xFF;
    const uint32_t c = (AArgb >> decalage) & 0xFF;
    r |= ((c * a + f * (255 - a) + 127) / 255) << decalage;
  }
  return r;
}

}  // namespace

namespace {

// The PNG file of AHauteur rows of AOctetsLigne bytes each, of the colour
// type given, with its palette when it has one.
std::string EncoderPng(int32_t ALargeur, int32_t AHauteur, int ATypeCouleur, const std::vector<uint32_t>* APalette,
                       const uint8_t* ALignes, size_t AOctetsLigne) {
  std::string sortie;
  if (ALargeur <= 0 || AHauteur <= 0) return sortie;
  std::string raison;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &raison, ErreurPng, AvertissementPng);
  if (!png) return sortie;
  png_infop info = png_create_info_struct(png);
  std::vector<png_color> palette;  // made before the jump point, freed after it
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    sortie.clear();
    return sortie;
  }
  png_set_write_fn(png, &sortie, EcrireOctets, ViderSortie);
  png_set_IHDR(png, info, ALargeur, AHauteur, 8, ATypeCouleur, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (APalette) {
    for (uint32_t c : *APalette)
      palette.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
    png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  }
  png_write_info(png, info);
  for (int32_t y = 0; y < AHauteur; ++y)
    png_write_row(png, const_cast<png_bytep>(ALignes + static_cast<size_t>(y) * AOctetsLigne));
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return sortie;
}

}  // namespace

std::string EncoderPngRGB(int32_t ALargeur, int32_t AHauteur, const uint8_t* ARGB) {
  return EncoderPng(ALargeur, AHauteur, PNG_COLOR_TYPE_RGB, nullptr, ARGB,
                    static_cast<size_t>(std::max(ALargeur, 0)) * 3);
}

std::string EncoderPngPalette(int32_t ALargeur, int32_t AHauteur, const uint8_t* AIndices,
                              const std::vector<uint32_t>& APalette) {
  if (APalette.empty() || APalette.size() > 256) return {};
  const size_t n = static_cast<size_t>(std::max(ALargeur, 0)) * static_cast<size_t>(std::max(AHauteur, 0));
  for (size_t i = 0; i < n; ++i)
    if (AIndices[i] >= APalette.size()) return {};
  return EncoderPng(ALargeur, AHauteur, PNG_COLOR_TYPE_PALETTE, &APalette, AIndices,
                    static_cast<size_t>(std::max(ALargeur, 0)));
}

std::string DecoderPng(std::string_view AOctets, TImagePixels& AImage, TEntetePng* AEntete) {
  AImage = {};
  if (!EstPng(AOctets)) return "pas un fichier PNG";
  std::string raison;
  TLecture lecture{reinterpret_cast<const unsigned char*>(AOctets.data()), AOctets.size()};
  std::vector<png_byte> tout;  // made before the jump point, freed after it
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &raison, ErreurPng, AvertissementPng);
  if (!png) return "libpng indisponible";
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return raison.empty() ? std::string("fichier PNG invalide") : raison;
  }
  png_set_read_fn(png, &lecture, LireOctets);
  png_read_info(png, info);
  const uint32_t l = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (AEntete)
    *AEntete = {l, h, png_get_color_type(png, info), png_get_bit_depth(png, info), png_get_interlace_type(png, info)};
  if (l == 0 || h == 0 || l > kCoteMaxImage || h > kCoteMaxImage) png_error(png, "dimensions hors limites");
  // Everything to 8-bit RGBA.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  tout.resize(static_cast<size_t>(l) * h * 4);
  for (int p = 0; p < passes; ++p)
    for (uint32_t y = 0; y < h; ++y) png_read_row(png, tout.data() + static_cast<size_t>(y) * l * 4, nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  AImage.Largeur = static_cast<int32_t>(l);
  AImage.Hauteur = static_cast<int32_t>(h);
  AImage.Pixels.resize(static_cast<size_t>(l) * h);
  for (size_t i = 0; i < AImage.Pixels.size(); ++i) {
    const png_byte* p = &tout[i * 4];
    AImage.Pixels[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
  }
  return {};
}

std::string DecoderImage(std::string_view AOctets, uint32_t ACouleurFond, TImagePixels& AImage) {
  AImage = {};
  if (EstPng(AOctets)) {
    TKxPngImage png;
    std::string raison = png.LoadFromBytes(AOctets);
    if (!raison.empty()) return raison;
    AImage = png.InitTransparentBitmap(ACouleurFond);
    return {};
  }
  TDimensionsJpeg d;
  std::vector<uint8_t> rgb;
  std::string raison = DecoderJpeg(AOctets, d, rgb);
  if (!raison.empty()) return raison;
  AImage.Largeur = static_cast<int32_t>(d.Largeur);
  AImage.Hauteur = static_cast<int32_t>(d.Hauteur);
  AImage.Pixels.resize(static_cast<size_t>(d.Largeur) * d.Hauteur);
  for (size_t i = 0; i < AImage.Pixels.size(); ++i)
    AImage.Pixels[i] = 0xFF000000u | (uint32_t(rgb[i * 3]) << 16) | (uint32_t(rgb[i * 3 + 1]) << 8) | rgb[i * 3 + 2];
  return {};
}

void TKxPngImage::Assign(TImageCanvas& ABitmap) {
  FImage = {};
  FImage.Largeur = ABitmap.Largeur();
  FImage.Hauteur = ABitmap.Hauteur();
  const std::vector<uint8_t> rgb = ABitmap.PixelsRGB();
  FImage.Pixels.resize(rgb.size() / 3);
  for (size_t i = 0; i < FImage.Pixels.size(); ++i)
    FImage.Pixels[i] = 0xFF000000u | (uint32_t(rgb[i * 3]) << 16) | (uint32_t(rgb[i * 3 + 1]) << 8) | rgb[i * 3 + 2];
}

std::string TKxPngImage::SaveToBytes() const {
  std::vector<uint8_t> rgb(FImage.Pixels.size() * 3);
  for (size_t i = 0; i < FImage.Pixels.size(); ++i) {
    const uint32_t p = FImage.Pixels[i];
    rgb[i * 3] = (p >> 16) & 0xFF;
    rgb[i * 3 + 1] = (p >> 8) & 0xFF;
    rgb[i * 3 + 2] = p & 0xFF;
  }
  return EncoderPngRGB(FImage.Largeur, FImage.Hauteur, rgb.data());
}

std::string TKxPngImage::LoadFromBytes(std::string_view AOctets) { return DecoderPng(AOctets, FImage); }

TImagePixels TKxPngImage::InitTransparentBitmap(uint32_t ACouleurFond) const {
  TImagePixels r = FImage;
  const uint32_t fond = CouleurRGB(ACouleurFond);
  for (uint32_t& p : r.Pixels) p = Melange(p, fond);
  return r;
}

}  // namespace platform
