#include "desktop/widgets/KxFlatBoutonImage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QToolButton>

#include <QMouseEvent>

#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::kx_flat_bouton_image_test {

using tests::ApplicationTest;

// Six 10 by 12 frames, frame n filled with grey 40 * n + 10.
QImage Bande() {
  QImage i(60, 12, QImage::Format_RGB32);
  for (int n = 0; n < 6; ++n)
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 10; ++x) i.setPixel(n * 10 + x, y, qRgb(40 * n + 10, 40 * n + 10, 40 * n + 10));
  return i;
}

int FrameAffichee(TKxFlatBoutonImage& b) {
  const QImage g = b.grab().toImage();
  return (qRed(g.pixel(g.width() / 2, g.height() / 2)) - 10) / 40;
}

struct Groupe {
  QWidget parent;
  TKxFlatBoutonImage a{&parent}, b{&parent}, autre{&parent};
  // Siblings of other classes are no part of any group.
  QLabel etiquette{&parent};
  QToolButton bouton{&parent};
  Groupe() {
    const QImage i = Bande();
    for (auto* x : {&a, &b, &autre}) x->SetGraphic(&i);
    a.SetGroupIndex(1);
    b.SetGroupIndex(1);
    autre.SetGroupIndex(2);
  }
};

TEST(KxFlatBoutonImage, TheGlyphGivesTheSizeAndEachStateItsFrame) {
  ApplicationTest();
  TKxFlatBoutonImage b;
  EXPECT_EQ(b.size(), QSize(20, 20));
  const QImage i = Bande();
  b.SetGraphic(&i);
  EXPECT_EQ(b.size(), QSize(10, 12));
  EXPECT_EQ(FrameAffichee(b), 0);
  b.SetMouseOn(true);
  EXPECT_EQ(FrameAffichee(b), 4);
  b.SetGroupIndex(3);
  b.SetDown(true);
  EXPECT_EQ(FrameAffichee(b), 5);
  b.SetMouseOn(false);
  EXPECT_EQ(FrameAffichee(b), 3);
  b.setEnabled(false);
  EXPECT_EQ(FrameAffichee(b), 1);
  b.SetGraphic(nullptr);
  EXPECT_EQ(b.Bitmap(), nullptr);
  EXPECT_EQ(b.BitmapActif(), nullptr);
}

TEST(KxFlatBoutonImage, AMissingGlyphGivesWidthZero) {
  ApplicationTest();
  TKxFlatBoutonImage b;
  b.AffecterGlyphDepuisRessourceBmp("PasDeTelleImage");
  EXPECT_EQ(b.width(), 0);
  EXPECT_EQ(b.height(), 2);
}

TEST(KxFlatBoutonImage, AGroupedButtonStaysDownUnlessAllUpAndPressingAnotherReleasesIt) {
  ApplicationTest();
  Groupe g;
  int clics = 0;
  g.a.OnClick = [&](QWidget* s) {
    EXPECT_EQ(s, &g.a);
    ++clics;
  };
  g.a.Click();
  EXPECT_TRUE(g.a.Down());
  g.a.Click();
  EXPECT_TRUE(g.a.Down());  // AllowAllUp false
  EXPECT_EQ(clics, 2);
  g.autre.Click();
  EXPECT_TRUE(g.a.Down());  // another group
  g.b.Click();
  EXPECT_TRUE(g.b.Down());
  EXPECT_FALSE(g.a.Down());
  g.b.SetAllowAllUp(true);
  EXPECT_TRUE(g.a.AllowAllUp());  // the group shares it
  g.b.Click();
  EXPECT_FALSE(g.b.Down());
  // Without group a click leaves it up; SetDown on it does nothing.
  TKxFlatBoutonImage seul;
  seul.SetDown(true);
  EXPECT_FALSE(seul.Down());
  seul.Click();
  EXPECT_FALSE(seul.Down());
}

TEST(KxFlatBoutonImage, SettingDownReleasesTheOthersOfTheGroup) {
  ApplicationTest();
  Groupe g;
  g.a.SetDown(true);
  g.b.SetDown(true);
  EXPECT_FALSE(g.a.Down());
  EXPECT_TRUE(g.b.Down());
  g.b.SetDown(false);
  EXPECT_FALSE(g.b.Down());
}

TEST(KxFlatBoutonImage, InImageModeAClickCallsNothingAndThePressShowsNoState) {
  ApplicationTest();
  QWidget parent;
  TKxFlatBoutonImage b(&parent);
  const QImage i = Bande();
  b.SetGraphic(&i);
  b.SetGroupIndex(1);
  b.SetModeImage(true);
  int clics = 0, appuis = 0;
  b.OnClick = [&](QWidget*) { ++clics; };
  b.OnMouseDown = [&](QWidget*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++appuis; };
  QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&b, &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&b, &relache);
  EXPECT_EQ(clics, 0);
  EXPECT_EQ(appuis, 0);
  EXPECT_FALSE(b.Down());
  // Out of image mode the same press and release click it.
  b.SetModeImage(false);
  QApplication::sendEvent(&b, &appui);
  EXPECT_EQ(FrameAffichee(b), 2);
  QApplication::sendEvent(&b, &relache);
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(appuis, 1);
  EXPECT_TRUE(b.Down());
}

TEST(KxFlatBoutonImage, TheCaptionIsDrawnOnTheFrameAndTheTransparentColourShowsThrough) {
  ApplicationTest();
  QImage i = Bande();
  for (int y = 0; y < 3; ++y) i.setPixel(0, y, qRgb(255, 0, 255));
  QWidget fond;
  fond.resize(30, 30);
  QPalette pal = fond.palette();
  pal.setColor(QPalette::Window, QColor(0, 200, 0));
  fond.setPalette(pal);
  fond.setAutoFillBackground(true);
  TKxFlatBoutonImage b(&fond);
  b.SetGraphic(&i);
  const QImage vue = fond.grab(QRect(0, 0, 10, 12)).toImage();
  EXPECT_EQ(vue.pixel(0, 0) & 0xFFFFFF, 0x00C800u);
  EXPECT_EQ(vue.pixel(5, 5) & 0xFFFFFF, 0x0A0A0Au);
  const QImage sans = b.BitmapActif()->Image;
  b.SetCaption(QStringLiteral("W"));
  EXPECT_NE(tests::ComparerImages(b.BitmapActif()->Image, sans), "");
}

}  // namespace desktop::widgets::kx_flat_bouton_image_test
