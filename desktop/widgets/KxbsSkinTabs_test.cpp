#include "desktop/widgets/KxbsSkinTabs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets::kxbs_skin_tabs_test {

using tests::ApplicationTest;

struct Onglets {
  TKxbsSkinPageControl pc;
  TKxbsSkinTabSheet* pages[3];
  Onglets() {
    pc.resize(360, 200);
    const char* noms[] = {"Général", "Réseau", "Sécurité"};
    for (int i = 0; i < 3; ++i) {
      pages[i] = new TKxbsSkinTabSheet;
      pc.addTab(pages[i], QString::fromUtf8(noms[i]));
    }
    // Laid out as shown.
    pc.show();
  }
  void Survoler(int i) {
    TKxbsTabBar* b = pc.BarreOnglets();
    const QPointF p = b->tabRect(i).center();
    QMouseEvent e(QEvent::MouseMove, p, b->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &e);
  }
  QImage Vue() { return pc.BarreOnglets()->grab().toImage(); }
  // A pixel inside tab i's shape, clear of its text.
  QColor Fond(const QImage& v, int i) {
    const QRect r = pc.BarreOnglets()->tabRect(i);
    return v.pixelColor(r.left() + 1, r.top() + 1);
  }
};

// A skin with a "tab" entry whose font is AHauteur high.
void SkinOnglets(TKxbsSkinData& skin, int AHauteur) {
  TSkinCharge charge;
  QImage i(20, 20, QImage::Format_RGB32);
  i.fill(Qt::gray);
  desktop::rules::TEntreeSkin e;
  e.Nom = u"tab";
  e.Image = 0;
  e.Normal = {0, 0, 20, 20};
  e.Polices.push_back({u"Arial", AHauteur, false, false, 0x000080});
  charge.Images.push_back(i);
  charge.Fichier.Images.push_back({u"tab", "tab.png", ""});
  charge.Fichier.Entrees.push_back(e);
  skin.Charger(charge);
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
}

TEST(KxbsSkinTabs, WithoutSkinTabsAreButtonFaceTheHoveredAndUnfocusedSelectedD2BDB6) {
  ApplicationTest();
  Onglets o;
  o.Survoler(1);
  ASSERT_EQ(o.pc.BarreOnglets()->OngletSouris(), 1);
  const QImage v = o.Vue();
  EXPECT_EQ(o.Fond(v, 2), VersQColor(clBtnFace));
  EXPECT_EQ(o.Fond(v, 1), QColor(0xB6, 0xBD, 0xD2));
  EXPECT_EQ(o.Fond(v, 0), QColor(0xB6, 0xBD, 0xD2));
  // The top-right corner is rounded: the strip's colour shows there.
  const QRect r = o.pc.BarreOnglets()->tabRect(2);
  EXPECT_EQ(v.pixelColor(r.right(), r.top()), VersQColor(o.pc.FondOnglets()));
}

TEST(KxbsSkinTabs, TheFocusedSelectedTabIsB59385WithADottedBlackOutline) {
  ApplicationTest();
  Onglets o;
  o.pc.show();
  QApplication::setActiveWindow(&o.pc);
  o.pc.BarreOnglets()->setFocus();
  ASSERT_TRUE(o.pc.BarreOnglets()->hasFocus());
  const QImage v = o.Vue();
  const QRect r = o.pc.BarreOnglets()->tabRect(0);
  EXPECT_EQ(o.Fond(v, 0), QColor(0x85, 0x93, 0xB5));
  // The outline runs along (2, 2) to (W - 7, H - 2), one pixel in two.
  int noirs = 0, pas = 0;
  for (int x = r.left() + 2; x < r.left() + r.width() - 7; ++x, ++pas) noirs += v.pixelColor(x, r.top() + 2) == Qt::black;
  EXPECT_NEAR(noirs, pas / 2, 1);
  EXPECT_EQ(v.pixelColor(r.left() + 2, r.top() + 10) == Qt::black ||
                v.pixelColor(r.left() + 2, r.top() + 11) == Qt::black,
            true);
  o.pc.hide();
}

