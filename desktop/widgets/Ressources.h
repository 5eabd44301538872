#pragma once
// The Qt edge of the skin layer: bitmaps as QImage, Windows colour values
// turned into QColor (system colours through the application palette), and
// pictures loaded by name from the resource module, never raising.
#include <QColor>
#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"
#include "desktop/rules/Bitmap32.h"

namespace desktop::widgets {

// Windows system colours: 0x80000000 plus the system index.
inline constexpr core::Integer clBtnFace = static_cast<core::Integer>(0x8000000F);
inline constexpr core::Integer clHighlight = static_cast<core::Integer>(0x8000000D);
inline constexpr core::Integer clHighlightText = static_cast<core::Integer>(0x8000000E);
inline constexpr core::Integer clWindow = static_cast<core::Integer>(0x80000005);
inline constexpr core::Integer clWindowText = static_cast<core::Integer>(0x80000008);
inline constexpr core::Integer clBtnText = static_cast<core::Integer>(0x80000012);
inline constexpr core::Integer clBtnShadow = static_cast<core::Integer>(0x80000010);
inline constexpr core::Integer clGrayText = static_cast<core::Integer>(0x80000011);
inline constexpr core::Integer clFuchsia = 0xFF00FF;
inline constexpr core::Integer clBlack = 0;
inline constexpr core::Integer clWhite = 0xFFFFFF;

// The colour of a Windows value; a system colour is read from the
// application palette (black when it has no counterpart).
QColor VersQColor(core::Integer ACouleur);
core::Integer DepuisQColor(const QColor& ACouleur);

// A bitmap: 32-bit pixels (QImage::Format_RGB32) and, once made
// transparent, the colour that shows through.
struct TBitmap {
  QImage Image;
  bool Transparent = false;
  core::Integer CouleurTransparente = clFuchsia;
  bool Vide() const { return Image.isNull() || Image.width() == 0 || Image.height() == 0; }
};

// The pixels of a Format_RGB32 image, wrapped without copying (the image is
// detached first, so that its pixels are its own).
desktop::rules::TBitmap32 EnvelopperImage(QImage& AImage);
// AImage in Format_RGB32: a picture with alpha is laid on AFond first.
QImage EnRGB32(const QImage& AImage, core::Integer AFond = clFuchsia);

// The kinds of graphic a resource is loaded as.
enum class TClasseGraphique { Bitmap, Icone, Png, Jpeg };
const char* NomClasseGraphique(TClasseGraphique AClasse);  // "TBitmap", "TKxPngImage"...

// Colour-blind variants: when the mode is on and the list holds
// "<class>-#<name>", "Daltonien<name>" is loaded in place of <name>.
bool& ModeDaltonien();
std::vector<std::string>*& ListeVariantesDaltonien();
bool ExisteVarianteDaltonien(const std::string& ACle);
bool ExisteVarianteDaltonienPour(TClasseGraphique AClasse, const std::string& ANom);

// The bytes of a named picture: the resource module attached to the
// program (a language module may replace a picture), then the program's
// own, then the images compiled in.
std::optional<std::string> OctetsRessourceImage(const std::string& ANom);

// The picture of that name, decoded; a missing or undecodable one is a 2 by
// 2 picture. Never raises.
QImage ChargerGraphiqueDepuisRessource(TClasseGraphique AClasse, const std::string& ANom);
// As a bitmap (Format_RGB32, transparent parts laid on fuchsia).
TBitmap ChargerBitmapDepuisRessource(const std::string& ANom);

class TKxPngImage {
 public:
  explicit TKxPngImage(QImage AImage = {}) : FImage(std::move(AImage)) {}
  const QImage& Image() const { return FImage; }
  // The bitmap takes the picture's size, filled with ATransparentColor, the
  // picture drawn over it, and becomes transparent in that colour.
  void InitTransparentBitmap(TBitmap& ABitmap, core::Integer ATransparentColor) const;

 private:
  QImage FImage;
};

// The images the skin tool drew, as (name, PNG bytes); made at build time.
std::vector<std::pair<std::string, std::string>> ImagesNommeesCompilees();

}  // namespace desktop::widgets
