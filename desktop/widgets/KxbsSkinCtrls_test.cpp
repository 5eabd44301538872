#include "desktop/widgets/KxbsSkinCtrls.h"

#include <gtest/gtest.h>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets::kxbs_skin_ctrls_test {

using tests::ApplicationTest;

// One picture per entry: a 10 x 10 square of each given colour side by side
// (normal, mouse-over, pressed, disabled).
void AjouterEntree(TSkinCharge& s, const char16_t* nom, std::vector<QRgb> couleurs) {
  const int n = static_cast<int>(couleurs.size());
  QImage i(10 * n, 10, QImage::Format_RGB32);
  for (int k = 0; k < n; ++k)
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) i.setPixel(10 * k + x, y, couleurs[static_cast<size_t>(k)]);
  desktop::rules::TEntreeSkin e;
  e.Nom = nom;
  e.Image = static_cast<int32_t>(s.Images.size());
  desktop::rules::TRectSkin* rects[] = {&e.Normal, &e.Actif, &e.Enfonce, &e.Desactive};
  for (int k = 0; k < n && k < 4; ++k) *rects[k] = {10 * k, 0, 10, 10};
  s.Images.push_back(i);
  s.Fichier.Images.push_back({nom, "x.png", ""});
  s.Fichier.Entrees.push_back(e);
}

TEST(KxbsSkinCtrls, TheGaugeRecoloursItsProgressPictureFromItsDominantColour) {
  ApplicationTest();
  TSkinCharge charge;
  AjouterEntree(charge, u"gauge", {qRgb(90, 90, 90), qRgb(10, 200, 10)});
  TKxbsSkinData skin;
  skin.Charger(charge);
  TKxbsSkinGauge g;
  g.resize(100, 17);
  g.SetKxSkinData(&skin);
  g.InitialiserLimites(0, 100, 50);
  const QImage vue = g.grab().toImage();
  ASSERT_TRUE(g.Bitmap().has_value());
  EXPECT_EQ(g.CouleurDef(), core::CouleurDepuisRRGGBB(0x0AC80A));
  EXPECT_EQ(g.Bitmap()->pixel(15, 5) & 0xFFFFFF, 0x33FF33u);
  EXPECT_EQ(vue.pixel(20, 8) & 0xFFFFFF, 0x33FF33u);  // filled half
  EXPECT_EQ(vue.pixel(80, 8) & 0xFFFFFF, 0x5A5A5Au);  // the rest
  g.SetKxCouleur(core::CouleurDepuisRRGGBB(0xCC2525));
  EXPECT_EQ(g.Bitmap()->pixel(15, 5) & 0xFFFFFF, 0xCC2525u);
  EXPECT_EQ(g.Bitmap()->pixel(5, 5) & 0xFFFFFF, 0x5A5A5Au);
  // The skin's own picture is untouched.
  EXPECT_EQ(skin.ActivePictures()[0].pixel(15, 5) & 0xFFFFFF, 0x0AC80Au);
}

TEST(KxbsSkinCtrls, GaugeLimitsAreSetAtOnceAndClamped) {
  ApplicationTest();
  TKxbsSkinGauge g;
  EXPECT_EQ(g.height(), 17);
  struct Cas {
    int mini, maxi, val, attendu_max, attendu_val;
  };
  for (const Cas c : {Cas{0, 100, 40, 100, 40}, Cas{10, 5, 50, 10, 10}, Cas{0, 100, 150, 100, 100},
                      Cas{20, 30, -5, 30, 20}}) {
    g.InitialiserLimites(c.mini, c.maxi, c.val);
    EXPECT_EQ(g.minimum(), c.mini);
    EXPECT_EQ(g.maximum(), c.attendu_max) << c.mini << " " << c.maxi;
    EXPECT_EQ(g.value(), c.attendu_val) << c.val;
  }
}

TEST(KxbsSkinCtrls, ADisabledScrollBarShowsTheSkinsDisabledPicture) {
  ApplicationTest();
  TSkinCharge charge;
  AjouterEntree(charge, u"vscrollbar", {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 100, 0), qRgb(0, 0, 200)});
  charge.Fichier.Entrees[0].Mode = desktop::rules::TModeRedimensionnement::EtirerVertical;
  TKxbsSkinData skin;
  skin.Charger(charge);
  TKxbsSkinScrollBar b(Qt::Vertical);
  b.resize(16, 120);
  b.SetKxSkinData(&skin);
  ASSERT_NE(b.Entree(), nullptr);
  EXPECT_EQ(b.grab().toImage().pixel(8, 115) & 0xFFFFFF, 0xC80000u);
  b.setEnabled(false);
  EXPECT_EQ(b.grab().toImage().pixel(8, 60) & 0xFFFFFF, 0x0000C8u);
  EXPECT_EQ(b.DisabledSkinRect, (desktop::rules::TRectSkin{30, 0, 10, 10}));
  // No disabled anchors in the entry: the normal ones (none here).
  EXPECT_EQ(b.DisabledLBPoint, (desktop::rules::TPointSkin{0, 10}));
  TKxbsSkinScrollBar h(Qt::Horizontal);
  h.SetKxSkinData(&skin);
  EXPECT_EQ(h.Entree(), nullptr);  // no "hscrollbar" entry: Qt's own drawing
}

