#include "desktop/widgets/KxbsColorCtrls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTimer>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets::kxbs_color_ctrls_test {

class KxbsColorCtrls : public ::testing::Test {
 protected:
  void SetUp() override { tests::ApplicationTest(); }

  static void Souris(QWidget& w, QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::MouseButtons boutons) {
    QMouseEvent e(t, QPointF(p), w.mapToGlobal(QPointF(p)), b, boutons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
  }
  static void Clic(QWidget& w, QPoint p) {
    Souris(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Souris(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  // Runs AAction inside Execute's modal loop.
  static void PendantExecute(TKxbsSkinColorDialog& ADialogue, std::function<void(TKxbsFenetreCouleur&)> AAction) {
    QTimer::singleShot(0, [&ADialogue, AAction] {
      ASSERT_NE(ADialogue.Fenetre(), nullptr);
      AAction(*ADialogue.Fenetre());
    });
  }
};

TEST_F(KxbsColorCtrls, CancellingChangesNeitherTheColourNorTheCustomColours) {
  TKxbsSkinColorDialog d;
  d.SetColor(0x336699);
  PendantExecute(d, [](TKxbsFenetreCouleur& f) {
    EXPECT_EQ(f.FREdit->value(), 0x99);
    EXPECT_EQ(f.FGEdit->value(), 0x66);
    EXPECT_EQ(f.FBEdit->value(), 0x33);
    f.FREdit->setValue(10);
    f.FAddCustomColorButton->ButtonClick();
    EXPECT_EQ(f.FCustomColorGrid->Count(), 1);
    f.FCancelButton->ButtonClick();
  });
  EXPECT_FALSE(d.Execute(nullptr));
  EXPECT_EQ(d.Fenetre(), nullptr);
  EXPECT_EQ(d.Color(), 0x336699);
  EXPECT_EQ(d.CustomColorValuesCount(), 0);
  EXPECT_EQ(d.CustomColorValues()[0], clWhite);
}

TEST_F(KxbsColorCtrls, TypedHueSaturationAndLuminanceGiveTheColourThatValidatingKeeps) {
  TKxbsSkinColorDialog d;
  PendantExecute(d, [](TKxbsFenetreCouleur& f) {
    EXPECT_EQ(f.ClientWidth(), 378);
    EXPECT_EQ(f.ClientHeight(), f.FOkButton->geometry().bottom() + 1 + 5);
    f.FHEdit->setValue(0);
    f.FSEdit->setValue(100);
    f.FLEdit->setValue(50);
    EXPECT_EQ(f.FREdit->value(), 255);
    EXPECT_EQ(f.FGEdit->value(), 0);
    EXPECT_EQ(f.FBEdit->value(), 0);
    EXPECT_EQ(f.FColorViewer->ColorValue(), 0x0000FF);
    EXPECT_TRUE(f.FPalettePSP->MarqueursVisibles());
    EXPECT_EQ(f.FPalettePSP->MarqueurAnneau().X, 97);
    EXPECT_EQ(f.FPalettePSP->MarqueurAnneau().Y, 10);
    EXPECT_EQ(f.FPalettePSP->MarqueurCarre().X, 150);
    EXPECT_EQ(f.FPalettePSP->MarqueurCarre().Y, 97);
    f.AjouterCouleurPerso();
    f.FOkButton->ButtonClick();
  });
  EXPECT_TRUE(d.Execute(nullptr));
  EXPECT_EQ(d.Color(), 0x0000FF);
  EXPECT_EQ(d.CustomColorValuesCount(), 1);
  EXPECT_EQ(d.CustomColorValues()[0], 0x0000FF);
  // The next window starts from what was kept.
  PendantExecute(d, [](TKxbsFenetreCouleur& f) {
    EXPECT_EQ(f.FCustomColorGrid->Count(), 1);
    EXPECT_EQ(f.FREdit->value(), 255);
    f.FCancelButton->ButtonClick();
  });
  EXPECT_FALSE(d.Execute(nullptr));
}

TEST_F(KxbsColorCtrls, TheRingGivesItsHueAndTheGridsTheirColour) {
  TKxbsSkinColorDialog d;
  TKxbsFenetreCouleur f(d, nullptr);
  Clic(*f.FPalettePSP, QPoint(97, 1));
  EXPECT_EQ(f.FPSPColor.HByte, 255);
  Clic(*f.FPalettePSP, QPoint(193, 97));
  EXPECT_EQ(f.FPSPColor.HByte, 191);
  EXPECT_EQ(f.FClickImg, desktop::rules::TClickZonePSP::czpspPnone);
  // A base colour goes into every field and the wheel.
  const int i = 3;
  Clic(*f.FColorGrid, f.FColorGrid->RectCellule(i).center());
  const core::Integer c = TKxbsColorGrid::CouleursDeBase()[i];
  EXPECT_EQ(f.FColorViewer->ColorValue(), c);
  EXPECT_EQ(f.FREdit->value(), c & 0xFF);
  EXPECT_EQ(f.FPSPColor.Couleur(), c);
  EXPECT_EQ(f.FHEdit->value(), 180);
}

TEST_F(KxbsColorCtrls, DraggingOutOfTheSquareKeepsTheMarkerOnItsEdgeAndAMissedPressDoesNothing) {
  TKxbsSkinColorDialog d;
  TKxbsFenetreCouleur f(d, nullptr);
  Souris(*f.FPalettePSP, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(f.FClickImg, desktop::rules::TClickZonePSP::czpspPCar);
  Souris(*f.FPalettePSP, QEvent::MouseMove, QPoint(300, 60), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(f.FPSPColor.SByte, 255);
  EXPECT_EQ(f.FPalettePSP->MarqueurCarre().X, 150);
  EXPECT_EQ(f.FPalettePSP->MarqueurCarre().Y, 60);
  EXPECT_TRUE(f.FPalettePSP->MarqueursVisibles());
  Souris(*f.FPalettePSP, QEvent::MouseButtonRelease, QPoint(300, 60), Qt::LeftButton, Qt::NoButton);
  const desktop::rules::TPSPColor avant = f.FPSPColor;
  const int r = f.FREdit->value(), g = f.FGEdit->value(), b = f.FBEdit->value();
  Souris(*f.FPalettePSP, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(f.FClickImg, desktop::rules::TClickZonePSP::czpspPnone);
  Souris(*f.FPalettePSP, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton, Qt::LeftButton);
  Souris(*f.FPalettePSP, QEvent::MouseMove, QPoint(97, 1), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(f.FPSPColor.HByte, avant.HByte);
  EXPECT_EQ(f.FPSPColor.SByte, avant.SByte);
  EXPECT_EQ(f.FPSPColor.LByte, avant.LByte);
  EXPECT_EQ(f.FREdit->value(), r);
  EXPECT_EQ(f.FGEdit->value(), g);
  EXPECT_EQ(f.FBEdit->value(), b);
}

TEST_F(KxbsColorCtrls, TheCustomGridFillsItsCellsInTurn) {
  TKxbsCustomColorGrid g(nullptr);
  g.resize(165, 40);
  for (int i = 0; i < 13; ++i) g.AddColor(i + 1);
  EXPECT_EQ(g.Count(), 12);
  EXPECT_EQ(g.CustomColors()[0], 13);  // the thirteenth went back to the first cell
  EXPECT_EQ(g.CustomColors()[11], 12);
  EXPECT_EQ(g.ColorValue(), 13);
  EXPECT_EQ(g.ItemIndex(), 0);
}

}  // namespace desktop::widgets::kxbs_color_ctrls_test
