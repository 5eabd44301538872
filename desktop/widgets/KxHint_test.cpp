#include "desktop/widgets/KxHint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QThread>
#include <thread>

#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::kx_hint_test {

using tests::ApplicationTest;

// A hint shown, then one event sent to another widget: whether it hid it.
bool CacheePar(bool ASensibleClavier, QEvent& AEvenement) {
  QWidget cible;
  TKxHintProprietes props;
  props.SensibleClavier = ASensibleClavier;
  TKxHint hint;
  hint.ActivateHintData(QRect(10, 10, 60, 20), QStringLiteral("Aide"), std::make_unique<TKxHintData>(&props, &cible));
  EXPECT_TRUE(hint.isVisible());
  QApplication::sendEvent(&cible, &AEvenement);
  return !hint.isVisible();
}

TEST(KxHint, KeysPressesAndWheelHideAHintButMovesDoNot) {
  ApplicationTest();
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
  QKeyEvent relache(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
  QMouseEvent clic(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent mouvement(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
  QEvent desactivation(QEvent::ApplicationDeactivate);
  EXPECT_TRUE(CacheePar(true, appui));
  EXPECT_TRUE(CacheePar(true, relache));
  EXPECT_TRUE(CacheePar(true, clic));
  EXPECT_FALSE(CacheePar(true, mouvement));
  // Insensitive to the keyboard: a key release no longer hides it, the rest
  // of the list still does.
  EXPECT_FALSE(CacheePar(false, relache));
  EXPECT_TRUE(CacheePar(false, appui));
  EXPECT_TRUE(CacheePar(false, clic));
  EXPECT_TRUE(CacheePar(false, desactivation));
  EXPECT_FALSE(CacheePar(false, mouvement));
}

TEST(KxHint, OffTheMainThreadAHintIsNeverToBeHidden) {
  ApplicationTest();
  TKxHint hint;
  EXPECT_TRUE(hint.ShouldHideHint());
  bool ailleurs = true;
  std::thread t([&] { ailleurs = hint.ShouldHideHint(); });
  t.join();
  EXPECT_FALSE(ailleurs);
}

// Notes whether the tooltip animation was on when the window showed.
class THintObserve : public TKxHintSansAnimation {
 public:
  bool AnimationAuShow = true;

 protected:
  void showEvent(QShowEvent*) override { AnimationAuShow = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip); }
};

TEST(KxHint, WithoutAnimationTheTooltipEffectIsSwitchedOffForTheShowAndBack) {
  ApplicationTest();
  const bool general = QApplication::isEffectEnabled(Qt::UI_General);
  QApplication::setEffectEnabled(Qt::UI_General, true);
  const bool animation = QApplication::isEffectEnabled(Qt::UI_AnimateTooltip);
  QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, true);
  ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateTooltip));
  THintObserve hint;
  hint.ActivateHint(QRect(0, 0, 40, 20), QStringLiteral("x"));
  EXPECT_TRUE(hint.isVisible());
  EXPECT_FALSE(hint.AnimationAuShow);
  EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateTooltip));
  QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, animation);
  QApplication::setEffectEnabled(Qt::UI_General, general);
}

TEST(KxHint, ABalloonAtTheBottomRightIsMovedInsideAndPointsFromThatCorner) {
  ApplicationTest();
  const QRect ecran = ZoneTravailMoniteur(QPoint(0, 0));
  QWidget fenetre(nullptr, Qt::FramelessWindowHint);
  fenetre.setGeometry(ecran.right() - 99, ecran.bottom() - 29, 100, 30);
  fenetre.show();
  TKxHintBulle bulle;
  const QRect taille = bulle.CalcHintRect(250, QStringLiteral("Une aide assez longue pour une bulle"));
  EXPECT_LE(taille.width(), 200 + 6 + 2 * 8 + 10);
  EXPECT_EQ(bulle.RayonCourbure(), 8);
  TKxHintProprietes props;
  const QPoint curseur = fenetre.mapToGlobal(QPoint(90, 25));
  bulle.ActivateHintData(taille.translated(curseur), QStringLiteral("Une aide assez longue pour une bulle"),
                         std::make_unique<TKxHintData>(&props, &fenetre));
  EXPECT_EQ(bulle.PositionPointe(), desktop::rules::TypePositionPointe::ppBottomRight);
  EXPECT_TRUE(ecran.contains(bulle.geometry())) << bulle.geometry().x() << "," << bulle.geometry().y();
  EXPECT_EQ(bulle.size(), taille.size());
  // The mask: the pointer's tip at the bottom right, nothing at the top left.
  EXPECT_TRUE(bulle.mask().contains(QPoint(bulle.width() - 2, bulle.height() - 2)));
  EXPECT_FALSE(bulle.mask().contains(QPoint(bulle.width() - 2, 1)));
  const QImage vue = bulle.grab().toImage();
  EXPECT_EQ(vue.pixel(bulle.width() / 2, 0) & 0xFFFFFF, 0u);  // the black outline
}

}  // namespace desktop::widgets::kx_hint_test
