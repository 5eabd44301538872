#pragma once
// Drawing in device pixels over cairo, in the shape the report engine was
// written for: a canvas with a pen, a brush and a font, lines, shapes, text
// out and extent, a clip and a world transform. A canvas draws on an image
// (TImageCanvas) or into a recording (TMetafile), which another canvas
// replays stretched into a rectangle. Cairo stays inside this unit: the
// header holds only an opaque state.
//
// Colours are 0x00BBGGRR; a high byte of $FF names a system colour by its
// index in one fixed table (index 15, button face, is $F0F0F0).
//
// Fonts: text goes through cairo's font selection over fontconfig, so
// "Arial" resolves to the metric-compatible Liberation Sans and metrics
// repeat on every machine that has it. A font's Height is in pixels:
// negative for the character height (the em size), positive for the cell
// height (ascent plus descent). Escapement and Orientation are in tenths of
// a degree, counter-clockwise, as the engine's rotated fonts ask.
//
// A canvas may carry a trace (TTraceCanvas): each text, line and shape with
// its place, font or pen and colour, for tests that read what was drawn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using TColor = uint32_t;
inline constexpr TColor clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF, clLime = 0x00FF00,
                        clBlue = 0xFF0000, clGreen = 0x008000, clNavy = 0x800000, clYellow = 0x00FFFF;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clBtnFace = 0xFF00000F;

// The colour a value names: a system colour through the fixed table, else
// itself with the high byte cleared.
TColor CouleurRGB(TColor ACouleur);

struct TPoint {
  int32_t X = 0, Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool Vide() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

struct TSize {
  int32_t cx = 0, cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

enum class TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear };
enum class TBrushStyle : uint8_t { bsSolid, bsClear };
enum class TFontPitch : uint8_t { fpDefault, fpFixed, fpVariable };
// Style bits of a font.
inline constexpr uint8_t fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8;

struct TPen {
  TColor Color = clBlack;
  int32_t Width = 1;
  TPenStyle Style = TPenStyle::psSolid;
  friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
  std::u16string Name = u"Arial";
  int32_t Height = -11;
  uint8_t Style = 0;
  TColor Color = clBlack;
  int32_t Escapement = 0;
  int32_t Orientation = 0;
  TFontPitch Pitch = TFontPitch::fpDefault;
  int32_t PixelsPerInch = 96;
  // Size in points from the height at the font's resolution, and back.
  int32_t Size() const;
  void SetSize(int32_t APoints);
  friend bool operator==(const TFont&, const TFont&) = default;
};

enum class TGenreTrace : uint8_t { Texte, Trait, Rectangle, Remplissage, Ellipse, Polygone, Image, Metafile };

struct TElementTrace {
  TGenreTrace Genre = TGenreTrace::Texte;
  TRect Rect;                  // shapes and images; a text's cell; a line's ends
  std::vector<TPoint> Points;  // polygons
  std::u16string Texte;
  TFont Police;
  TPen Stylo;
  TColor Couleur = clBlack;  // the text's, the line's, the fill's
};

struct TTraceCanvas {
  std::vector<TElementTrace> Elements;
  std::vector<std::u16string> Textes() const;
};

class TMetafile;
struct TEtatCanvas;
struct AccesCairo;  // platform's PDF output (AccesCairo.h)

class TCanvas {
 public:
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  void MoveTo(int32_t X, int32_t Y);
  void LineTo(int32_t X, int32_t Y);
  TPoint PenPos() const { return FPos; }
  // Outlined with the pen and filled with the brush, right and bottom excluded.
  void Rectangle(const TRect& ARect);
  void FillRect(const TRect& ARect);  // the brush only
  void Ellipse(const TRect& ARect);
  void Polygon(const std::vector<TPoint>& APoints);

