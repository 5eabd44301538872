#include "print/engine/DessinImp.h"

#include <gtest/gtest.h>

#include "platform/ContexteProcessus.h"
#include "platform/Png.h"
#include "print/engine/ConvertisseurUnitesImp.h"

namespace print {
namespace {

using platform::TImageCanvas;
using platform::TTraceCanvas;

class Dessin : public ::testing::Test {
 protected:
  platform::ContexteProcessusRestaure FContexte;
};

TEST_F(Dessin, UnitsAtSixHundredPixelsPerInch) {
  ContexteImpression().ImpressionSimulee = true;
  TConvertisseurUnitesImp c;
  EXPECT_EQ(c.PpiX(), 600);
  EXPECT_EQ(c.CentimetresEnPixelsX(1), 236);
  EXPECT_EQ(c.PicasEnPixelsY(8), 67);
  EXPECT_DOUBLE_EQ(c.PixelsEnMillimetresX(600), 254);
  EXPECT_EQ(c.PixelsEnPixelsEcranX(12000), 1920);
  EXPECT_EQ(c.PixelsEcranEnPixelsX(1920), 12000);
  EXPECT_EQ(c.InchesEnPixelsY(0.5), 300);
  EXPECT_NEAR(c.PixelsYEnPicas(600), 72, 1e-9);
  EXPECT_NEAR(c.PixelsEcranXEnMillimetres(96), 25.4, 1e-9);
}

TEST_F(Dessin, WithoutSimulationTheDeviceOrTheScreenDecides) {
  TPeripherique imprimante{300, 360};
  TConvertisseurUnitesImp c(&imprimante);
  EXPECT_EQ(c.PpiX(), 300);
  EXPECT_EQ(c.PpiY(), 360);
  EXPECT_EQ(TConvertisseurUnitesImp().PpiX(), 96);
  // Halves go to even.
  TConvertisseurUnitesImp r(1, 1, 96, 96);
  EXPECT_EQ(r.InchesEnPixelsX(2.5), 2);
  EXPECT_EQ(r.InchesEnPixelsX(3.5), 4);
}

TEST_F(Dessin, AWordCutToFourCharactersKeepsThemAndTheMarker) {
  TImageCanvas c(400, 100);
  TTraceCanvas trace;
  c.SetTrace(&trace);
  c.Font.Height = -20;
  const String mot = u"Impression";
  const Integer largeur = c.TextWidth(u"Impr...");
  TDessinImp::EcrireTexte(c, {0, 0, largeur, 30}, mot, 0, 0, true, u"...");
  ASSERT_EQ(trace.Textes().size(), 1u);
  EXPECT_EQ(trace.Textes()[0], u"Impr...");
  EXPECT_EQ(TDessinImp::CouperTexte(c, mot, 1000, u"..."), mot);
  EXPECT_EQ(TDessinImp::CouperTexte(c, mot, 0, u"..."), u"...");
}

TEST_F(Dessin, TextIsPlacedByItsAlignments) {
  TImageCanvas c(400, 100);
  TTraceCanvas trace;
  c.SetTrace(&trace);
  c.Font.Height = -20;
  const platform::TSize e = c.TextExtent(u"Abc");
  const TRect r{10, 10, 210, 90};
  struct Cas {
    Integer H, V, X, Y;
  };
  for (const Cas& k : {Cas{0, 0, 10, 10}, Cas{1, 1, 210 - e.cx, 90 - e.cy},
                       Cas{2, 2, (220 - e.cx) / 2, (100 - e.cy) / 2}}) {
    trace.Elements.clear();
    TDessinImp::EcrireTexte(c, r, u"Abc", k.H, k.V);
    ASSERT_EQ(trace.Elements.size(), 1u);
    EXPECT_EQ(trace.Elements[0].Rect.Left, k.X) << k.H;
    EXPECT_EQ(trace.Elements[0].Rect.Top, k.Y) << k.V;
  }
  EXPECT_EQ(c.Brush.Style, platform::TBrushStyle::bsSolid);  // put back
}

TEST_F(Dessin, WrappingByWordsParagraphsAndInsideAWord) {
  TImageCanvas c(10, 10);
  c.Font.Height = -20;
  std::vector<String> lignes;
  EXPECT_FALSE(TDessinImp::DecomposerTexte(c, u"x", 100, u" ", nullptr));
  EXPECT_TRUE(TDessinImp::DecomposerTexte(c, u"   ", 100, u" ", &lignes));
  EXPECT_EQ(lignes, std::vector<String>{u""});
  lignes.clear();
  const Integer l = c.TextWidth(u"un deux");
  EXPECT_TRUE(TDessinImp::DecomposerTexte(c, u"un deux trois quatre", l, u" ", &lignes));
  EXPECT_EQ(lignes, (std::vector<String>{u"un deux", u"trois", u"quatre"}));
  lignes.clear();
  EXPECT_TRUE(TDessinImp::DecomposerTexteAvecRetourChariot(c, u"un\r\ndeux trois", 1000, u" ", &lignes));
  EXPECT_EQ(lignes, (std::vector<String>{u"un", u"deux trois"}));
  lignes.clear();
  EXPECT_FALSE(TDessinImp::DecomposerTexte(c, u"anticonstitutionnellement", c.TextWidth(u"antico"), u" ", &lignes));
  String recolle;
  for (const String& x : lignes) {
    EXPECT_LE(c.TextWidth(x), c.TextWidth(u"antico"));
    recolle += x;
  }
  EXPECT_EQ(recolle, u"anticonstitutionnellement");
  lignes.clear();
  // Narrower than any character: one per line, and the walk ends.
  EXPECT_FALSE(TDessinImp::DecomposerTexte(c, u"abc", 1, u" ", &lignes));
  EXPECT_EQ(lignes, (std::vector<String>{u"a", u"b", u"c"}));
}

TEST_F(Dessin, MultilineWritesOneLinePerBandAndJoinsTheOverflow) {
  TImageCanvas c(400, 400);
  TTraceCanvas trace;
  c.SetTrace(&trace);
  c.Font.Height = -20;
  const Integer l = c.TextWidth(u"un deux");
  EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(c, {0, 0, l, 40}, u"un deux trois", 0, 0, 0, u"/", u"."));
  ASSERT_EQ(trace.Elements.size(), 2u);
  EXPECT_EQ(trace.Elements[0].Texte, u"un deux");
  EXPECT_LT(trace.Elements[0].Rect.Top, trace.Elements[1].Rect.Top);
  trace.Elements.clear();
  EXPECT_TRUE(TDessinImp::EcrireTexteMultiligne(c, {0, 0, l, 25}, u"un deux trois", 0, 0, 0, u"/", u"."));
  ASSERT_EQ(trace.Elements.size(), 1u);
  EXPECT_EQ(trace.Elements[0].Texte.substr(0, 3), u"un ");
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, {0, 0, l, 10}, u"un", 0, 0, 0, u"/", u"."));
  EXPECT_FALSE(TDessinImp::EcrireTexteMultiligne(c, {0, 0, l, 40}, u"  ", 0, 0, 0, u"/", u"."));
}

