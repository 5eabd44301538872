#include "desktop/widgets/KxbsSkinButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QMouseEvent>
#include <QPointer>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets::kxbs_skin_button_test {

using tests::ApplicationTest;

void Souris(QWidget& w, QEvent::Type t, QPointF p) {
  QMouseEvent e(t, p, w.mapToGlobal(p), Qt::LeftButton,
                t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}
void Cliquer(QWidget& w, QPointF relache = {5, 5}) {
  Souris(w, QEvent::MouseButtonPress, {5, 5});
  Souris(w, QEvent::MouseButtonRelease, relache);
}
void Touche(QWidget& w, int k) {
  QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

TEST(KxbsSkinButton, TheNotchedRegionAndTheRoundedOne) {
  ApplicationTest();
  const int w = 30, h = 12;
  const QRegion r = CreerRegionControle(w, h, 1);
  for (QPoint p : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(w - 1, 2)}) EXPECT_FALSE(r.contains(p)) << p.x();
  for (QPoint p : {QPoint(1, 1), QPoint(w - 2, 2)}) EXPECT_TRUE(r.contains(p)) << p.x();
  const QRegion arrondie = CreerRegionControle(w, h, 0);
  EXPECT_FALSE(arrondie.contains(QPoint(0, 0)));
  EXPECT_TRUE(arrondie.contains(QPoint(w / 2, h / 2)));
  EXPECT_TRUE(arrondie.contains(QPoint(w - 1, h / 2)));
  EXPECT_EQ(CreerRegionControle(w, h, 7), QRegion(0, 0, w, h));
}

TEST(KxbsSkinButton, AutomaticWidthAdds30Below26CharactersAnd60FromThere) {
  ApplicationTest();
  TKxbsSkinButton b;
  const QFontMetrics fm(b.font());
  const QString c25(25, QLatin1Char('m')), c26(26, QLatin1Char('m'));
  b.SetCaption(c25);
  EXPECT_EQ(b.width(), fm.horizontalAdvance(c25) + 30);
  b.SetCaption(c26);
  EXPECT_EQ(b.width(), fm.horizontalAdvance(c26) + 60);
  b.SetCaption(QStringLiteral("&Ok"));
  EXPECT_EQ(b.width(), 75);
  b.SetCharteGraphique(false);
  b.SetCaption(c26);
  EXPECT_EQ(b.width(), 75);
}

TEST(KxbsSkinButton, LengtheningTheRightButtonOfAGroupKeepsItsRightEdgeAndPacksTheLeftOne) {
  ApplicationTest();
  QWidget form;
  TKxbsSkinButton gauche(&form), droite(&form);
  gauche.setGeometry(100, 10, 75, 26);
  droite.setGeometry(175, 10, 75, 26);
  gauche.SetGroupeAlignementIndex(1);
  droite.SetGroupeAlignementIndex(1);
  droite.SetCaption(QStringLiteral("Enregistrer tout"));
  EXPECT_EQ(droite.x() + droite.width(), 250);
  EXPECT_GT(droite.width(), 75);
  EXPECT_EQ(gauche.x() + gauche.width(), droite.x());
  EXPECT_EQ(gauche.width(), 75);
  // Left-justified, the left edge stays.
  TKxbsSkinButton seul(&form);
  seul.setGeometry(10, 50, 75, 26);
  seul.SetGroupeAlignement(TGroupeAlignement::gaGauche);
  seul.SetCaption(QString(20, QLatin1Char('m')));
  EXPECT_EQ(seul.x(), 10);
}

TEST(KxbsSkinButton, EscapeNeedsAFocusableCancelButtonAndEnterClicksTheFocusedOne) {
  ApplicationTest();
  QWidget form;
  TKxbsSkinButton ok(&form), annuler(&form), autre(&form);
  ok.SetDefault(true);
  annuler.SetCancel(true);
  annuler.SetCanFocused(false);
  int clics_ok = 0, clics_annuler = 0, clics_autre = 0;
  ok.OnClick = [&] { ++clics_ok; };
  annuler.OnClick = [&] { ++clics_annuler; };
  autre.OnClick = [&] { ++clics_autre; };
  form.show();
  QApplication::setActiveWindow(&form);
  Touche(form, Qt::Key_Escape);
  EXPECT_EQ(clics_annuler, 0);
  annuler.SetCanFocused(true);
  Touche(form, Qt::Key_Escape);
  EXPECT_EQ(clics_annuler, 1);
  // The focused button is the active one, default or not.
  autre.setFocus();
  ASSERT_TRUE(autre.hasFocus());
  EXPECT_TRUE(autre.Active());
  EXPECT_FALSE(ok.Active());
  Touche(autre, Qt::Key_Return);
  EXPECT_EQ(clics_autre, 1);
  EXPECT_EQ(clics_ok, 0);
}

TEST(KxbsSkinButton, GroupedButtonsReleaseOnlyWithAllowAllUpAndAPressLeftOutsideDoesNotClick) {
  ApplicationTest();
  QWidget form;
  TKxbsSkinButton a(&form), b(&form), simple(&form);
  a.SetGroupIndex(1);
  b.SetGroupIndex(1);
  EXPECT_FALSE(a.CanFocused());
  int clics = 0;
  a.OnClick = [&] { ++clics; };
  Cliquer(a);
  EXPECT_TRUE(a.Down());
  Cliquer(a);
  EXPECT_TRUE(a.Down());
  EXPECT_EQ(clics, 1);
  Cliquer(b);
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(a.Down());
  a.SetAllowAllUp(true);
  Cliquer(a);
  Cliquer(a);
  EXPECT_FALSE(a.Down());
  EXPECT_EQ(clics, 3);

  int clics_simple = 0;
  simple.OnClick = [&] { ++clics_simple; };
  Cliquer(simple, {200, 200});
  EXPECT_FALSE(simple.Down());
  EXPECT_EQ(clics_simple, 0);
  Cliquer(simple);
  EXPECT_EQ(clics_simple, 1);
}

TEST(KxbsSkinButton, AClickThatDestroysTheFormLeavesTheButtonAlone) {
  ApplicationTest();
  auto* form = new QWidget;
  auto* b = new TKxbsSkinButton(form);
  QPointer<QWidget> garde(form);
  b->OnClick = [&] { delete form; };
  Cliquer(*b);
  EXPECT_TRUE(garde.isNull());
}

TEST(KxbsSkinButton, TheModalResultGoesToTheDialogAndALinkedActionRunsWithItsImageAsGlyph) {
  ApplicationTest();
  QDialog d;
  TKxbsSkinButton b(&d);
  b.SetModalResult(7);
  d.show();
  Cliquer(b);
  EXPECT_EQ(d.result(), 7);
  EXPECT_FALSE(d.isVisible());

  QAction action(QStringLiteral("Imprimer"));
  QPixmap image(16, 16);
  image.fill(QColor(10, 120, 30));
  action.setIcon(QIcon(image));
  int declenchee = 0, signaux = 0;
  QObject::connect(&action, &QAction::triggered, [&] { ++declenchee; });
  TKxbsSkinButton a;
  QObject::connect(&a, &QAbstractButton::clicked, [&] { ++signaux; });
  a.SetAction(&action);
  EXPECT_EQ(a.Caption(), QStringLiteral("Imprimer"));
  ASSERT_EQ(a.Glyph().size(), QSize(16, 16));
  EXPECT_EQ(a.Glyph().pixel(8, 8) & 0xFFFFFF, qRgb(10, 120, 30) & 0xFFFFFF);
  a.ButtonClick();
  EXPECT_EQ(declenchee, 1);
  EXPECT_EQ(signaux, 0);  // the generic click only without an action
  int clics = 0;
  a.OnClick = [&] { ++clics; };
  a.ButtonClick();
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(declenchee, 1);
}

// A button entry over a picture of three 10 x 10 squares: normal red,
// mouse-over green, disabled blue; no down rectangle.
TSkinCharge SkinBouton() {
  TSkinCharge s;
  QImage i(30, 10, QImage::Format_RGB32);
  for (int x = 0; x < 30; ++x)
    for (int y = 0; y < 10; ++y) i.setPixel(x, y, x < 10 ? qRgb(200, 0, 0) : x < 20 ? qRgb(0, 200, 0) : qRgb(0, 0, 200));
  s.Images.push_back(i);
  s.Fichier.Images.push_back({u"button", "button.png", ""});
  desktop::rules::TEntreeSkin e;
  e.Nom = u"button";
  e.Image = 0;
  e.Normal = {0, 0, 10, 10};
  e.Actif = {10, 0, 10, 10};
  e.Desactive = {20, 0, 10, 10};
  e.Polices = {{u"Arial", 8, false, false, 0}};
  s.Fichier.Entrees.push_back(e);
  return s;
}

TEST(KxbsSkinButton, AnEmptyDownRectangleTakesTheMouseOverOneAndNoSkinGivesThePlainLook) {
  ApplicationTest();
  TKxbsSkinData skin;
  skin.Charger(SkinBouton());
  QWidget form;
  TKxbsSkinButton b(&form);
  b.SetKxSkinData(&skin);
  auto centre = [&] { return b.grab().toImage().pixel(20, 5) & 0xFFFFFF; };
  EXPECT_EQ(centre(), qRgb(200, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(b.SkinIndex(), 0);
  EXPECT_FALSE(b.mask().isEmpty());
  b.SetGroupIndex(1);
  b.SetDown(true);
  ASSERT_TRUE(b.AffichePresse());
  EXPECT_EQ(centre(), qRgb(0, 200, 0) & 0xFFFFFF);
  b.SetDown(false);
  b.setEnabled(false);
  EXPECT_EQ(centre(), qRgb(0, 0, 200) & 0xFFFFFF);

  TKxbsSkinButton plain;
  const QImage i = plain.grab().toImage();
  EXPECT_EQ(i.pixel(20, 5), plain.palette().color(QPalette::Button).rgb());
  plain.SetGroupIndex(1);
  plain.SetDown(true);
  const QImage j = plain.grab().toImage();
  EXPECT_EQ(j.pixel(20, 5) & 0xFFFFFF, 0x8593B5u);
  EXPECT_EQ(j.pixel(0, 5) & 0xFFFFFF, 0x000080u);
  EXPECT_TRUE(plain.mask().isEmpty());
}

// A picture drawn at its size: the button keeps the skin's geometry and its
// mask, or, with UseSkinSize off, keeps the form's size, drops the mask and
// has the picture fitted whole.
TEST(KxbsSkinButton, WithoutTheSkinSizeTheFixedPictureIsFittedAndTheMaskDropped) {
  ApplicationTest();
  TSkinCharge charge = SkinBouton();
  // The normal square's right column in yellow; the mask leaves out its centre.
  for (int y = 0; y < 10; ++y) charge.Images[0].setPixel(9, y, qRgb(200, 200, 0));
  QImage masque(30, 10, QImage::Format_RGB32);
  masque.fill(Qt::black);
  masque.setPixel(5, 5, qRgb(255, 255, 255));
  charge.Images.push_back(masque);
  charge.Fichier.Images.push_back({u"BtnMask", "mask.png", ""});
  charge.Fichier.Entrees[0].Mode = desktop::rules::TModeRedimensionnement::Fixe;
  charge.Fichier.Entrees[0].Masque = 1;
  TKxbsSkinData skin;
  skin.Charger(charge);
  QWidget form;
  QPalette fond = form.palette();
  fond.setColor(QPalette::Window, QColor(0, 0, 90));
  form.setPalette(fond);
  form.setAutoFillBackground(true);
  form.resize(200, 100);

  TKxbsSkinButton taille(&form);
  taille.SetKxSkinData(&skin);
  const QImage t = taille.grab().toImage();
  EXPECT_EQ(taille.size(), QSize(10, 10));  // the skin's own size
  EXPECT_EQ(t.pixel(4, 4) & 0xFFFFFF, qRgb(200, 0, 0) & 0xFFFFFF);
  EXPECT_EQ(t.pixel(5, 5) & 0xFFFFFF, 0x00005Au);  // the mask lets the form show

  TKxbsSkinButton ajuste(&form);
  ajuste.SetUseSkinSize(false);
  ajuste.SetKxSkinData(&skin);
  const QImage a = ajuste.grab().toImage();
  EXPECT_EQ(ajuste.size(), QSize(75, 26));
  EXPECT_EQ(a.pixel(73, 13) & 0xFFFFFF, qRgb(200, 200, 0) & 0xFFFFFF);  // the right column, stretched
  EXPECT_EQ(a.pixel(37, 13) & 0xFFFFFF, qRgb(200, 0, 0) & 0xFFFFFF);    // no hole: the mask is dropped
  EXPECT_EQ(a.pixel(37, 2) & 0xFFFFFF, qRgb(200, 0, 0) & 0xFFFFFF);
  // A picture stretched both ways keeps the form's size either way.
  charge.Fichier.Entrees[0].Mode = desktop::rules::TModeRedimensionnement::Etirer;
  charge.Fichier.Entrees[0].Masque = -1;
  TKxbsSkinData etire;
  etire.Charger(charge);
  TKxbsSkinButton deux(&form);
  deux.SetKxSkinData(&etire);
  deux.grab();
  EXPECT_EQ(deux.size(), QSize(75, 26));
}

}  // namespace desktop::widgets::kxbs_skin_button_test
