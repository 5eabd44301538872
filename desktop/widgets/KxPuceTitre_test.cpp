#include "desktop/widgets/KxPuceTitre.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <algorithm>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets::kx_puce_titre_test {

using tests::ApplicationTest;

TEST(KxPuceTitre, WithoutSkinTheBulletIsAnEightPixelGreyDiscOnTransparency) {
  ApplicationTest();
  TKxSkinPuceTitre t;
  EXPECT_EQ(t.LargeurPuce(), 8);
  EXPECT_EQ(t.HauteurPuce(), 8);
  const QImage i = t.ImagePuce();
  ASSERT_EQ(i.size(), QSize(8, 8));
  EXPECT_EQ(i.pixel(4, 4), qRgb(0xB3, 0xB3, 0xB3));
  EXPECT_EQ(qAlpha(i.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(i.pixel(7, 7)), 0);
  EXPECT_EQ(t.Index(), -1);
}

TEST(KxPuceTitre, VerticalAutoSizeTakesTheTallerOfBulletAndTextPlusThree) {
  ApplicationTest();
  // A font lower than the 8-pixel bullet, and a font 13 pixels high or near.
  for (int px : {3, 10, 11, 12}) {
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(px);
    const int h = QFontMetrics(police).height();
    TKxSkinPuceTitre t;
    t.setFont(police);
    t.resize(200, 40);
    t.grab();
    EXPECT_EQ(t.height(), std::max(8, h) + 3) << "text " << h;
    t.grab();
    EXPECT_EQ(t.height(), std::max(8, h) + 3) << "text " << h;
    if (h == 13) {
      EXPECT_EQ(t.height(), 16);
    }
    TKxSkinPuceTitre fixe;
    fixe.setFont(police);
    fixe.SetVertAutoSize(false);
    fixe.resize(200, 40);
    fixe.grab();
    EXPECT_EQ(fixe.height(), 40);
  }
}

TEST(KxPuceTitre, TheLineRunsFromTwoPixelsAfterTheTextToTheEdgeThreeAboveTheBottom) {
  ApplicationTest();
  TKxSkinPuceTitre t;
  t.SetColor(0xFFFFFF);
  t.resize(100, 20);
  t.grab();  // sets the height
  const QImage i = t.grab().toImage();
  const int h = t.height();
  const QRgb trait = qRgb(0xB3, 0xB3, 0xB3);
  // An empty caption: the bullet area is 8 + 6 wide, the line starts 2 after it.
  EXPECT_NE(i.pixel(15, h - 4), trait);
  EXPECT_EQ(i.pixel(16, h - 4), trait);
  EXPECT_EQ(i.pixel(99, h - 4), trait);
  for (int y : {h - 5, h - 3, h - 2, h - 1}) EXPECT_EQ(i.pixel(50, y), qRgb(255, 255, 255)) << y;

  t.SetCaption(QStringLiteral("Serveurs"));
  const int w = QFontMetrics(t.font()).horizontalAdvance(QStringLiteral("Serveurs"));
  const QImage j = t.grab().toImage();
  EXPECT_NE(j.pixel(14 + w + 1, h - 4), trait);
  EXPECT_EQ(j.pixel(14 + w + 2, h - 4), trait);
  t.SetLargeurTrait(3);
  const QImage k = t.grab().toImage();
  for (int y : {h - 6, h - 5, h - 4}) EXPECT_EQ(k.pixel(90, y), trait) << y;
  EXPECT_NE(k.pixel(90, h - 7), trait);
}

TEST(KxPuceTitre, APictureGivesTheBulletAndTheSkinGivesTheColours) {
  ApplicationTest();
  TKxPuceTitre t;
  QImage carre(5, 7, QImage::Format_ARGB32);
  carre.fill(qRgb(200, 0, 0));
  t.SetPicture(carre);
  EXPECT_EQ(t.LargeurPuce(), 5);
  EXPECT_EQ(t.HauteurPuce(), 7);
  t.SetColor(0xFFFFFF);
  t.resize(80, 20);
  t.grab();
  const QImage i = t.grab().toImage();
  const int y0 = t.height() - QFontMetrics(t.font()).height() / 2;
  EXPECT_EQ(i.pixel(2, y0), qRgb(200, 0, 0));

  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TKxSkinPuceTitre s;
  s.SetKxSkinData(&skin);
  EXPECT_EQ(s.Color(), core::kJeuxCouleursOlive.CouleurLight);
  EXPECT_EQ(s.CouleurTrait(), core::kJeuxCouleursOlive.CouleurMoyen1);
  EXPECT_EQ(s.Index(), -1);  // an empty skin has no "puce" entry
}

}  // namespace desktop::widgets::kx_puce_titre_test