TEST_F(Dessin, FittedSizeMakesTheTextFit) {
  TImageCanvas c(10, 10);
  c.Font.Height = -40;
  const TRect r{0, 0, 100, 30};
  const Integer h = TDessinImp::CalculerTaillePolice(c, r, u"Un texte assez long");
  EXPECT_GT(h, 0);
  EXPECT_LE(h, 30);
  EXPECT_EQ(c.Font.Height, -40);  // put back
  c.Font.Height = -h;
  EXPECT_LE(c.TextWidth(u"Un texte assez long"), 100);
  c.Font.Height = -10;
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, r, u"a"), 10);
  EXPECT_EQ(TDessinImp::CalculerTaillePolice(c, {0, 0, 0, 0}, u"a"), 0);
  c.Font.Height = -40;
  EXPECT_LT(TDessinImp::CalculerTaillePoliceAvecAngle(c, {0, 0, 300, 40}, u"Texte", 45), 0);
}

TEST_F(Dessin, PaletteAndContrastingTextColour) {
  EXPECT_EQ(TDessinImp::GetCouleurPalette(13), TDessinImp::GetCouleurPalette(1));
  EXPECT_EQ(TDessinImp::GetCouleurPalette(0), 0xF0CAA6u);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(-12), 0xF0CAA6u);
  EXPECT_EQ(TDessinImp::GetCouleurPalette(-1), platform::clWhite);
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(platform::clYellow), platform::clBlack);
  EXPECT_EQ(TDessinImp::CouleurTexteSurFond(platform::clNavy), platform::clWhite);
}

TEST_F(Dessin, RectangleHelpers) {
  EXPECT_EQ(TDessinImp::ReduireRect({0, 0, 100, 50}, 0.5), (TRect{25, 12, 75, 38}));
  EXPECT_EQ(TDessinImp::ReductionCarre({0, 0, 100, 50}, 1), (TRect{25, 0, 75, 50}));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage({0, 0, 100, 100}, 200, 100), (TRect{0, 25, 100, 75}));
  EXPECT_EQ(TDessinImp::GetRectangleLimiteImage({0, 0, 100, 100}, 0, 0), (TRect{0, 0, 100, 100}));
}

