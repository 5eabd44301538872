#include "desktop/widgets/Ressources.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/Langue.h"

namespace desktop::widgets::ressources_test {

using tests::ApplicationTest;
using tests::ComparerImages;

std::string Png(const QImage& i) {
  QByteArray octets;
  QBuffer b(&octets);
  b.open(QIODevice::WriteOnly);
  i.save(&b, "PNG");
  return octets.toStdString();
}

QImage Uni(int l, int h, QColor c, QImage::Format f = QImage::Format_RGB32) {
  QImage i(l, h, f);
  i.fill(c);
  return i;
}

TEST(ComparaisonImages, NamesTheFirstDifferingPixelAndHonoursTheTolerance) {
  QImage a = Uni(5, 5, QColor(10, 20, 30)), b = a;
  EXPECT_EQ(ComparerImages(a, b), "");
  b.setPixel(3, 4, qRgb(12, 20, 30));
  EXPECT_EQ(ComparerImages(a, b), "pixel (3, 4) is #FF0A141E instead of #FF0C141E");
  EXPECT_EQ(ComparerImages(a, b, 2), "");
  EXPECT_EQ(ComparerImages(a, Uni(4, 5, Qt::black)), "size 5x5 instead of 4x5");
}

TEST(Ressources, AMissingOrUndecodablePictureIsTwoByTwo) {
  ApplicationTest();
  for (const std::string nom : {"AucuneImageDeCeNom", "ImageIllisible"}) {
    core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "ImageIllisible", std::string("pas un PNG"));
    const QImage i = ChargerGraphiqueDepuisRessource(TClasseGraphique::Png, nom);
    EXPECT_EQ(i.size(), QSize(2, 2)) << nom;
  }
  core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "ImageIllisible", std::nullopt);
}

TEST(Ressources, CompiledImagesAreFoundAndTheProgramsResourceReplacesThem) {
  ApplicationTest();
  const QImage crayon = ChargerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, "crayon");
  ASSERT_EQ(crayon.size(), QSize(16, 16));
  // Drawn in "Olive": its frame is CouleurFoncee.
  EXPECT_EQ(DepuisQColor(crayon.pixelColor(0, 8)), core::kJeuxCouleursOlive.CouleurFoncee);
  core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "crayon", Png(Uni(3, 7, Qt::red)));
  EXPECT_EQ(ChargerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, "crayon").size(), QSize(3, 7));
  core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "crayon", std::nullopt);
  EXPECT_EQ(ChargerGraphiqueDepuisRessource(TClasseGraphique::Bitmap, "crayon").size(), QSize(16, 16));
}

TEST(Ressources, TheColourBlindVariantIsTakenOnlyWhenListedAndTheModeIsOn) {
  ApplicationTest();
  core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "Motif", Png(Uni(4, 4, Qt::red)));
  core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, "DaltonienMotif", Png(Uni(6, 6, Qt::blue)));
  std::vector<std::string> liste{"TKxPngImage-#Motif"};
  ListeVariantesDaltonien() = &liste;
  const struct {
    bool mode;
    TClasseGraphique classe;
    int cote;
  } cas[] = {{false, TClasseGraphique::Png, 4}, {true, TClasseGraphique::Png, 6}, {true, TClasseGraphique::Bitmap, 4}};
  for (const auto& c : cas) {
    ModeDaltonien() = c.mode;
    EXPECT_EQ(ChargerGraphiqueDepuisRessource(c.classe, "Motif").width(), c.cote) << c.mode;
  }
  ModeDaltonien() = false;
  ListeVariantesDaltonien() = nullptr;
  for (const char* n : {"Motif", "DaltonienMotif"})
    core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, n, std::nullopt);
}

TEST(Ressources, ColoursKeepTheWindowsFormAndSystemColoursFollowThePalette) {
  ApplicationTest();
  EXPECT_EQ(VersQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(DepuisQColor(QColor(0x11, 0x22, 0x33)), 0x332211);
  EXPECT_EQ(VersQColor(clHighlight), QApplication::palette().color(QPalette::Highlight));
  EXPECT_EQ(VersQColor(clBtnFace), QApplication::palette().color(QPalette::Button));
}

TEST(Ressources, InitTransparentBitmapLaysThePngOnTheTransparentColour) {
  ApplicationTest();
  QImage png = Uni(4, 2, Qt::transparent, QImage::Format_ARGB32);
  png.setPixel(1, 1, qRgba(0, 128, 0, 255));
  TBitmap b;
  TKxPngImage(png).InitTransparentBitmap(b, clFuchsia);
  ASSERT_EQ(b.Image.size(), QSize(4, 2));
  EXPECT_TRUE(b.Transparent);
  EXPECT_EQ(b.CouleurTransparente, clFuchsia);
  EXPECT_EQ(b.Image.pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
  EXPECT_EQ(b.Image.pixel(1, 1) & 0xFFFFFF, 0x008000u);
}

TEST(Ressources, WrappedPixelsAreTheImagesOwn) {
  ApplicationTest();
  QImage i = Uni(3, 2, QColor(1, 2, 3));
  const QImage partage = i;
  desktop::rules::TBitmap32 b = EnvelopperImage(i);
  b.FixerPixel(2, 1, 0xFFAABBCC);
  EXPECT_EQ(i.pixel(2, 1), 0xFFAABBCCu);
  EXPECT_EQ(partage.pixel(2, 1), qRgb(1, 2, 3));  // detached before writing
}

}  // namespace desktop::widgets::ressources_test