// The disabled picture stretches across (down) between the fixed ends its
// anchor points give; a picture that stretches both ways shows none.
TEST(KxbsSkinCtrls, TheDisabledAnchorsKeepTheEndsOfTheDisabledPicture) {
  ApplicationTest();
  const QRgb bout1 = qRgb(200, 0, 0), milieu = qRgb(0, 0, 200), bout2 = qRgb(0, 200, 0);
  for (const bool horizontale : {true, false}) {
    TSkinCharge charge;
    AjouterEntree(charge, horizontale ? u"hscrollbar" : u"vscrollbar", {qRgb(90, 90, 90), 0, 0, milieu});
    // The disabled square: two-pixel ends, then three.
    QImage& i = charge.Images[0];
    for (int k = 0; k < 10; ++k)
      for (int n : {0, 1, 7, 8, 9}) {
        const QRgb c = n < 2 ? bout1 : bout2;
        if (horizontale)
          i.setPixel(30 + n, k, c);
        else
          i.setPixel(30 + k, n, c);
      }
    desktop::rules::TEntreeSkin& e = charge.Fichier.Entrees[0];
    e.Mode = horizontale ? desktop::rules::TModeRedimensionnement::EtirerHorizontal
                         : desktop::rules::TModeRedimensionnement::EtirerVertical;
    e.DesactiveLT = {2, 2};
    e.DesactiveRT = {7, 2};
    e.DesactiveLB = {2, 7};
    e.DesactiveRB = {7, 7};
    TKxbsSkinData skin;
    skin.Charger(charge);
    TKxbsSkinScrollBar b(horizontale ? Qt::Horizontal : Qt::Vertical);
    b.resize(horizontale ? QSize(100, 10) : QSize(10, 100));
    b.SetKxSkinData(&skin);
    b.setEnabled(false);
    const QImage g = b.grab().toImage();
    const auto pixel = [&](int n) { return (horizontale ? g.pixel(n, 5) : g.pixel(5, n)) & 0xFFFFFF; };
    EXPECT_EQ(pixel(1), bout1 & 0xFFFFFF) << horizontale;
    EXPECT_EQ(pixel(2), milieu & 0xFFFFFF) << horizontale;
    EXPECT_EQ(pixel(96), milieu & 0xFFFFFF) << horizontale;
    EXPECT_EQ(pixel(97), bout2 & 0xFFFFFF) << horizontale;
    EXPECT_EQ(b.DisabledRTPoint, (desktop::rules::TPointSkin{7, 2}));
    EXPECT_EQ(b.DisabledLBPoint, (desktop::rules::TPointSkin{2, 7}));
    // Stretched both ways: the disabled picture is not drawn.
    charge.Fichier.Entrees[0].Mode = desktop::rules::TModeRedimensionnement::Etirer;
    TKxbsSkinData deux;
    deux.Charger(charge);
    b.SetKxSkinData(&deux);
    const QImage rien = b.grab().toImage();
    EXPECT_NE((horizontale ? rien.pixel(50, 5) : rien.pixel(5, 50)) & 0xFFFFFF, milieu & 0xFFFFFF) << horizontale;
  }
}

TEST(KxbsSkinCtrls, ThePanelEditPlacesItsEditorsInsideItsBorder) {
  ApplicationTest();
  TKxbsSkinPanelEdit p;
  p.resize(80, 17);
  EXPECT_EQ(p.height(), 17);
  EXPECT_TRUE(p.font().bold());
  EXPECT_EQ(p.ClientRectEdit(EnumTypeEdition::TE_CHAINE), QRect(QPoint(2, 2), QPoint(79, 16)));
  EXPECT_EQ(p.ClientRectEdit(EnumTypeEdition::TE_DUREE), QRect(QPoint(2, 1), QPoint(78, 16)));
  EXPECT_EQ(p.SkinIndex(), -1);
}

}  // namespace desktop::widgets::kxbs_skin_ctrls_test
