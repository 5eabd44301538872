#include "desktop/widgets/KxCheckBox.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMouseEvent>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets::kx_check_box_test {

using tests::ApplicationTest;
using E = TCheckBoxState;

void Cliquer(QWidget& w) {
  const QPointF p(3, 3);
  QMouseEvent appui(QEvent::MouseButtonPress, p, w.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent relache(QEvent::MouseButtonRelease, p, w.mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &appui);
  QApplication::sendEvent(&w, &relache);
}

void Espace(QWidget& w) {
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(&w, &appui);
  QApplication::sendEvent(&w, &relache);
}

TEST(KxCheckBox, SettersFireOnChangeOnlyAndTheSilentOnesNever) {
  ApplicationTest();
  TKxCustomCheckBox c;
  int clics = 0;
  c.OnClick = [&] { ++clics; };
  c.SetChecked(false);
  EXPECT_EQ(clics, 0);
  c.SetChecked(true);
  EXPECT_EQ(clics, 1);
  c.SetChecked(true);
  EXPECT_EQ(clics, 1);
  c.SetState(E::cbChecked);  // unchanged, and still fires
  EXPECT_EQ(clics, 2);
  c.SetState(E::cbGrayed);
  EXPECT_EQ(clics, 3);
  EXPECT_FALSE(c.Checked());
  c.InitialiserChecked(true);
  EXPECT_EQ(c.State(), E::cbChecked);
  EXPECT_TRUE(c.Checked());
  c.InitialiserEtat(E::cbUnchecked);
  EXPECT_EQ(clics, 3);
  // Being loaded, a change fires nothing.
  c.SetEnChargement(true);
  c.SetChecked(true);
  EXPECT_EQ(clics, 3);
}

TEST(KxCheckBox, ClicksCycleThroughGrayedWhenAllowedAndDisabledBoxesIgnoreThem) {
  ApplicationTest();
  TKxCustomCheckBox c;
  c.SetAllowGrayed(true);
  int clics = 0;
  c.OnClick = [&] { ++clics; };
  std::vector<E> suite;
  for (int i = 0; i < 3; ++i) {
    Cliquer(c);
    suite.push_back(c.State());
  }
  EXPECT_EQ(suite, (std::vector<E>{E::cbGrayed, E::cbChecked, E::cbUnchecked}));
  EXPECT_EQ(clics, 3);
  c.setEnabled(false);
  c.Click();
  EXPECT_EQ(c.State(), E::cbUnchecked);
}

TEST(KxCheckBox, RadioButtonsUncheckTheirOwnGroupOnlyAndACheckedOneStaysSilent) {
  ApplicationTest();
  QWidget panel, autre;
  TKxCustomRadioButton a(&panel), b(&panel), c(&panel), ailleurs(&autre);
  c.SetGroupeIndex(2);
  int clics_a = 0;
  a.OnClick = [&] { ++clics_a; };
  for (auto* r : {&b, &c, &ailleurs}) r->SetChecked(true);
  Cliquer(a);
  EXPECT_TRUE(a.Checked());
  EXPECT_FALSE(b.Checked());
  EXPECT_TRUE(c.Checked());
  EXPECT_TRUE(ailleurs.Checked());
  EXPECT_EQ(clics_a, 1);
  // Only the checked button of a group is reached by Tab.
  EXPECT_TRUE(a.focusPolicy() & Qt::TabFocus);
  EXPECT_FALSE(b.focusPolicy() & Qt::TabFocus);
  Cliquer(a);
  EXPECT_TRUE(a.Checked());
  EXPECT_EQ(clics_a, 1);
  // Unchecking never fires.
  int clics_b = 0;
  b.OnClick = [&] { ++clics_b; };
  b.SetChecked(true);
  a.SetChecked(true);
  EXPECT_EQ(clics_b, 1);
  EXPECT_EQ(clics_a, 2);
}

TEST(KxCheckBox, SpaceTogglesAFocusedCheckBoxButNotARadioButton) {
  ApplicationTest();
  QWidget fenetre;
  TKxCustomCheckBox c(&fenetre);
  TKxCustomRadioButton r(&fenetre);
  r.move(0, 30);
  fenetre.show();
  QApplication::setActiveWindow(&fenetre);
  c.setFocus();
  ASSERT_TRUE(c.hasFocus());
  Espace(c);
  EXPECT_TRUE(c.Checked());
  r.setFocus();
  ASSERT_TRUE(r.hasFocus());
  Espace(r);
  EXPECT_FALSE(r.Checked());
  // Without the focus Space does nothing either.
  Espace(c);
  EXPECT_TRUE(c.Checked());
}

TEST(KxCheckBox, BoxAndMarkSizesAndTheAutomaticWidth) {
  ApplicationTest();
  TKxCustomCheckBox c;
  c.SetLargeurCadre(3);
  EXPECT_EQ(c.LargeurCadre(), 5);
  EXPECT_EQ(c.LargeurCoche(), 3);
  c.SetLargeurCoche(20);
  EXPECT_EQ(c.LargeurCadre(), 22);

  TKxCustomCheckBox vide;
  EXPECT_EQ(vide.width(), 93);  // constructed: no resizing yet
  vide.SetCaption(QString());
  EXPECT_EQ(vide.width(), 13);
  TKxCustomCheckBox texte;
  texte.SetCaption(QStringLiteral("Absences"));
  const QFontMetrics fm(texte.font());
  EXPECT_EQ(texte.width(), fm.horizontalAdvance(QStringLiteral("Absences")) + 11 + 14);
  EXPECT_EQ(texte.height(), std::max(11, fm.height() + 2) + 4);
  texte.SetAutoSize(false);
  texte.SetCaption(QStringLiteral("Absences et retards"));
  EXPECT_EQ(texte.width(), fm.horizontalAdvance(QStringLiteral("Absences")) + 25);
}

TEST(KxCheckBox, TheMarkIsPaintedInTheSetsDarkGreyOrInTheInactiveColourWhenDisabled) {
  ApplicationTest();
  struct Cas {
    bool actif;
    QRgb attendu;
  };
  for (const Cas cas : {Cas{true, qRgb(0x73, 0x73, 0x73)}, Cas{false, qRgb(0xB3, 0xB3, 0xB3)}}) {
    TKxCustomCheckBox c;
    c.SetParentColor(false);
    c.InitialiserChecked(true);
    c.setEnabled(cas.actif);
    const QImage i = c.grab().toImage();
    const QFontMetrics fm(c.font());
    const int a = (fm.height() + 6 - 11) / 2;
    // Mark (3, a + 2) to (9, a + 8); the outline at x 1 is in the frame colour.
    EXPECT_EQ(i.pixel(3, a + 2) & 0xFFFFFF, cas.attendu & 0xFFFFFF) << cas.actif;
    EXPECT_EQ(i.pixel(9, a + 8) & 0xFFFFFF, cas.attendu & 0xFFFFFF) << cas.actif;
    EXPECT_EQ(i.pixel(1, a + 5) & 0xFFFFFF, 0xB3B3B3u) << cas.actif;
    // Between mark and outline: white when enabled, the background when not.
    EXPECT_EQ(i.pixel(2, a + 5) & 0xFFFFFF, cas.actif ? 0xFFFFFFu : 0xF2F2F2u) << cas.actif;
    c.InitialiserChecked(false);
    EXPECT_EQ(c.grab().toImage().pixel(5, a + 5) & 0xFFFFFF, cas.actif ? 0xFFFFFFu : 0xF2F2F2u) << cas.actif;
  }
}

TEST(KxCheckBox, AGrayedBoxIsHatchedAndRightToLeftPutsTheBoxOnTheRight) {
  ApplicationTest();
  TKxCustomCheckBox c;
  c.SetParentColor(false);
  c.InitialiserEtat(E::cbGrayed);
  const QImage i = c.grab().toImage();
  const QFontMetrics fm(c.font());
  const int a = (fm.height() + 6 - 11) / 2;
  int sombres = 0, blancs = 0;
  for (int y = a + 2; y < a + 9; ++y)
    for (int x = 3; x < 10; ++x) (i.pixel(x, y) & 0xFFFFFF) == 0x737373u ? ++sombres : ++blancs;
  EXPECT_GT(sombres, 0);
  EXPECT_GT(blancs, 0);

  TKxCustomCheckBox rtl;
  rtl.SetParentColor(false);
  rtl.setLayoutDirection(Qt::RightToLeft);
  rtl.InitialiserChecked(true);
  const QImage j = rtl.grab().toImage();
  const int w = rtl.width();
  EXPECT_EQ(j.pixel(w - 2, a + 5) & 0xFFFFFF, 0xB3B3B3u);  // the outline's right edge
  EXPECT_EQ(j.pixel(w - 7, a + 5) & 0xFFFFFF, 0x737373u);  // the mark
  EXPECT_EQ(j.pixel(5, a + 5) & 0xFFFFFF, 0xF2F2F2u);      // nothing on the left
}

TEST(KxCheckBox, SkinnedControlsTakeTheSetsColoursWhenTheSkinArrives) {
  ApplicationTest();
  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TKxSkinCheckBox c;
  TKxSkinRadioButton r;
  c.SetParentColor(false);
  c.SetKxSkinData(&skin);
  r.SetKxSkinData(&skin);
  const core::TJeuxCouleurs& j = skin.SkinJeuxCouleurs();
  EXPECT_EQ(c.CouleurCoche(), j.CouleurFoncee);
  EXPECT_EQ(c.CouleurClick(), j.CouleurMoyen1);
  EXPECT_EQ(c.Color(), j.CouleurLight);
  EXPECT_EQ(r.CouleurCoche(), j.CouleurFoncee);
  EXPECT_EQ(r.CouleurClick(), core::kJeuxCouleursSouris.CouleurMoyen1);  // the radio button keeps its own
  EXPECT_EQ(&c.KxSkinInformations(), &c.Mixin());
}

}  // namespace desktop::widgets::kx_check_box_test
