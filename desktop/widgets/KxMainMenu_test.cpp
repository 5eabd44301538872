#include "desktop/widgets/KxMainMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets::kx_main_menu_test {

using tests::ApplicationTest;

TKxMenuItem* Element(QObject* porteur, const QString& texte, bool avecClic = true) {
  auto* i = new TKxMenuItem(porteur, texte);
  if (avecClic) i->SetOnClick([](TKxMenuItem*) {});
  return i;
}

QRect Encre(const QImage& i, const QRect& r, int seuil = 60) {
  QRect e;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(i.pixel(x, y)) < seuil) e = e.united(QRect(x, y, 1, 1));
  return e;
}

struct Fixture {
  TKxMainMenu barre;
  TKxMenuItem* fichier;
  Fixture() {
    fichier = Element(&barre, QStringLiteral("&Fichier"), false);
    barre.addAction(fichier);
    barre.MenuAdded();
  }
  QMenu* Popup() { return fichier->menu(); }
  QImage Vue() {
    Popup()->resize(Popup()->sizeHint());
    return Popup()->grab().toImage();
  }
};

TEST(KxMainMenu, ImagesReadsNoneWhileTheInternalCheckListIsInPlace) {
  ApplicationTest();
  TKxMainMenu m;
  EXPECT_EQ(m.Images(), nullptr);
  ASSERT_NE(m.ListeEnPlace(), nullptr);
  EXPECT_EQ(m.ListeEnPlace()->Count(), 1);
  EXPECT_EQ(m.ListeEnPlace()->Width(), 16);
  TListeImages miennes(16, 16);
  m.SetImages(&miennes);
  EXPECT_EQ(m.Images(), &miennes);
  m.SetImages(nullptr);
  EXPECT_EQ(m.Images(), nullptr);
  EXPECT_NE(m.ListeEnPlace(), nullptr);
  EXPECT_EQ(m.Proprietes().BarWidth, 26);
  EXPECT_EQ(m.Proprietes().SeparatorHeight, 10);
  EXPECT_FALSE(m.Proprietes().FlatMenu);
}

TEST(KxMainMenu, FirstItemOfEveryPopupIsFourTallerWithItsTextLower) {
  ApplicationTest();
  Fixture f;
  f.barre.Proprietes().Degrade = false;
  f.barre.Proprietes().FontColor = clBlack;
  TKxMenuItem* a = Element(&f.barre, QStringLiteral("Ouvrir"));
  TKxMenuItem* b = Element(&f.barre, QStringLiteral("Ouvrir"));
  f.fichier->Ajouter(a);
  f.fichier->Ajouter(b);
  // A sub-menu made in code, measured through its item.
  auto* sous = Element(&f.barre, QStringLiteral("Récents"));
  f.fichier->Ajouter(sous);
  sous->Ajouter(Element(&f.barre, QStringLiteral("Un")));
  sous->Ajouter(Element(&f.barre, QStringLiteral("Deux")));
  const QImage vue = f.Vue();
  const QRect ra = f.Popup()->actionGeometry(a), rb = f.Popup()->actionGeometry(b);
  EXPECT_EQ(ra.height(), 25);
  EXPECT_EQ(rb.height(), 21);
  const QRect ea = Encre(vue, ra), eb = Encre(vue, rb);
  ASSERT_FALSE(ea.isEmpty());
  EXPECT_EQ(ea.top() - ra.top(), eb.top() - rb.top() + 4);
  EXPECT_EQ(sous->menu()->style(), &f.barre.Style());
  EXPECT_EQ(f.barre.MesurerElement(sous->Item(0), sous->menu()).height(), 25);
  EXPECT_EQ(f.barre.MesurerElement(sous->Item(1), sous->menu()).height(), 21);
  // Width: caption + shortcut + bar + 40.
  const QFontMetrics fm(f.barre.PoliceElement(false));
  EXPECT_EQ(f.barre.MesurerElement(b, f.Popup()).width(), fm.horizontalAdvance(QStringLiteral("Ouvrir")) + 26 + 40);
}

TEST(KxMainMenu, TitleInASubMenuIsCentredInTheTitleFontWithoutAmpersandAndNeverHighlighted) {
  ApplicationTest();
  Fixture f;
  f.barre.Proprietes().Degrade = false;
  TKxMenuItem* titre = Element(&f.barre, QStringLiteral("Rubri&que"), false);
  f.fichier->Ajouter(titre);
  f.fichier->Ajouter(Element(&f.barre, QStringLiteral("Ouvrir")));
  f.Popup()->setActiveAction(titre);
  const QImage vue = f.Vue();
  const QRect r = f.Popup()->actionGeometry(titre);
  const QRect zone(r.left() + 26, r.top() + 4, r.width() - 26, r.height() - 4);
  const QRect e = Encre(vue, zone);
  ASSERT_FALSE(e.isEmpty());
  EXPECT_NEAR(e.center().x(), zone.center().x(), 2);
  EXPECT_NEAR(e.width(), QFontMetrics(f.barre.Proprietes().FontMenuTitre).horizontalAdvance(QStringLiteral("Rubrique")), 2);
  const QColor selection = VersQColor(clHighlight);
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) ASSERT_NE(vue.pixelColor(x, y), selection) << x << "," << y;
}