TEST(KxbsSkinTabs, ADisabledPagesTabTextIsRegularInTheDisabledColoursEvenUnderTheMouse) {
  ApplicationTest();
  Onglets o;
  TKxbsSkinData skin;
  SkinOnglets(skin, 11);
  o.pc.SetKxSkinData(&skin);
  o.pages[1]->setEnabled(false);
  o.pages[0]->setEnabled(false);
  core::Integer c = 0;
  bool gras = true;
  o.pc.CouleurTexte(1, true, false, c, gras);
  EXPECT_EQ(c, o.pc.ColorFontDisabledNonSel());
  EXPECT_FALSE(gras);
  o.pc.CouleurTexte(0, true, true, c, gras);
  EXPECT_EQ(c, o.pc.ColorFontDisabledSel());
  EXPECT_FALSE(gras);
  EXPECT_EQ(o.pc.ColorFontDisabledNonSel(), core::kJeuxCouleursOlive.CouleurFoncee);
  EXPECT_EQ(o.pc.ColorFontDisabledSel(), core::kJeuxCouleursOlive.CouleurMoyen1);
  // An enabled page under the mouse: the skin's mouse-over colour, bold.
  o.pc.CouleurTexte(2, true, false, c, gras);
  EXPECT_EQ(c, 0x000080);
  EXPECT_TRUE(gras);
  // Drawn: the disabled tab's text pixels are in its colour.
  o.Survoler(1);
  const QImage v = o.Vue();
  const QRect r = o.pc.BarreOnglets()->tabRect(1);
  // The text's darkest pixel is its colour (the edges are smoothed).
  const QColor attendue = VersQColor(o.pc.ColorFontDisabledNonSel());
  QColor sombre = Qt::white;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(v.pixel(x, y)) < qGray(sombre.rgb())) sombre = v.pixelColor(x, y);
  EXPECT_NEAR(sombre.red(), attendue.red(), 8);
  EXPECT_NEAR(sombre.green(), attendue.green(), 8);
  EXPECT_NEAR(sombre.blue(), attendue.blue(), 8);
  EXPECT_EQ(o.Fond(v, 2), VersQColor(core::kJeuxCouleursOlive.CouleurMoyen1));
}

TEST(KxbsSkinTabs, ASheetsBorderWidthOnThePageControlIsAtLeastTheFramesBorderPlusAThirdOfItsRadius) {
  ApplicationTest();
  TKxbsSkinTabSheet seule;
  EXPECT_EQ(seule.BorderWidth(), 5);
  seule.SetBorderWidth(0);
  EXPECT_EQ(seule.BorderWidth(), 0);
  Onglets o;
  TKxbsSkinTabSheet* s = o.pages[0];
  EXPECT_EQ(s->PageControl(), &o.pc);
  s->SetBorderWidth(0);
  EXPECT_EQ(s->BorderWidth(), 4);  // 2 + Round(0.3 x 7)
  EXPECT_EQ(s->contentsMargins().left(), 4);
  s->SetBorderWidth(9);
  EXPECT_EQ(s->BorderWidth(), 9);
}

TEST(KxbsSkinTabs, SelectingByProgramClearsTheHoverAndBadIndexesAreIgnored) {
  ApplicationTest();
  Onglets o;
  o.Survoler(1);
  EXPECT_EQ(o.pc.BarreOnglets()->OngletSouris(), 1);
  o.pc.SetActivePageIndex(2);
  EXPECT_EQ(o.pc.currentIndex(), 2);
  EXPECT_EQ(o.pc.BarreOnglets()->OngletSouris(), -1);
  o.Survoler(0);
  EXPECT_EQ(o.pc.BarreOnglets()->OngletSouris(), 0);
  for (int mauvais : {-1, 3, 99}) {
    o.pc.SetActivePageIndex(mauvais);
    EXPECT_EQ(o.pc.currentIndex(), 2);
  }
  QImage i(50, 20, QImage::Format_RGB32);
  i.fill(Qt::white);
  QPainter p(&i);
  o.pc.DessinerOnglet(7, QRect(0, 0, 50, 20), p, false, false);
  p.end();
  EXPECT_EQ(i.pixelColor(10, 10), QColor(Qt::white));
}

TEST(KxbsSkinTabs, ASkinFontOfHeightElevenGivesSeventeenPixelTabs) {
  ApplicationTest();
  Onglets o;
  EXPECT_EQ(o.pc.HauteurOnglets(), 20);
  TKxbsSkinData skin;
  SkinOnglets(skin, 11);
  o.pc.SetKxSkinData(&skin);
  EXPECT_EQ(o.pc.HauteurOnglets(), 17);
  EXPECT_EQ(o.pc.BarreOnglets()->tabRect(0).height(), 17);
  EXPECT_EQ(o.pc.font().pixelSize(), 13);
  EXPECT_EQ(o.pc.CouleurFond(), core::kJeuxCouleursOlive.CouleurLight);
  // The display area in the light colour inside the rounded frame (the
  // page hidden, which paints itself over it).
  o.pages[0]->hide();
  const QImage v = o.pc.grab().toImage();
  EXPECT_EQ(v.pixelColor(180, 120), VersQColor(core::kJeuxCouleursOlive.CouleurLight));
}

TEST(KxbsSkinTabs, RotatedTabsOnTheSidesAreDrawnTurned) {
  ApplicationTest();
  Onglets o;
  o.pc.setTabPosition(QTabWidget::West);
  const QImage v = o.Vue();
  const QRect r = o.pc.BarreOnglets()->tabRect(2);
  ASSERT_GT(r.height(), r.width());
  EXPECT_EQ(r.width(), 20);
  // Turned left, the rounded corner is at the top-left.
  EXPECT_EQ(v.pixelColor(r.left(), r.top()), VersQColor(o.pc.FondOnglets()));
  EXPECT_EQ(v.pixelColor(r.left() + 1, r.bottom() - 1), VersQColor(clBtnFace));
}

}  // namespace desktop::widgets::kxbs_skin_tabs_test
