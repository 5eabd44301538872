#include "desktop/widgets/KxGroupBox.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPushButton>
#include <set>
#include <utility>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets::kx_group_box_test {

using tests::ApplicationTest;

TEST(KxGroupBox, TheBorderWidthIsAtLeastTheFrameWidthPlusAThirdOfTheRadius) {
  ApplicationTest();
  TKxCustomGroupBox g;
  EXPECT_EQ(g.BorderWidth(), 10);
  for (auto [demande, stocke] : {std::pair{1, 3}, {0, 3}, {2, 3}, {3, 3}, {4, 4}, {25, 25}}) {
    g.SetBorderWidth(demande);
    EXPECT_EQ(g.BorderWidth(), stocke) << demande;
  }
  // The band is the top margin: children start below it.
  g.SetBorderWidth(5);
  const int h = QFontMetrics(g.font()).height();
  EXPECT_EQ(g.contentsMargins(), QMargins(5, 5 + h, 5, 5));
  EXPECT_EQ(g.contentsRect().top(), 5 + h);
}

// The colours of the pixels unlike the band's where the title goes: the
// caption's rectangle, or without caption the band above the frame's line.
std::set<QRgb> CouleursTitre(TKxCustomGroupBox& g) {
  const QImage i = g.grab().toImage();
  const QRgb fond = i.pixel(g.width() - 2, 1);
  std::set<QRgb> c;
  const QFontMetrics fm(g.font());
  const int h = g.Caption().isEmpty() ? fm.height() / 2 + 3 : fm.height();
  const int l = g.Caption().isEmpty() ? g.width() : fm.horizontalAdvance(g.Caption());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < l; ++x)
      if (i.pixel(x, y) != fond) c.insert(i.pixel(x, y) & 0xFFFFFF);
  return c;
}

