#include "bureau/GlisserListe.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "bureau/Fantome.h"
#include "bureau/OutilsTestsBureau.h"

namespace bureau::glisser_liste_test {

class GlisserListe : public ::testing::Test {
 protected:
  void SetUp() override {
    FListe.resize(200, 100);
    FListe.show();
    G.SurAccederInfoFantome = [](ui::TListCoord c) { return QStringLiteral("ligne %1").arg(c.Y); };
    G.Supprimer = [this] { ++FSuppressions; };
    G.Deplacer = [this](QPoint) { ++FDeplacements; };
    G.BasculerHint = [this](bool v) { FHints = v; };
  }
  void TearDown() override { LibererFantome(); }
  QPoint Ecran(int x, int y) const { return FListe.mapToGlobal(QPoint(x, y)); }

  QApplication& FApp = tests::ApplicationTest();
  QWidget FListe;
  TGlisserListe G{FListe};
  int FSuppressions = 0, FDeplacements = 0;
  bool FHints = true;
};

TEST_F(GlisserListe, APressReleasedBeforeTheDelayOnlySelects) {
  G.Armer(ui::AvecSuppression, Ecran(20, 30), {1, 2});
  ASSERT_NE(G.TimerSuppression(), nullptr);
  EXPECT_EQ(G.TimerSuppression()->interval(), 400);
  EXPECT_TRUE(G.TimerSuppression()->isActive());
  G.Bouger(Ecran(25, 36));  // within the zone
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_FALSE(G.Relacher(Ecran(25, 36)));
  EXPECT_EQ(G.TimerSuppression(), nullptr);
  EXPECT_EQ(FSuppressions, 0);
  EXPECT_EQ(G.Mode(), 0);
}

TEST_F(GlisserListe, TheTimerShowsTheGhostWithTheRowText) {
  G.Armer(ui::AvecDeplacement, Ecran(20, 30), {1, 2});
  EXPECT_EQ(G.TimerSuppression()->interval(), 10);
  // Waits for the timer's own event; the guard only catches a hang.
  QEventLoop boucle;
  QObject::connect(G.TimerSuppression(), &QTimer::timeout, &boucle, &QEventLoop::quit, Qt::QueuedConnection);
  QTimer::singleShot(5000, &boucle, &QEventLoop::quit);
  boucle.exec();
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), QStringLiteral("ligne 2"));
  EXPECT_TRUE(G.Dragging());
  EXPECT_FALSE(FHints);
  EXPECT_TRUE(G.Relacher(Ecran(50, 50)));
  EXPECT_EQ(FDeplacements, 1);
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_TRUE(FHints);
}

TEST_F(GlisserListe, DraggingOutDeletesAndInsideDoesNotUnlessSimple) {
  struct Cas {
    bool Simple;
    QPoint Relache;
    int Suppressions;
  };
  for (const auto& c : {Cas{false, {300, 40}, 1}, Cas{false, {150, 40}, 0}, Cas{true, {150, 40}, 1}}) {
    FSuppressions = 0;
    G.SuppressionSimple = c.Simple;
    G.Armer(ui::AvecSuppression, Ecran(20, 30), {1, 2});
    G.Bouger(Ecran(20, 37));  // 7 down: out of the zone
    ASSERT_TRUE(G.Dragging());
    G.Bouger(Ecran(c.Relache.x(), c.Relache.y()));
    G.Relacher(Ecran(c.Relache.x(), c.Relache.y()));
    EXPECT_EQ(FSuppressions, c.Suppressions);
    EXPECT_FALSE(G.Dragging());
  }
}

TEST_F(GlisserListe, ARefusedRequestShowsNoGhost) {
  G.RequeteSuppression = [](ui::TListCoord) { return false; };
  G.Armer(ui::AvecSuppression, Ecran(20, 30), {1, 2});
  G.Bouger(Ecran(27, 30));
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_FALSE(G.Dragging());
  EXPECT_FALSE(G.Relacher(Ecran(300, 30)));
  EXPECT_EQ(FSuppressions, 0);
}

TEST_F(GlisserListe, DefaultGhostColoursFollowTheMouse) {
  struct Cas {
    ui::TZkTOptions Mode;
    QColor Dehors;
  };
  for (const auto& c : {Cas{ui::AvecSuppression, QColor(255, 0, 0)}, Cas{ui::AvecDeplacement, QColor(0, 128, 0)}}) {
    G.Armer(c.Mode, Ecran(20, 30), {1, 1});
    G.AfficherFantome();
    ASSERT_NE(Fantome(), nullptr);
    EXPECT_EQ(Fantome()->Couleur(), QColor(0, 0, 128));
    EXPECT_EQ(Fantome()->CouleurTexte(), QColor(255, 255, 255));
    G.Bouger(Ecran(-20, 30));
    EXPECT_EQ(Fantome()->Couleur(), c.Dehors);
    G.Bouger(Ecran(100, 50));
    EXPECT_EQ(Fantome()->Couleur(), QColor(0, 0, 128));
    G.Abandonner();
    EXPECT_EQ(Fantome(), nullptr);
  }
}

}  // namespace bureau::glisser_liste_test