  // Writes from (X, Y), the top-left of the text's cell, along the font's
  // escapement; with a solid brush the cell is filled first.
  void TextOut(int32_t X, int32_t Y, const std::u16string& ATexte);
  TSize TextExtent(const std::u16string& ATexte);
  int32_t TextWidth(const std::u16string& ATexte) { return TextExtent(ATexte).cx; }
  int32_t TextHeight(const std::u16string& ATexte) { return TextExtent(ATexte).cy; }

  void SetClip(const TRect& ARect);
  void RemoveClip();
  // x' = eM11 x + eM21 y + eDx, y' = eM12 x + eM22 y + eDy
  void SetWorldTransform(double eM11, double eM12, double eM21, double eM22, double eDx, double eDy);
  void ResetWorldTransform();

  // Stretches 32-bit pixels (B, G, R, unused per pixel, rows top first) over the rectangle.
  void StretchPixels(const TRect& ARect, int32_t ALargeur, int32_t AHauteur, const uint32_t* APixels);
  // Replays the recording stretched over the rectangle.
  void StretchDraw(const TRect& ARect, const TMetafile& AMetafile);
  // Replays it at its own size from (X, Y).
  void Draw(int32_t X, int32_t Y, const TMetafile& AMetafile);

  void SetTrace(TTraceCanvas* ATrace) { FTrace = ATrace; }
  TTraceCanvas* Trace() const { return FTrace; }

 protected:
  explicit TCanvas(std::unique_ptr<TEtatCanvas> AEtat);
  TEtatCanvas& Etat() { return *FEtat; }

 private:
  friend class TMetafile;
  friend struct AccesCairo;
  void Tracer(TElementTrace AElement);
  void TracerForme(TGenreTrace AGenre, const TRect& ARect, const std::vector<TPoint>& APoints);
  void PeindreChemin();
  void Etirer(const TRect& ARect, int32_t ALargeur, int32_t AHauteur, void* ASurface, bool APixels);
  void AppliquerStylo();
  bool AppliquerPolice();

  std::unique_ptr<TEtatCanvas> FEtat;
  TPoint FPos;
  TTraceCanvas* FTrace = nullptr;
};

// An image of 32-bit pixels (B, G, R, unused) and a canvas on it; starts white.
class TImageCanvas : public TCanvas {
 public:
  TImageCanvas(int32_t ALargeur, int32_t AHauteur);
  int32_t Largeur() const { return FLargeur; }
  int32_t Hauteur() const { return FHauteur; }
  // Pixel (x, y) as 0x00RRGGBB, after the drawing so far.
  uint32_t Pixel(int32_t X, int32_t Y);
  // Rows of R, G, B bytes, top first.
  std::vector<uint8_t> PixelsRGB();

 private:
  int32_t FLargeur, FHauteur;
};

// A recording of drawing, with its sizes: device pixels, hundredths of a
// millimetre and the reference resolution that links them. Record through
// the canvas it gives; replaying it while its canvas is alive replays what
// was drawn so far.
class TMetafile {
 public:
  TMetafile(int32_t ALargeur, int32_t AHauteur, int32_t APixelsParPouce);
  ~TMetafile();
  TMetafile(const TMetafile&) = delete;
  TMetafile& operator=(const TMetafile&) = delete;

  int32_t Width() const { return FLargeur; }
  int32_t Height() const { return FHauteur; }
  int32_t MMWidth() const;   // hundredths of a millimetre
  int32_t MMHeight() const;
  void SetMMSize(int32_t AMMLargeur, int32_t AMMHauteur);
  int32_t PixelsParPouce() const { return FPixelsParPouce; }
  // A canvas recording into this metafile, owned by the caller.
  std::unique_ptr<TCanvas> CreerCanvas();

 private:
  friend class TCanvas;
  friend struct AccesCairo;
  int32_t FLargeur, FHauteur, FPixelsParPouce;
  int32_t FMMLargeur = -1, FMMHauteur = -1;
  void* FSurface;  // the cairo recording surface
};

}  // namespace platform
