#include "desktop/widgets/Fantome.h"

#include <gtest/gtest.h>

#include "desktop/widgets/KxHint.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::fantome_test {

using tests::ApplicationTest;

TEST(Fantome, ABubbleNearTheRightEdgeTurnsItsCalloutAndOpensLeftOfThePoint) {
  ApplicationTest();
  TDescriptionListeFantome liste;
  liste.Skinne = true;
  TFantome* f = CreerFantomeBulle(liste, false);
  ASSERT_EQ(f, Fantome());
  EXPECT_TRUE(f->PourZkTHint);
  EXPECT_EQ(f->size(), QSize(64 + 21, 18 + 5));
  f->SetCaption(QStringLiteral("Une colonne"));
  const QRect ecran = ZoneTravailMoniteur(QPoint(0, 0));
  const QPoint point(ecran.right() - 10, ecran.top() + 100);
  PositionnerFantome(point, true);
  EXPECT_TRUE(f->InverserBulle());
  EXPECT_LT(f->geometry().right(), point.x());
  EXPECT_EQ(f->y(), point.y() + 5);
  f->CalculerRegion();
  EXPECT_TRUE(f->mask().contains(QPoint(f->width() - 2, f->height() - 2)));  // the callout, to the right
  EXPECT_FALSE(f->mask().contains(QPoint(1, f->height() - 2)));
  PositionnerFantome(QPoint(ecran.left() + 50, ecran.top() + 100), true);
  EXPECT_FALSE(f->InverserBulle());
  EXPECT_EQ(f->x(), ecran.left() + 50);
  LibererFantome();
  EXPECT_EQ(Fantome(), nullptr);
}

TEST(Fantome, TheDragGhostTakesTheListsSizeAndItsColourByPosition) {
  ApplicationTest();
  TDescriptionListeFantome liste;
  liste.Suppression = true;
  TFantome* f = CreerFantomeListe(liste);
  EXPECT_EQ(f->Caption(), QStringLiteral("S\u00e9lection"));
  EXPECT_EQ(f->Couleur(), QColor(255, 0, 0));
  EXPECT_EQ(f->size(), QSize(64, 18));
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
  ColorerFantomeSelonPosition(QPoint(100, 100), QPoint(10, 10), 50, 50);
  EXPECT_EQ(f->Couleur(), QColor(255, 255, 0));
  EXPECT_EQ(f->CouleurTexte(), QColor(Qt::black));
  EXPECT_EQ(f->pos(), QPoint(103, 103));  // classic: 3 pixels off the point
  ColorerFantomeSelonPosition(QPoint(100, 100), QPoint(60, 10), 50, 50);
  EXPECT_EQ(f->Couleur(), QColor(255, 0, 0));
  EXPECT_EQ(f->CouleurTexte(), QColor(Qt::white));
  // A new ghost replaces the shared one.
  TFantome* g = CreerFantomeListe(liste);
  EXPECT_EQ(Fantome(), g);
  const QImage vue = g->grab().toImage();
  EXPECT_EQ(vue.pixel(1, 1) & 0xFFFFFF, 0xFF0000u);
  LibererFantome();
}

}  // namespace desktop::widgets::fantome_test
