#include "platform/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/AccesCairo.h"
#include "platform/Texte.h"

namespace platform {

namespace {

constexpr TColor RGBEnColor(uint32_t ARGB) {
  return ((ARGB & 0xFF) << 16) | (ARGB & 0xFF00) | ((ARGB >> 16) & 0xFF);
}

// The system colours by index, as a default desktop shows them (#RRGGBB).
constexpr uint32_t kCouleursSysteme[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF, 0xF0F0F0};

void Source(cairo_t* ACr, TColor ACouleur) {
  const TColor c = CouleurRGB(ACouleur);
  cairo_set_source_rgb(ACr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

}  // namespace

TColor CouleurRGB(TColor ACouleur) {
  if ((ACouleur >> 24) == 0xFF) {
    const uint32_t i = ACouleur & 0xFF;
    return i < std::size(kCouleursSysteme) ? RGBEnColor(kCouleursSysteme[i]) : clBlack;
  }
  return ACouleur & 0xFFFFFF;
}

int32_t TFont::Size() const {
  if (PixelsPerInch <= 0) return 0;
  return static_cast<int32_t>(std::lround(-static_cast<double>(Height) * 72.0 / PixelsPerInch));
}

void TFont::SetSize(int32_t APoints) {
  Height = -static_cast<int32_t>(std::lround(static_cast<double>(APoints) * PixelsPerInch / 72.0));
}

std::vector<std::u16string> TTraceCanvas::Textes() const {
  std::vector<std::u16string> r;
  for (const auto& e : Elements)
    if (e.Genre == TGenreTrace::Texte) r.push_back(e.Texte);
  return r;
}

struct TEtatCanvas {
  cairo_surface_t* Surface = nullptr;  // held
  cairo_t* Cr = nullptr;
  // The font last given to cairo, to skip reselecting it.
  TFont PoliceAppliquee;
  bool PoliceValide = false;
  double Ascent = 0, Descent = 0;
  ~TEtatCanvas() {
    if (Cr) cairo_destroy(Cr);
    if (Surface) cairo_surface_destroy(Surface);
  }
};

namespace {

std::unique_ptr<TEtatCanvas> EtatSur(cairo_surface_t* ASurface) {
  auto e = std::make_unique<TEtatCanvas>();
  e->Surface = cairo_surface_reference(ASurface);
  e->Cr = cairo_create(ASurface);
  cairo_set_line_cap(e->Cr, CAIRO_LINE_CAP_BUTT);
  return e;
}

}  // namespace

TCanvas::TCanvas(std::unique_ptr<TEtatCanvas> AEtat) : FEtat(std::move(AEtat)) {}
TCanvas::~TCanvas() = default;

void TCanvas::Tracer(TElementTrace AElement) {
  if (FTrace) FTrace->Elements.push_back(std::move(AElement));
}

void TCanvas::AppliquerStylo() {
  cairo_t* cr = FEtat->Cr;
  Source(cr, Pen.Color);
  cairo_set_line_width(cr, std::max(1, Pen.Width));
  static const double kTiret[] = {18, 6}, kPoint[] = {3, 3}, kTiretPoint[] = {9, 6, 3, 6},
                      kTiretPointPoint[] = {9, 3, 3, 3, 3, 3};
  switch (Pen.Style) {
    case TPenStyle::psDash: cairo_set_dash(cr, kTiret, 2, 0); break;
    case TPenStyle::psDot: cairo_set_dash(cr, kPoint, 2, 0); break;
    case TPenStyle::psDashDot: cairo_set_dash(cr, kTiretPoint, 4, 0); break;
    case TPenStyle::psDashDotDot: cairo_set_dash(cr, kTiretPointPoint, 6, 0); break;
    default: cairo_set_dash(cr, nullptr, 0, 0); break;
  }
}

bool TCanvas::AppliquerPolice() {
  TEtatCanvas& e = *FEtat;
  if (e.PoliceValide && e.PoliceAppliquee == Font) return true;
  cairo_t* cr = e.Cr;
  const std::string nom = Utf16VersUtf8(Font.Name.empty() ? std::u16string(u"Arial") : Font.Name);
  cairo_select_font_face(cr, nom.c_str(), (Font.Style & fsItalic) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                         (Font.Style & fsBold) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  double taille = Font.Height < 0 ? -Font.Height : Font.Height;
  if (taille == 0) taille = 12;
  if (Font.Height > 0) {
    // A cell height: the em size is that share of it.
    cairo_set_font_size(cr, 100);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    if (fe.ascent + fe.descent > 0) taille = taille * 100 / (fe.ascent + fe.descent);
  }
  cairo_set_font_size(cr, taille);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  e.Ascent = fe.ascent;
  e.Descent = fe.descent;
  e.PoliceAppliquee = Font;
  e.PoliceValide = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  return e.PoliceValide;
}

// Fills the current path with the brush and outlines it with the pen.
void TCanvas::PeindreChemin() {
  cairo_t* cr = FEtat->Cr;
  if (Brush.Style == TBrushStyle::bsSolid) {
    Source(cr, Brush.Color);
    cairo_fill_preserve(cr);
  }
  if (Pen.Style != TPenStyle::psClear) {
    AppliquerStylo();
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
}

void TCanvas::TracerForme(TGenreTrace AGenre, const TRect& ARect, const std::vector<TPoint>& APoints) {
  if (!FTrace) return;
  TElementTrace e;
  e.Genre = AGenre;
  e.Rect = ARect;
  e.Points = APoints;
  e.Stylo = Pen;
  e.Couleur = Brush.Color;
  Tracer(std::move(e));
}

void TCanvas::MoveTo(int32_t X, int32_t Y) { FPos = {X, Y}; }

void TCanvas::LineTo(int32_t X, int32_t Y) {
  const TPoint de = FPos;
  FPos = {X, Y};
  if (Pen.Style == TPenStyle::psClear) return;
  cairo_t* cr = FEtat->Cr;
  AppliquerStylo();
  // Odd widths sit on pixel centres, so a one-pixel line covers one pixel.
  const double d = (std::max(1, Pen.Width) % 2) ? 0.5 : 0.0;
  cairo_move_to(cr, de.X + d, de.Y + d);
  cairo_line_to(cr, X + d, Y + d);
  cairo_stroke(cr);
  if (FTrace) {
    TElementTrace e;
    e.Genre = TGenreTrace::Trait;
    e.Rect = TRect{de.X, de.Y, X, Y};
    e.Stylo = Pen;
    e.Couleur = Pen.Color;
    Tracer(std::move(e));
  }
}

void TCanvas::FillRect(const TRect& ARect) {
  cairo_t* cr = FEtat->Cr;
  Source(cr, Brush.Color);
  cairo_rectangle(cr, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  cairo_fill(cr);
  if (FTrace) {
    TElementTrace e;
    e.Genre = TGenreTrace::Remplissage;
    e.Rect = ARect;
    e.Couleur = Brush.Color;
    Tracer(std::move(e));
  }
}

void TCanvas::Rectangle(const TRect& ARect) {
  cairo_t* cr = FEtat->Cr;
  if (Brush.Style == TBrushStyle::bsSolid) {
    Source(cr, Brush.Color);
    cairo_rectangle(cr, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
    cairo_fill(cr);
  }
  if (Pen.Style != TPenStyle::psClear) {
    AppliquerStylo();
    const double w = std::max(1, Pen.Width);
    cairo_rectangle(cr, ARect.Left + w / 2, ARect.Top + w / 2, ARect.Width() - w, ARect.Height() - w);
    cairo_stroke(cr);
  }
  TracerForme(TGenreTrace::Rectangle, ARect, {});
}

void TCanvas::Ellipse(const TRect& ARect) {
  cairo_t* cr = FEtat->Cr;
  const double w = ARect.Width(), h = ARect.Height();
  if (w > 0 && h > 0) {
    cairo_save(cr);
    cairo_translate(cr, ARect.Left + w / 2, ARect.Top + h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    PeindreChemin();
  }
  TracerForme(TGenreTrace::Ellipse, ARect, {});
}

void TCanvas::Polygon(const std::vector<TPoint>& APoints) {
  if (APoints.empty()) return;
  cairo_t* cr = FEtat->Cr;
  cairo_move_to(cr, APoints[0].X, APoints[0].Y);
  for (size_t i = 1; i < APoints.size(); ++i) cairo_line_to(cr, APoints[i].X, APoints[i].Y);
  cairo_close_path(cr);
  PeindreChemin();
  TracerForme(TGenreTrace::Polygone, {}, APoints);
}

TSize TCanvas::TextExtent(const std::u16string& ATexte) {
  if (!AppliquerPolice()) return {};
  cairo_text_extents_t te;
  const std::string t = Utf16VersUtf8(ATexte);
  cairo_text_extents(FEtat->Cr, t.c_str(), &te);
  return {static_cast<int32_t>(std::lround(te.x_advance)),
          static_cast<int32_t>(std::lround(FEtat->Ascent + FEtat->Descent))};
}

void TCanvas::TextOut(int32_t X, int32_t Y, const std::u16string& ATexte) {
  const TSize taille = TextExtent(ATexte);
  cairo_t* cr = FEtat->Cr;
  cairo_save(cr);
  cairo_translate(cr, X, Y);
  if (Font.Escapement != 0) cairo_rotate(cr, -Font.Escapement / 10.0 * M_PI / 180.0);
  if (Brush.Style == TBrushStyle::bsSolid) {
    Source(cr, Brush.Color);
    cairo_rectangle(cr, 0, 0, taille.cx, taille.cy);
    cairo_fill(cr);
  }
  Source(cr, Font.Color);
  const std::string t = Utf16VersUtf8(ATexte);
  cairo_move_to(cr, 0, FEtat->Ascent);
  cairo_show_text(cr, t.c_str());
  // The text leaves the pen where it ends: the next shape must not start there.
  cairo_new_path(cr);
  const double epaisseur = std::max(1.0, std::fabs(static_cast<double>(Font.Height)) / 14);
  cairo_set_line_width(cr, epaisseur);
  if (Font.Style & fsUnderline) {
    cairo_move_to(cr, 0, FEtat->Ascent + epaisseur * 1.5);
    cairo_rel_line_to(cr, taille.cx, 0);
    cairo_stroke(cr);
  }
  if (Font.Style & fsStrikeOut) {
    cairo_move_to(cr, 0, FEtat->Ascent * 0.7);
    cairo_rel_line_to(cr, taille.cx, 0);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  if (FTrace) {
    TElementTrace e;
    e.Genre = TGenreTrace::Texte;
    e.Rect = TRect{X, Y, X + taille.cx, Y + taille.cy};
    e.Texte = ATexte;
    e.Police = Font;
    e.Couleur = Font.Color;
    Tracer(std::move(e));
  }
}

void TCanvas::SetClip(const TRect& ARect) {
  cairo_t* cr = FEtat->Cr;
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  cairo_identity_matrix(cr);
  cairo_reset_clip(cr);
  cairo_rectangle(cr, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  cairo_clip(cr);
  cairo_set_matrix(cr, &m);
}

void TCanvas::RemoveClip() { cairo_reset_clip(FEtat->Cr); }

void TCanvas::SetWorldTransform(double eM11, double eM12, double eM21, double eM22, double eDx, double eDy) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, eM11, eM12, eM21, eM22, eDx, eDy);
  cairo_set_matrix(FEtat->Cr, &m);
}

void TCanvas::ResetWorldTransform() { cairo_identity_matrix(FEtat->Cr); }

// Paints a surface of that size stretched over the rectangle, clipped to it;
// pixels are stretched without smoothing, as a copy does.
void TCanvas::Etirer(const TRect& ARect, int32_t ALargeur, int32_t AHauteur, void* ASurface, bool APixels) {
  cairo_t* cr = FEtat->Cr;
  cairo_save(cr);
  cairo_rectangle(cr, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  cairo_clip(cr);
  cairo_translate(cr, ARect.Left, ARect.Top);
  cairo_scale(cr, static_cast<double>(ARect.Width()) / ALargeur, static_cast<double>(ARect.Height()) / AHauteur);
  cairo_set_source_surface(cr, static_cast<cairo_surface_t*>(ASurface), 0, 0);
  if (APixels) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

void TCanvas::StretchPixels(const TRect& ARect, int32_t ALargeur, int32_t AHauteur, const uint32_t* APixels) {
  if (ALargeur <= 0 || AHauteur <= 0 || ARect.Vide()) return;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ALargeur, AHauteur);
  cairo_surface_flush(s);
  unsigned char* d = cairo_image_surface_get_data(s);
  const int pas = cairo_image_surface_get_stride(s);
  for (int32_t y = 0; y < AHauteur; ++y)
    std::memcpy(d + static_cast<size_t>(y) * pas, APixels + static_cast<size_t>(y) * ALargeur, ALargeur * 4u);
  cairo_surface_mark_dirty(s);
  Etirer(ARect, ALargeur, AHauteur, s, true);
  cairo_surface_destroy(s);
  TracerForme(TGenreTrace::Image, ARect, {});
}

void TCanvas::StretchDraw(const TRect& ARect, const TMetafile& AMetafile) {
  if (AMetafile.Width() <= 0 || AMetafile.Height() <= 0) return;
  auto* s = static_cast<cairo_surface_t*>(AMetafile.FSurface);
  cairo_surface_flush(s);
  Etirer(ARect, AMetafile.Width(), AMetafile.Height(), s, false);
  TracerForme(TGenreTrace::Metafile, ARect, {});
}

void TCanvas::Draw(int32_t X, int32_t Y, const TMetafile& AMetafile) {
  StretchDraw({X, Y, X + AMetafile.Width(), Y + AMetafile.Height()}, AMetafile);
}

TImageCanvas::TImageCanvas(int32_t ALargeur, int32_t AHauteur)
    : TCanvas([&] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, ALargeur), std::max(1, AHauteur));
        auto e = EtatSur(s);
        cairo_surface_destroy(s);
        cairo_set_source_rgb(e->Cr, 1, 1, 1);
        cairo_paint(e->Cr);
        return e;
      }()),
      FLargeur(ALargeur),
      FHauteur(AHauteur) {}

uint32_t TImageCanvas::Pixel(int32_t X, int32_t Y) {
  cairo_surface_t* s = Etat().Surface;
  cairo_surface_flush(s);
  if (X < 0 || Y < 0 || X >= FLargeur || Y >= FHauteur) return 0;
  const unsigned char* d = cairo_image_surface_get_data(s);
  uint32_t p;
  std::memcpy(&p, d + static_cast<size_t>(Y) * cairo_image_surface_get_stride(s) + X * 4u, 4);
  return p & 0xFFFFFF;
}

std::vector<uint8_t> TImageCanvas::PixelsRGB() {
  cairo_surface_t* s = Etat().Surface;
  cairo_surface_flush(s);
  const unsigned char* d = cairo_image_surface_get_data(s);
  const int pas = cairo_image_surface_get_stride(s);
  std::vector<uint8_t> r(static_cast<size_t>(FLargeur) * FHauteur * 3);
  uint8_t* o = r.data();
  for (int32_t y = 0; y < FHauteur; ++y) {
    const unsigned char* l = d + static_cast<size_t>(y) * pas;
    for (int32_t x = 0; x < FLargeur; ++x) {
      uint32_t p;
      std::memcpy(&p, l + x * 4u, 4);
      *o++ = (p >> 16) & 0xFF;
      *o++ = (p >> 8) & 0xFF;
      *o++ = p & 0xFF;
    }
  }
  return r;
}

TMetafile::TMetafile(int32_t ALargeur, int32_t AHauteur, int32_t APixelsParPouce)
    : FLargeur(std::max(0, ALargeur)), FHauteur(std::max(0, AHauteur)), FPixelsParPouce(std::max(1, APixelsParPouce)) {
  cairo_rectangle_t etendue{0, 0, static_cast<double>(FLargeur), static_cast<double>(FHauteur)};
  FSurface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &etendue);
}

TMetafile::~TMetafile() { cairo_surface_destroy(static_cast<cairo_surface_t*>(FSurface)); }

int32_t TMetafile::MMWidth() const {
  return FMMLargeur >= 0 ? FMMLargeur : static_cast<int32_t>(std::lround(FLargeur * 2540.0 / FPixelsParPouce));
}

int32_t TMetafile::MMHeight() const {
  return FMMHauteur >= 0 ? FMMHauteur : static_cast<int32_t>(std::lround(FHauteur * 2540.0 / FPixelsParPouce));
}

void TMetafile::SetMMSize(int32_t AMMLargeur, int32_t AMMHauteur) {
  FMMLargeur = AMMLargeur;
  FMMHauteur = AMMHauteur;
}

std::unique_ptr<TCanvas> TMetafile::CreerCanvas() {
  auto c = std::unique_ptr<TCanvas>(new TCanvas(EtatSur(static_cast<cairo_surface_t*>(FSurface))));
  c->Font.PixelsPerInch = FPixelsParPouce;
  return c;
}

}  // namespace platform

// --------------------------------------------------------------- AccesCairo

namespace platform {

std::unique_ptr<TCanvas> AccesCairo::CanvasSur(cairo_surface_t* ASurface, int32_t APixelsParPouce) {
  auto c = std::unique_ptr<TCanvas>(new TCanvas(EtatSur(ASurface)));
  c->Font.PixelsPerInch = APixelsParPouce;
  return c;
}

cairo_surface_t* AccesCairo::Surface(const TMetafile& AMetafile) {
  auto* s = static_cast<cairo_surface_t*>(AMetafile.FSurface);
  cairo_surface_flush(s);
  return s;
}

}  // namespace platform