TEST(KxMainMenu, CheckedItemShowsTheCheckMarkOrItsImageOverABlackFramedBox) {
  ApplicationTest();
  Fixture f;
  f.barre.Proprietes().Degrade = false;
  f.barre.Proprietes().BarColor = clWhite;
  f.barre.Proprietes().CheckedColor = 0x00FFFF;
  TListeImages images(16, 16);
  QImage bleu(16, 16, QImage::Format_RGB32);
  bleu.fill(Qt::blue);
  images.Ajouter(bleu);
  f.fichier->Ajouter(Element(&f.barre, QStringLiteral("Premier")));
  TKxMenuItem* coche = Element(&f.barre, QStringLiteral("Coché"));
  coche->setCheckable(true);
  coche->setChecked(true);
  f.fichier->Ajouter(coche);
  TKxMenuItem* image = Element(&f.barre, QStringLiteral("Image"));
  image->setCheckable(true);
  image->setChecked(true);
  image->SetImageIndex(0);
  f.fichier->Ajouter(image);
  // Without assigned images the item's index finds nothing: the check mark.
  QImage vue = f.Vue();
  const QRect rc = f.Popup()->actionGeometry(coche), ri = f.Popup()->actionGeometry(image);
  EXPECT_FALSE(Encre(vue, QRect(rc.left() + 4, rc.top() + 3, 16, 16)).isEmpty());
  f.barre.SetImages(&images);
  vue = f.Vue();
  const int x0 = ri.left() + 4, t = ri.top();
  EXPECT_EQ(vue.pixel(x0 - 2, t + 1) & 0xFFFFFF, 0u);
  EXPECT_EQ(vue.pixel(x0 + 16, t + 19) & 0xFFFFFF, 0u);
  EXPECT_EQ(vue.pixel(x0 - 1, t + 2) & 0xFFFFFF, 0xFFFF00u);
  const int milieu = (ri.top() + ri.bottom() + 1) / 2;
  EXPECT_EQ(vue.pixel(x0 + 8, milieu) & 0xFFFFFF, 0x0000FFu);
}

TEST(KxMainMenu, MenuLoopSwitchesARunningAnimationOffAndLeavesAStoppedOneOff) {
  ApplicationTest();
  QApplication::setEffectEnabled(Qt::UI_General, true);
  TKxMainMenu m;
  for (bool allumee : {true, false}) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, allumee);
    m.StdNotifyEnterLoop(true);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    m.StdNotifyEnterLoop(false);
    EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), allumee);
  }
  // A bar menu opening and closing runs the loop through NotifyEnterLoop.
  Fixture f;
  f.fichier->Ajouter(Element(&f.barre, QStringLiteral("Ouvrir")));
  std::vector<bool> appels;
  f.barre.SetNotifyEnterLoop([&](bool e) { appels.push_back(e); });
  f.Popup()->popup(QPoint(10, 30));
  EXPECT_TRUE(f.barre.DansBoucle());
  f.Popup()->hide();
  QApplication::processEvents();
  EXPECT_EQ(appels, (std::vector<bool>{true, false}));
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  QApplication::setEffectEnabled(Qt::UI_General, false);
}

TEST(KxMainMenu, BarIsPaintedInItsColourAndPopupsGetTheirBackgroundBrush) {
  ApplicationTest();
  Fixture f;
  f.fichier->Ajouter(Element(&f.barre, QStringLiteral("Ouvrir")));
  f.barre.resize(300, f.barre.sizeHint().height());
  const QImage vue = f.barre.grab().toImage();
  EXPECT_EQ(vue.pixel(290, 2) & 0xFFFFFF, 0xFFFFFFu);
  f.Popup()->popup(QPoint(10, 30));
  EXPECT_EQ(f.Popup()->palette().color(QPalette::Window), VersQColor(0));  // EndGradientColor with the gradient
  f.Popup()->hide();
}

TEST(KxMainMenu, PlacerAGaucheDeAndSimulerClicCentre) {
  ApplicationTest();
  QWidget parent;
  parent.resize(400, 100);
  QWidget a(&parent), b(&parent);
  a.setGeometry(0, 5, 50, 20);
  b.setGeometry(0, 5, 30, 20);
  PlacerAGaucheDe(&a, nullptr, 4);
  EXPECT_EQ(a.x(), 400 - 50 - 4);
  PlacerAGaucheDe(&b, &a, 0);
  EXPECT_EQ(b.x(), 346 - 30);
  struct Cible : QWidget {
    std::vector<std::pair<QEvent::Type, QPoint>> recus;
    void mousePressEvent(QMouseEvent* e) override { recus.emplace_back(e->type(), e->position().toPoint()); }
    void mouseReleaseEvent(QMouseEvent* e) override { recus.emplace_back(e->type(), e->position().toPoint()); }
  } c;
  c.resize(41, 20);
  SimulerClicCentre(&c);
  EXPECT_TRUE(c.recus.empty());  // posted
  QApplication::processEvents();
  ASSERT_EQ(c.recus.size(), 2u);
  EXPECT_EQ(c.recus[0], std::make_pair(QEvent::MouseButtonPress, QPoint(20, 10)));
  EXPECT_EQ(c.recus[1], std::make_pair(QEvent::MouseButtonRelease, QPoint(20, 10)));
}

}  // namespace desktop::widgets::kx_main_menu_test
