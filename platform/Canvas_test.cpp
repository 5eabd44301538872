#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include "platform/JpegEssai_test.h"
#include "platform/Png.h"

namespace platform {
namespace {

TEST(Canvas, SystemColoursComeFromTheFixedTable) {
  EXPECT_EQ(CouleurRGB(clBtnFace), 0xF0F0F0u);
  EXPECT_EQ(CouleurRGB(0xFF000005), 0xFFFFFFu);  // window
  EXPECT_EQ(CouleurRGB(0x00123456), 0x123456u);
  EXPECT_EQ(CouleurRGB(0x12123456), 0x123456u);
}

TEST(Canvas, ShapesLandOnTheirPixelsInBGRColours) {
  TImageCanvas c(40, 30);
  EXPECT_EQ(c.Pixel(0, 0), 0xFFFFFFu);
  c.Brush.Color = clRed;  // 0x0000FF: red in the low byte
  c.FillRect({10, 5, 20, 15});
  EXPECT_EQ(c.Pixel(10, 5), 0xFF0000u);  // read back as 0xRRGGBB
  EXPECT_EQ(c.Pixel(19, 14), 0xFF0000u);
  EXPECT_EQ(c.Pixel(20, 14), 0xFFFFFFu);
  EXPECT_EQ(c.Pixel(9, 5), 0xFFFFFFu);
  c.Pen.Color = clBlue;
  c.MoveTo(0, 25);
  c.LineTo(39, 25);
  EXPECT_EQ(c.Pixel(30, 25), 0x0000FFu);
  EXPECT_EQ(c.Pixel(30, 24), 0xFFFFFFu);
  EXPECT_EQ(c.Pixel(30, 26), 0xFFFFFFu);
}

TEST(Canvas, AShapeAfterATextStartsNoLineFromTheTextsEnd) {
  TImageCanvas c(200, 200);
  c.Brush.Style = TBrushStyle::bsClear;
  c.TextOut(10, 10, u"Texte");
  c.Pen.Color = clRed;
  c.Ellipse({100, 100, 180, 180});  // its path starts at its right end, (180, 140)
  EXPECT_NE(c.Pixel(180, 140), 0xFFFFFFu);
  // Halfway between the text's end and that start, nothing.
  const int32_t x = (10 + c.TextWidth(u"Texte") + 180) / 2, y = (10 + 140) / 2;
  for (int32_t dy = -3; dy <= 3; ++dy) EXPECT_EQ(c.Pixel(x, y + dy), 0xFFFFFFu) << dy;
}

TEST(Canvas, TraceRecordsTextsLinesAndShapesWithTheirStyle) {
  TImageCanvas c(200, 50);
  TTraceCanvas trace;
  c.SetTrace(&trace);
  c.Font.Height = -20;
  c.Font.Color = clNavy;
  c.TextOut(5, 7, u"Bonjour");
  c.Pen.Color = clGreen;
  c.Pen.Style = TPenStyle::psDashDot;
  c.MoveTo(1, 2);
  c.LineTo(3, 4);
  c.Brush.Color = clYellow;
  c.Rectangle({0, 0, 10, 10});
  ASSERT_EQ(trace.Elements.size(), 3u);
  const TElementTrace& t = trace.Elements[0];
  EXPECT_EQ(t.Genre, TGenreTrace::Texte);
  EXPECT_EQ(t.Texte, u"Bonjour");
  EXPECT_EQ(t.Rect.Left, 5);
  EXPECT_EQ(t.Rect.Top, 7);
  EXPECT_EQ(t.Rect.Width(), c.TextWidth(u"Bonjour"));
  EXPECT_EQ(t.Police.Height, -20);
  EXPECT_EQ(t.Couleur, clNavy);
  EXPECT_EQ(trace.Elements[1].Genre, TGenreTrace::Trait);
  EXPECT_EQ(trace.Elements[1].Rect, (TRect{1, 2, 3, 4}));
  EXPECT_EQ(trace.Elements[1].Stylo.Style, TPenStyle::psDashDot);
  EXPECT_EQ(trace.Elements[1].Couleur, clGreen);
  EXPECT_EQ(trace.Elements[2].Couleur, clYellow);
}

TEST(Canvas, ArialHasTheMetricsOfLiberationSans) {
  TImageCanvas c(10, 10);
  c.Font.Height = -100;
  const TSize arial = c.TextExtent(u"Impression 2026");
  c.Font.Name = u"Liberation Sans";
  const TSize liberation = c.TextExtent(u"Impression 2026");
  EXPECT_EQ(arial, liberation);
  // Liberation Sans: cell height about 1.12 em, "0" is 0.556 em wide.
  EXPECT_NEAR(liberation.cy, 112, 1);
  c.Font.Height = -1000;
  EXPECT_EQ(c.TextWidth(u"0"), 556);
  // A positive height is the cell height.
  c.Font.Height = liberation.cy;
  EXPECT_NEAR(c.TextWidth(u"0"), 56, 1);
  EXPECT_EQ(c.TextExtent(u"").cx, 0);
}

TEST(Canvas, FontSizeFollowsItsResolution) {
  TFont f;
  f.PixelsPerInch = 600;
  f.SetSize(12);
  EXPECT_EQ(f.Height, -100);
  EXPECT_EQ(f.Size(), 12);
}

TEST(Canvas, MetafileReplaysStretchedIntoARectangle) {
  TMetafile m(100, 50, 600);
  EXPECT_EQ(m.MMWidth(), 423);  // 100 px at 600 ppi in hundredths of a mm
  {
    auto mc = m.CreerCanvas();
    EXPECT_EQ(mc->Font.PixelsPerInch, 600);
    mc->Brush.Color = clBlue;
    mc->FillRect({0, 0, 50, 50});  // the left half
  }
  TImageCanvas image(20, 10);
  image.StretchDraw({0, 0, 20, 10}, m);
  EXPECT_EQ(image.Pixel(2, 5), 0x0000FFu);
  EXPECT_EQ(image.Pixel(8, 5), 0x0000FFu);
  EXPECT_EQ(image.Pixel(12, 5), 0xFFFFFFu);
  EXPECT_EQ(image.Pixel(18, 5), 0xFFFFFFu);
}

TEST(Canvas, ClipAndWorldTransformBoundAndMoveTheDrawing) {
  TImageCanvas c(40, 40);
  c.Brush.Color = clRed;
  c.SetClip({0, 0, 10, 40});
  c.FillRect({0, 0, 40, 40});
  EXPECT_EQ(c.Pixel(5, 5), 0xFF0000u);
  EXPECT_EQ(c.Pixel(15, 5), 0xFFFFFFu);
  c.RemoveClip();
  c.Brush.Color = clBlue;
  c.SetWorldTransform(1, 0, 0, 1, 20, 20);
  c.FillRect({0, 0, 5, 5});
  c.ResetWorldTransform();
  EXPECT_EQ(c.Pixel(22, 22), 0x0000FFu);
  EXPECT_EQ(c.Pixel(30, 5), 0xFFFFFFu);
}

TEST(Png, JpegFilesAreReadForDrawing) {
  TImagePixels image;
  ASSERT_EQ(DecoderImage(essai::JpegEssai(16, 8), clWhite, image), "");
  EXPECT_EQ(image.Largeur, 16);
  EXPECT_EQ(image.Hauteur, 8);
  EXPECT_EQ(image.Pixels.size(), 128u);
  EXPECT_EQ(image.Pixels[0] >> 24, 0xFFu);
}

TEST(Png, WrittenAsTrueColourEightBitsNotInterlacedAndReadBack) {
  TImageCanvas c(7, 3);
  c.Brush.Color = 0x00336699;  // B 0x33, G 0x66, R 0x99
  c.FillRect({0, 0, 3, 3});
  TKxPngImage png;
  png.Assign(c);
  const std::string octets = png.SaveToBytes();
  TImagePixels lu;
  TEntetePng entete;
  ASSERT_EQ(DecoderPng(octets, lu, &entete), "");
  EXPECT_EQ(entete.Largeur, 7u);
  EXPECT_EQ(entete.Hauteur, 3u);
  EXPECT_EQ(entete.TypeCouleur, 2);
  EXPECT_EQ(entete.Profondeur, 8);
  EXPECT_EQ(entete.Entrelacement, 0);
  EXPECT_EQ(lu.Pixels[0], 0xFF996633u);
  EXPECT_EQ(lu.Pixels[6], 0xFFFFFFFFu);
}

TEST(Png, APaletteFileHoldsOneIndexAPixelAndReadsBackItsColours) {
  const uint8_t indices[] = {0, 1, 1, 0, 2, 2};
  const std::string octets = EncoderPngPalette(3, 2, indices, {0x996633, 0x000000, 0xFFFFFF});
  TImagePixels lu;
  TEntetePng entete;
  ASSERT_EQ(DecoderPng(octets, lu, &entete), "");
  EXPECT_EQ(entete.TypeCouleur, 3);
  EXPECT_EQ(entete.Profondeur, 8);
  EXPECT_EQ(lu.Pixels,
            (std::vector<uint32_t>{0xFF996633u, 0xFF000000u, 0xFF000000u, 0xFF996633u, 0xFFFFFFFFu, 0xFFFFFFFFu}));
  // An index past the palette, or no palette at all, makes no file.
  const uint8_t hors[] = {0, 3};
  EXPECT_TRUE(EncoderPngPalette(2, 1, hors, {0, 1, 2}).empty());
  EXPECT_TRUE(EncoderPngPalette(1, 1, indices, {}).empty());
  EXPECT_TRUE(EncoderPngPalette(1, 1, indices, std::vector<uint32_t>(257, 0)).empty());
}

TEST(Png, BrokenFilesAreRefusedWithAReasonAndLeaveNothing) {
  TImageCanvas c(4, 4);
  TKxPngImage png;
  png.Assign(c);
  const std::string bon = png.SaveToBytes();
  for (const std::string& mauvais : {std::string(), std::string("pas une image"), bon.substr(0, bon.size() / 2)}) {
    TImagePixels lu;
    EXPECT_NE(DecoderImage(mauvais, clWhite, lu), "");
    EXPECT_TRUE(lu.Vide());
  }
}

}  // namespace
}  // namespace platform
