#include "desktop/widgets/GlisserListe.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include "desktop/widgets/Fantome.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::glisser_liste_test {

class GlisserListe : public ::testing::Test {
 protected:
  void SetUp() override {
    FListe.resize(200, 100);
    FListe.show();
    G.SurAccederInfoFantome = [](desktop::rules::TListCoord c) { return QStringLiteral("ligne %1").arg(c.Y); };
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
  G.Armer(desktop::rules::AvecSuppression, Ecran(20, 30), {1, 2});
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
  G.Armer(desktop::rules::AvecDeplacement, Ecran(20, 30), {1, 2});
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
    G.Armer(desktop::rules::AvecSuppression, Ecran(20, 30), {1, 2});
    G.Bouger(Ecran(20, 37));  // 7 down: out of the zone
    ASSERT_TRUE(G.Dragging());
    G.Bouger(Ecran(c.Relache.x(), c.Relache.y()));
    G.Relacher(Ecran(c.Relache.x(), c.Relache.y()));
    EXPECT_EQ(FSuppressions, c.Suppressions);
    EXPECT_FALSE(G.Dragging());
  }
}

TEST_F(GlisserListe, ARefusedRequestShowsNoGhost) {
  G.RequeteSuppression = [](desktop::rules::TListCoord) { return false; };
  G.Armer(desktop::rules::AvecSuppression, Ecran(20, 30), {1, 2});
  G.Bouger(Ecran(27, 30));
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_FALSE(G.Dragging());
  EXPECT_FALSE(G.Relacher(Ecran(300, 30)));
  EXPECT_EQ(FSuppressions, 0);
}

TEST_F(GlisserListe, DefaultGhostColoursFollowTheMouse) {
  struct Cas {
    desktop::rules::TZkTOptions Mode;
    QColor Dehors;
  };
  for (const auto& c : {Cas{desktop::rules::AvecSuppression, QColor(255, 0, 0)}, Cas{desktop::rules::AvecDeplacement, QColor(0, 128, 0)}}) {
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

TEST_F(GlisserListe, ShowingTheRowsTheGhostTakesEachCellsTextYellowInsideRedOutside) {
  G.ShowZktLigne = true;
  // Rows 20 pixels high; no cell outside the list.
  G.CelluleSous = [this](QPoint p) {
    return FListe.rect().contains(p) ? desktop::rules::TListCoord{1, p.y() / 20} : desktop::rules::kAucuneCellule;
  };
  G.SurAccederInfoFantome = [](desktop::rules::TListCoord c) {
    return c.Y == 3 || c.Y < 0 ? QString() : QStringLiteral("ligne %1").arg(c.Y);
  };
  int demandes = 0;
  G.SurAccederCouleursFantome = [&](QColor&, QColor&) { ++demandes; };  // not asked in this variant
  G.Armer(desktop::rules::AvecSuppression, Ecran(20, 30), {1, 1});
  G.AfficherFantome();
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), QStringLiteral("ligne 1"));
  EXPECT_EQ(Fantome()->Couleur(), QColor(255, 255, 0));
  EXPECT_EQ(Fantome()->CouleurTexte(), QColor(Qt::black));
  struct Cas {
    QPoint Point;
    QString Texte;
    QColor Fond, Forme;
  };
  const QColor jaune(255, 255, 0), rouge(255, 0, 0), noir(Qt::black), blanc(Qt::white);
  for (const auto& c : {Cas{{40, 45}, QStringLiteral("ligne 2"), jaune, noir},
                        Cas{{60, 70}, QString(12, QLatin1Char(' ')), jaune, noir},  // an empty text: twelve blanks
                        Cas{{60, 95}, QStringLiteral("ligne 4"), jaune, noir},
                        Cas{{260, 95}, QString(12, QLatin1Char(' ')), rouge, blanc}}) {
    G.Bouger(Ecran(c.Point.x(), c.Point.y()));
    EXPECT_EQ(Fantome()->Caption(), c.Texte) << c.Point.x() << "," << c.Point.y();
    EXPECT_EQ(Fantome()->Couleur(), c.Fond) << c.Point.x() << "," << c.Point.y();
    EXPECT_EQ(Fantome()->CouleurTexte(), c.Forme);
    EXPECT_TRUE(Fantome()->isVisible());
  }
  EXPECT_EQ(demandes, 0);
  EXPECT_TRUE(G.Relacher(Ecran(260, 95)));
  EXPECT_EQ(FSuppressions, 1);
  EXPECT_EQ(Fantome(), nullptr);
}

}  // namespace desktop::widgets::glisser_liste_test