TEST(KxGroupBox, TheTitleIsBlackWhenEnabledGreyWhenDisabledAndAbsentWithoutCaption) {
  ApplicationTest();
  TKxCustomGroupBox g;
  g.resize(200, 80);
  g.SetColor(0xFFFFFF);
  g.SetCouleurPolice(core::CouleurDepuisRRGGBB(0xFF0000));  // a coloured font changes nothing
  g.SetCaption(QStringLiteral("Horaires"));
  QFont gras = g.font();
  gras.setStyleStrategy(QFont::NoAntialias);
  g.setFont(gras);
  EXPECT_EQ(CouleursTitre(g), (std::set<QRgb>{0x000000u}));
  g.setEnabled(false);
  EXPECT_EQ(CouleursTitre(g), (std::set<QRgb>{0xB3B3B3u}));
  g.SetCaption(QString());
  EXPECT_TRUE(CouleursTitre(g).empty());
  EXPECT_EQ(g.grab().toImage().pixel(5, 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(KxGroupBox, TheEnabledStateReachesTheChildrenOnlyWithGestionActivation) {
  ApplicationTest();
  for (bool gestion : {false, true}) {
    TKxCustomGroupBox g;
    g.SetGestionActivation(gestion);
    QWidget panneau(&g);
    QPushButton bouton(&panneau);
    g.setEnabled(false);
    // Qt greys a disabled widget's children anyway; their own state is what changes.
    EXPECT_EQ(bouton.isEnabledTo(&g), !gestion) << gestion;
    EXPECT_EQ(panneau.isEnabledTo(&g), !gestion) << gestion;
    g.setEnabled(true);
    EXPECT_TRUE(bouton.isEnabled()) << gestion;
  }
}

TEST(KxGroupBox, ATallTitleCheckBoxMakesTheBandThatTallAndTheTagIsShared) {
  ApplicationTest();
  TKxCustomCheckBoxGroupBox g;
  const int h = QFontMetrics(g.font()).height();
  EXPECT_EQ(g.HauteurBande(), std::max(h, 11));
  g.SetHauteurCadreCB(h + 6);
  EXPECT_EQ(g.HauteurBande(), h + 6);
  EXPECT_EQ(g.contentsMargins().top(), g.BorderWidth() + h + 6);
  g.SetTag(42);
  EXPECT_EQ(g.Tag(), 42);
  EXPECT_EQ(g.TagCheckBox(), 42);
  // The title is the check box's caption; the check box stands in the band.
  g.SetCaption(QStringLiteral("Envoyer"));
  EXPECT_EQ(g.CheckBox().Caption(), QStringLiteral("Envoyer"));
  EXPECT_EQ(g.CheckBox().y(), 0);
  int clics = 0;
  g.SetOnCBClick([&] { ++clics; });
  g.SetCBChecked(true);
  EXPECT_EQ(clics, 1);
  g.InitialiserChecked(false);
  EXPECT_FALSE(g.CBChecked());
  EXPECT_EQ(clics, 1);
}

TEST(KxGroupBox, SkinFontsFollowUseSkinFontExceptTheCheckBoxGroupBoxs) {
  ApplicationTest();
  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  skin.GetFont(EnumModeleFont::MF_GROUPBOX).Font.setFamily(QStringLiteral("Courier"));
  skin.GetFont(EnumModeleFont::MF_CHECKBOX).Font.setFamily(QStringLiteral("Times"));
  TKxSkinGroupBox g;
  g.KxSkinInformations().SetUseSkinFont(false);
  g.SetKxSkinData(&skin);
  EXPECT_EQ(g.font().family(), QStringLiteral("Arial"));
  EXPECT_EQ(g.Arrondi().CouleurBordure().CouleurActive(), core::kJeuxCouleursOlive.CouleurMoyen1);
  TKxSkinGroupBox avec;
  avec.SetKxSkinData(&skin);
  EXPECT_EQ(avec.font().family(), QStringLiteral("Courier"));

  TKxSkinCheckBoxGroupBox c;
  c.KxSkinInformations().SetUseSkinFont(false);
  c.SetKxSkinData(&skin);
  EXPECT_EQ(c.font().family(), QStringLiteral("Times"));
  EXPECT_EQ(c.CheckBox().font().family(), QStringLiteral("Times"));
  EXPECT_EQ(c.Color(), core::kJeuxCouleursOlive.CouleurLight);
  EXPECT_EQ(c.CouleurCocheCB(), core::kJeuxCouleursOlive.CouleurFoncee);
  EXPECT_EQ(c.CouleurClickCB(), core::kJeuxCouleursOlive.CouleurMoyen1);
}

TEST(KxGroupBox, ASkinnedPanelResizedWhileItsFormIsBuiltFiresNoResizeEvents) {
  ApplicationTest();
  TKxSkinPanel p;
  p.show();
  int avant = 0, apres = 0;
  p.OnPreResize = [&](QWidget*) { ++avant; };
  p.OnPostResize = [&](QWidget*) { ++apres; };
  p.SetEnChargement(true);
  p.resize(120, 40);
  p.grab();
  EXPECT_EQ(avant + apres, 0);
  p.SetEnChargement(false);
  p.resize(140, 40);
  p.grab();
  EXPECT_EQ(avant, 1);
  EXPECT_EQ(apres, 1);
  p.BevelOuter = TBevelCut::bvRaised;
  p.BevelInner = TBevelCut::bvLowered;
  p.BevelWidth = 2;
  p.BorderWidth = 3;
  p.BorderStyleSingle = true;
  EXPECT_EQ(p.LargeurBord(), 8);

  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TKxbsSkinData* recu = nullptr;
  p.OnPostInitSkinData = [&](TKxbsSkinData* s) { recu = s; };
  p.SetKxSkinData(&skin);
  EXPECT_EQ(p.Color(), core::kJeuxCouleursOlive.CouleurLight);
  EXPECT_EQ(recu, &skin);

  TKxSkinPanelArrondi a;
  a.SetKxSkinData(&skin);
  EXPECT_EQ(a.Color(), core::kJeuxCouleursOlive.CouleurLight);
  EXPECT_EQ(a.Arrondi().CouleurBordure().CouleurInactive(), core::kJeuxCouleursOlive.CouleurFoncee);
}

}  // namespace desktop::widgets::kx_group_box_test