TEST_F(Dessin, HatchingEndsForAnyThicknessAndSpacing) {
  struct Cas {
    Integer Espacement, Epaisseur, Debut;
  };
  for (const Cas& k : {Cas{4, 1, 0}, Cas{4, 2, 3}, Cas{0, 0, 0}, Cas{-3, -5, 2}, Cas{1, 7, 0}}) {
    TImageCanvas c(20, 10);
    TTraceCanvas trace;
    c.SetTrace(&trace);
    TDessinImp::TracerHachureRect(c, {0, 0, 20, 10}, k.Espacement, platform::clRed, k.Epaisseur, k.Debut);
    EXPECT_GT(trace.Elements.size(), 0u);
    EXPECT_LE(trace.Elements.size(), 31u);
    for (const auto& e : trace.Elements) EXPECT_EQ(e.Couleur, platform::clRed);
    EXPECT_EQ(c.Pen.Color, platform::clBlack);
  }
}

TEST_F(Dessin, FramesDrawTheChosenEdges) {
  TImageCanvas c(20, 20);
  TTraceCanvas trace;
  c.SetTrace(&trace);
  TDessinImp::EncadrerRect(c, {1, 1, 10, 10}, TypeTraitsCellule{TypeTraitCellule::impTraitHaut});
  ASSERT_EQ(trace.Elements.size(), 1u);
  EXPECT_EQ(trace.Elements[0].Rect, (TRect{1, 1, 10, 1}));
  trace.Elements.clear();
  TDessinImp::EncadrerRect(c, {1, 1, 10, 10}, TypeTraitsCellule{TypeTraitCellule::impTraitCadre});
  EXPECT_EQ(trace.Elements.size(), 4u);
}

TEST_F(Dessin, AnUnreadableImageIsSkippedAndTheCanvasGoesOn) {
  TImageCanvas c(20, 20);
  TTraceCanvas trace;
  c.SetTrace(&trace);
  TDessinImp::DessinerImageSurCanvas(c, {0, 0, 20, 20}, "pas une image", false, platform::clWhite);
  EXPECT_TRUE(trace.Elements.empty());
  EXPECT_EQ(c.Pixel(5, 5), 0xFFFFFFu);
}

TEST_F(Dessin, AnImageIsStretchedOverTheRectangleInColourOrGrey) {
  TImageCanvas rouge(2, 2);
  rouge.Brush.Color = platform::clRed;
  rouge.FillRect({0, 0, 2, 2});
  platform::TKxPngImage png;
  png.Assign(rouge);
  const std::string octets = png.SaveToBytes();
  TImageCanvas c(20, 20);
  TDessinImp::DessinerImageSurCanvas(c, {0, 0, 10, 10}, octets, false, platform::clNone);
  TDessinImp::DessinerImageSurCanvas(c, {10, 10, 20, 20}, octets, true, platform::clNone);
  EXPECT_EQ(c.Pixel(5, 5), 0xFF0000u);
  EXPECT_EQ(c.Pixel(15, 15), 0x4C4C4Cu);  // 0.3 x 255 = 76.5, halves to even, on the three channels
  EXPECT_EQ(c.Pixel(15, 5), 0xFFFFFFu);
}

TEST_F(Dessin, ABitmapIsStretchedInCopyModeAndAShortOneIsSkipped) {
  // Two columns, red and half-transparent blue: copy mode ignores the
  // transparency, the blue replaces the green below it.
  platform::TImagePixels b;
  b.Largeur = 2;
  b.Hauteur = 1;
  b.Pixels = {0xFFFF0000u, 0x800000FFu};
  TImageCanvas c(20, 10);
  c.Brush.Color = platform::clLime;
  c.FillRect({0, 0, 20, 10});
  TDessinImp::DessinerImage(c, {0, 0, 20, 10}, b);
  EXPECT_EQ(c.Pixel(4, 5), 0xFF0000u);
  EXPECT_EQ(c.Pixel(15, 5), 0x0000FFu);
  // Fewer pixels than its size says: nothing is read past them.
  b.Pixels.pop_back();
  TDessinImp::DessinerImage(c, {0, 0, 20, 10}, b);
  EXPECT_EQ(c.Pixel(15, 5), 0x0000FFu);
}

}  // namespace
}  // namespace print
