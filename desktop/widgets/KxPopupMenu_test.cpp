#include "desktop/widgets/KxPopupMenu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets::kx_popup_menu_test {

using tests::ApplicationTest;

TKxMenuItem* Ajouter(QMenu& m, const QString& texte, bool avecClic = true) {
  auto* i = new TKxMenuItem(&m, texte);
  if (avecClic) i->SetOnClick([](TKxMenuItem*) {});
  m.addAction(i);
  return i;
}

QImage Vue(QMenu& m) {
  m.resize(m.sizeHint());
  return m.grab().toImage();
}

// The dark pixels' columns and rows inside a rectangle of the picture.
QRect Encre(const QImage& i, const QRect& r) {
  QRect e;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(i.pixel(x, y)) < 60) e = e.united(QRect(x, y, 1, 1));
  return e;
}

TEST(KxPopupMenu, ItemWithoutHandlerNorChildrenIsACentredTitleNeverHighlightedNorTriggered) {
  ApplicationTest();
  TKxPopupMenu m;
  m.Proprietes().Degrade = false;
  m.Proprietes().Color = clWhite;
  TKxMenuItem* titre = Ajouter(m, QStringLiteral("&Titre"), false);
  Ajouter(m, QStringLiteral("Ouvrir"));
  m.setActiveAction(titre);
  const QImage vue = Vue(m);
  const QRect r = m.actionGeometry(titre);
  // Not highlighted: no selection colour (red) anywhere in the title.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) ASSERT_NE(vue.pixel(x, y) & 0xFFFFFF, 0xFF0000u) << x << "," << y;
  // Centred in the text area (right of the 20-pixel bar), without "&".
  const QRect zone(r.left() + 20, r.top() + 4, r.width() - 20, r.height() - 4);
  const QRect e = Encre(vue, zone);
  ASSERT_FALSE(e.isEmpty());
  EXPECT_NEAR(e.center().x(), zone.center().x(), 2);
  const QFontMetrics fm(m.Proprietes().FontMenuTitre);
  EXPECT_NEAR(e.width(), fm.horizontalAdvance(QStringLiteral("Titre")), 2);
  EXPECT_LT(e.width(), fm.horizontalAdvance(QStringLiteral("&Titre")) - 2);

  // A click on it leaves the menu open; on a handled item it triggers.
  int clics = 0;
  auto* ouvrir = static_cast<TKxMenuItem*>(m.actions()[1]);
  ouvrir->SetOnClick([&](TKxMenuItem*) { ++clics; });
  m.Popup(50, 50);
  ASSERT_TRUE(m.isVisible());
  const QPointF p = m.actionGeometry(titre).center();
  QMouseEvent appui(QEvent::MouseButtonPress, p, m.mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent relache(QEvent::MouseButtonRelease, p, m.mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&m, &appui);
  QApplication::sendEvent(&m, &relache);
  EXPECT_TRUE(m.isVisible());
  EXPECT_FALSE(titre->AGestionnaireClic());
  EXPECT_TRUE(ouvrir->AGestionnaireClic());
  ouvrir->trigger();
  EXPECT_EQ(clics, 1);
  m.hide();
}

TEST(KxPopupMenu, FirstItemIsFourTallerWithItsTextLowerAndTheLastIsDrawnSevenTaller) {
  ApplicationTest();
  TKxPopupMenu m;
  m.Proprietes().Color = 0x00C000;
  m.Proprietes().EndGradientColor = 0x00C000;  // flat gradient: the text stands out
  m.Proprietes().BarColor = 0xFF0000;          // blue bar
  TKxMenuItem* a = Ajouter(m, QStringLiteral("Lire"));
  TKxMenuItem* b = Ajouter(m, QStringLiteral("Lire"));
  TKxMenuItem* c = Ajouter(m, QStringLiteral("Lire"));
  const QImage vue = Vue(m);
  const QRect ra = m.actionGeometry(a), rb = m.actionGeometry(b), rc = m.actionGeometry(c);
  EXPECT_EQ(ra.height(), 25);
  EXPECT_EQ(rb.height(), 21);
  EXPECT_EQ(m.MesurerElement(c, &m).height(), 21);
  const QRect ea = Encre(vue, ra), eb = Encre(vue, rb);
  ASSERT_FALSE(ea.isEmpty());
  EXPECT_EQ(ea.top() - ra.top(), eb.top() - rb.top() + 4);
  // The menu leaves a 7-pixel band under the last item, and the item's bar runs through it.
  EXPECT_EQ(m.height(), rc.bottom() + 1 + 7);
  EXPECT_EQ(vue.pixel(5, rc.bottom() + 6) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(vue.pixel(50, rc.bottom() + 6) & 0xFFFFFF, 0x00C000u);
}

TEST(KxPopupMenu, LikeBarMenuPlacementEndsAtTheMonitorsRightEdge) {
  ApplicationTest();
  TKxPopupMenu m;
  m.Proprietes().PositionnementLikeBarMenu = true;
  Ajouter(m, QStringLiteral("Un élément assez long pour la largeur"));
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  m.Popup(ecran.right() - 10, 40);
  ASSERT_TRUE(m.isVisible());
  EXPECT_EQ(m.geometry().right(), ecran.right());
  EXPECT_EQ(m.y(), 40);
  EXPECT_FALSE(m.PlacementWindow());
  m.hide();
}

TEST(KxPopupMenu, MenuAnimationIsOffWhileShownAndBackAfterwards) {
  ApplicationTest();
  QApplication::setEffectEnabled(Qt::UI_General, true);
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  ASSERT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  TKxPopupMenu m;
  Ajouter(m, QStringLiteral("Un"));
  int avant = 0, apres = 0;
  m.SetOnInitBeforePopup([&](QObject* s) { avant += s == &m; });
  m.SetOnPopupClosed([&](QObject* s) { apres += s == &m; });
  m.Popup(30, 30);
  EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  EXPECT_EQ(avant, 1);
  m.hide();
  EXPECT_TRUE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  EXPECT_EQ(apres, 1);
  // Off from the start: stays off.
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  m.Popup(30, 30);
  m.hide();
  EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
  QApplication::setEffectEnabled(Qt::UI_General, false);
}

TEST(KxPopupMenu, ASubMenuMadeInCodeIsDrawnOnceItsItemIsMeasured) {
  ApplicationTest();
  for (int nombre : {1, 4}) {
    TKxPopupMenu m;
    for (int k = 1; k < nombre; ++k) Ajouter(m, QStringLiteral("Haut"));
    TKxMenuItem* porteur = Ajouter(m, QStringLiteral("Plus"));
    auto* sous = new QMenu(&m);
    sous->addAction(QStringLiteral("Profond"));
    porteur->setMenu(sous);
    m.MesurerElement(porteur, &m);
    EXPECT_EQ(sous->style(), &m.Style()) << nombre;
    // Items given to it later are drawn by the same rules.
    QAction* tard = sous->addAction(QStringLiteral("Tard"));
    EXPECT_EQ(m.MesurerElement(tard, sous).height(), 21);
    EXPECT_EQ(sous->sizeHint().height(), 25 + 21) << "plain menus get no band";
  }
}

TEST(KxPopupMenu, FlatMenuIsRoundedWithItsTopLeftCornerSquare) {
  const QRegion r = TDessinMenu::RegionMenuPlate(100, 60, 8);
  EXPECT_TRUE(r.contains(QPoint(0, 0)));
  EXPECT_FALSE(r.contains(QPoint(99, 0)));
  EXPECT_FALSE(r.contains(QPoint(0, 59)));
  EXPECT_FALSE(r.contains(QPoint(99, 59)));
  EXPECT_TRUE(r.contains(QPoint(50, 30)));
  EXPECT_TRUE(r.contains(QPoint(99, 30)));
}

TEST(KxPopupMenu, CheckedItemsShowTheMarkOrTheirImageOverAFramedBox) {
  ApplicationTest();
  TKxPopupMenu m;
  m.Proprietes().Degrade = false;
  m.Proprietes().Color = clWhite;
  m.Proprietes().BarColor = clWhite;
  m.Proprietes().CheckedColor = 0x00FFFF;  // yellow
  TListeImages images(16, 16);
  QImage rouge(16, 16, QImage::Format_RGB32);
  rouge.fill(Qt::red);
  images.Ajouter(rouge);
  m.SetImages(&images);
  Ajouter(m, QStringLiteral("Premier"));
  TKxMenuItem* coche = Ajouter(m, QStringLiteral("Coché"));
  coche->setCheckable(true);
  coche->setChecked(true);
  TKxMenuItem* image = Ajouter(m, QStringLiteral("Image"));
  image->setCheckable(true);
  image->setChecked(true);
  image->SetImageIndex(0);
  const QImage vue = Vue(m);
  const QRect rc = m.actionGeometry(coche), ri = m.actionGeometry(image);
  const QRect marque = Encre(vue, QRect(rc.left() + 4, rc.top() + 3, 13, 13));
  EXPECT_FALSE(marque.isEmpty());
  const int x0 = ri.left() + 4, t = ri.top();
  EXPECT_EQ(vue.pixel(x0 - 2, t + 1) & 0xFFFFFF, 0u);           // black frame
  EXPECT_EQ(vue.pixel(x0 + 16, t + 10) & 0xFFFFFF, 0u);
  EXPECT_EQ(vue.pixel(x0 - 1, t + 2) & 0xFFFFFF, 0xFFFF00u);    // CheckedColor box
  EXPECT_EQ(vue.pixel(x0 + 5, t + 8) & 0xFFFFFF, 0xFF0000u);    // the image over it
  EXPECT_TRUE(Encre(vue, QRect(rc.left() + 4, rc.top() + 3, 13, 13)).isValid());
}

TEST(KxPopupMenu, SkinnedPopupTakesTheOpeningControlsSkinColoursOrKeepsItsOwn) {
  ApplicationTest();
  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TKxWidgetSkinnable avec;
  avec.SetKxSkinData(&skin);
  QWidget sans;
  for (QWidget* ouvreur : {static_cast<QWidget*>(&avec), &sans}) {
    TKxSkinPopupMenu m(ouvreur);
    Ajouter(m, QStringLiteral("Un"));
    m.Popup(10, 10);
    m.hide();
    const TParametresMenu& p = m.Proprietes();
    if (ouvreur == &avec) {
      const core::TJeuxCouleurs& j = core::kJeuxCouleursOlive;
      EXPECT_EQ(p.Color, CouleurMenuDecalee(j.CouleurLight, -0.3, -0.07));
      EXPECT_EQ(p.BarColor, p.Color);
      EXPECT_EQ(p.EndGradientColor, CouleurMenuDecalee(j.CouleurMoyen1, 0.3, 0.07));
      EXPECT_EQ(p.BarWidth, 10);
      EXPECT_EQ(p.SelectedColor, j.CouleurFoncee);
      EXPECT_EQ(p.SeparatorColor, j.CouleurFoncee);
      EXPECT_EQ(p.SelectedBorderColor, j.CouleurMoyen1);
    } else {
      EXPECT_EQ(p.Color, 0x008000);
      EXPECT_EQ(p.BarWidth, 20);
      EXPECT_EQ(p.SelectedColor, 0x0000FF);
    }
  }
}

TEST(KxPopupMenu, CustomTextColourAndStyleAndRightToLeftLayout) {
  ApplicationTest();
  TKxPopupMenu m;
  m.Proprietes().Degrade = false;
  m.Proprietes().Color = clWhite;
  m.Proprietes().BarColor = 0xFF0000;  // blue
  Ajouter(m, QStringLiteral("Premier élément, assez large pour tout"));
  TKxMenuItem* e = Ajouter(m, QStringLiteral("court"));
  std::vector<QAction*> demandes;
  m.Proprietes().OnCustomText = [&](QAction* a) { return a == e ? QStringLiteral("Un texte bien plus long") : a->text(); };
  m.Proprietes().OnCustomFontColorNonSelected = [&](QAction* a) {
    demandes.push_back(a);
    return core::Integer{0x0000FF};  // red
  };
  m.Proprietes().OnCustomStyleColorNonSelected = [](QAction*) { return fsBold; };
  const QImage vue = Vue(m);
  const QRect r = m.actionGeometry(e);
  // Red ink, wider than the caption's own text would be.
  QRect rouge;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qRed(vue.pixel(x, y)) > 150 && qGreen(vue.pixel(x, y)) < 100) rouge = rouge.united(QRect(x, y, 1, 1));
  ASSERT_FALSE(rouge.isEmpty());
  QFont gras = m.PoliceElement(false);
  gras.setBold(true);
  EXPECT_GT(rouge.width(), QFontMetrics(gras).horizontalAdvance(QStringLiteral("court")) + 20);
  EXPECT_NE(std::find(demandes.begin(), demandes.end(), e), demandes.end());
  EXPECT_LE(rouge.left() - (r.left() + 24), 2);  // left-aligned after the bar
  EXPECT_EQ(vue.pixel(r.left() + 2, r.top() + 5) & 0xFFFFFF, 0x0000FFu);  // bar on the left

  // Right to left: the bar on the right, the text aligned on its left.
  m.setLayoutDirection(Qt::RightToLeft);
  const QImage miroir = Vue(m);
  const QRect rr = m.actionGeometry(e);
  EXPECT_EQ(miroir.pixel(rr.right() - 2, rr.top() + 5) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(miroir.pixel(rr.left() + 2, rr.top() + 5) & 0xFFFFFF, 0xFFFFFFu);
  QRect encre;
  for (int y = rr.top(); y <= rr.bottom(); ++y)
    for (int x = rr.left(); x <= rr.right() - 21; ++x)
      if (qRed(miroir.pixel(x, y)) > 150 && qGreen(miroir.pixel(x, y)) < 100) encre = encre.united(QRect(x, y, 1, 1));
  ASSERT_FALSE(encre.isEmpty());
  EXPECT_GE(encre.right(), rr.right() - 20 - 3);
}

}  // namespace desktop::widgets::kx_popup_menu_test
