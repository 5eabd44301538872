#include "desktop/widgets/ZkTPanel.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <QVBoxLayout>

#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets::zkt_panel_test {

using tests::ApplicationTest;

QRgb Pixel(QWidget& w, int x, int y) { return w.grab().toImage().pixel(x, y) & 0xFFFFFF; }
QRgb Rgb(core::Integer c) { return VersQColor(c).rgb() & 0xFFFFFF; }

TEST(ZkTPanel, TheBorderThicknessCountsBevelsBorderAndWindowBorderAndAlignsTheChildren) {
  ApplicationTest();
  TZkTPanel panneau;
  EXPECT_EQ(panneau.size(), QSize(185, 41));
  EXPECT_EQ(panneau.LargeurBord(), 1);  // the raised outer bevel alone
  panneau.SetBevelOuter(TBevelCut::bvRaised);
  panneau.SetBevelInner(TBevelCut::bvLowered);
  panneau.SetBevelWidth(2);
  panneau.SetBorderWidth(3);
  EXPECT_EQ(panneau.LargeurBord(), 7);
  auto* disposition = new QVBoxLayout(&panneau);
  disposition->setSpacing(0);
  disposition->setContentsMargins(0, 0, 0, 0);  // the panel gives the margins
  auto* enfant = new QWidget;
  disposition->addWidget(enfant);
  panneau.resize(100, 60);
  disposition->activate();
  EXPECT_EQ(enfant->geometry(), QRect(7, 7, 86, 46));
  panneau.SetBorderStyle(TBorderStyle::bsSingle);
  EXPECT_EQ(panneau.LargeurBord(), 8);
}

TEST(ZkTPanel, ItPaintsItsBevelsBorderAndColourFromTheOutside) {
  ApplicationTest();
  TZkTPanel panneau;
  panneau.resize(40, 30);
  panneau.SetBevelOuter(TBevelCut::bvLowered);
  panneau.SetBevelInner(TBevelCut::bvRaised);
  panneau.SetBevelWidth(1);
  panneau.SetBorderWidth(2);
  panneau.SetColor(core::kJeuxCouleursOlive.CouleurClaire);
  panneau.SetBevelOuterShadowColor(0x0000FF);
  panneau.SetBevelOuterLightColor(0x00FF00);
  panneau.SetBevelInnerLightColor(0xFF0000);
  panneau.SetBevelInnerShadowColor(0x00FFFF);
  EXPECT_EQ(Pixel(panneau, 0, 10), 0xFF0000u);    // lowered: shadow at top left (red)
  EXPECT_EQ(Pixel(panneau, 39, 10), 0x00FF00u);   // light at bottom right
  EXPECT_EQ(Pixel(panneau, 1, 10), Rgb(core::kJeuxCouleursOlive.CouleurClaire));  // the border
  EXPECT_EQ(Pixel(panneau, 3, 10), 0x0000FFu);    // raised inner: light at top left (blue)
  EXPECT_EQ(Pixel(panneau, 36, 10), 0xFFFF00u);   // its shadow (yellow)
  EXPECT_EQ(Pixel(panneau, 20, 15), Rgb(core::kJeuxCouleursOlive.CouleurClaire));
}

TEST(ZkTPanel, DisabledItTakesItsDisabledColourUnlessNone) {
  ApplicationTest();
  TZkTPanel panneau;
  panneau.resize(40, 30);
  panneau.SetColor(0x336699);
  auto* enfant = new QWidget(&panneau);
  panneau.SetDisabledColor(0x00FFFF);
  panneau.setEnabled(false);
  EXPECT_EQ(Pixel(panneau, 20, 15), 0xFFFF00u);
  EXPECT_TRUE(enfant->testAttribute(Qt::WA_ForceDisabled));
  panneau.SetDisabledColor(clNone);
  EXPECT_EQ(Pixel(panneau, 20, 15), 0x996633u);
  panneau.setEnabled(true);
  EXPECT_TRUE(enfant->isEnabled());
}

TEST(ZkTPanel, TheAmpersandIsAMnemonicUnlessShownAsItIs) {
  ApplicationTest();
  TZkTPanel panneau;
  panneau.resize(80, 24);
  panneau.SetCaption(QStringLiteral("A&&B"));
  const QImage double_ = panneau.grab().toImage();
  panneau.SetCaption(QStringLiteral("A&B"));
  panneau.SetAvecEtCommercial(true);
  EXPECT_EQ(tests::ComparerImages(panneau.grab().toImage(), double_), "");
  panneau.SetAvecEtCommercial(false);
  EXPECT_NE(tests::ComparerImages(panneau.grab().toImage(), double_), "");
}

TEST(ZkTPanel, ResizesNotifyOnlyAfterLoadingAndParametersGoDownToChildPanels) {
  ApplicationTest();
  TZkTPanel panneau;
  std::vector<std::string> vus;
  panneau.OnPreResize = [&](QWidget*) { vus.push_back("pre"); };
  panneau.OnPostResize = [&](QWidget*) { vus.push_back("post"); };
  panneau.SetChargement(true);
  QResizeEvent e1(QSize(50, 50), QSize(40, 40));
  QApplication::sendEvent(&panneau, &e1);
  EXPECT_TRUE(vus.empty());
  panneau.SetChargement(false);
  QApplication::sendEvent(&panneau, &e1);
  EXPECT_EQ(vus, (std::vector<std::string>{"pre", "post"}));
  auto* fils = new TZkTPanel(&panneau);
  auto* petitFils = new TZkTPanel(fils);
  new QLabel(&panneau);  // a frame of another class takes no parameter
  panneau.SetParamWidth(5);
  panneau.SetParamHeight(6);
  EXPECT_EQ(petitFils->ParamWidth(), 5);
  EXPECT_EQ(petitFils->ParamHeight(), 6);
}

TEST(GraphicPanel, TheOwnerPaintsOverThePanel) {
  ApplicationTest();
  TGraphicPanel panneau;
  panneau.resize(20, 20);
  panneau.OnPaint = [](QWidget*, QPainter& p) { p.fillRect(QRect(5, 5, 2, 2), Qt::red); };
  EXPECT_EQ(Pixel(panneau, 5, 5), 0xFF0000u);
  EXPECT_NE(Pixel(panneau, 10, 10), 0xFF0000u);
}

}  // namespace desktop::widgets::zkt_panel_test
