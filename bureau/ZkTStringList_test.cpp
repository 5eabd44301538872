#include "bureau/ZkTStringList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <vector>

#include "bureau/Fantome.h"
#include "bureau/OutilsTestsBureau.h"
#include "bureau/Saisies.h"

namespace bureau::zkt_string_list_test {

using core::Integer;
using T = ui::TypeToucheDeValidation;

void Souris(QWidget* AViewport, QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons = Qt::LeftButton,
            Qt::KeyboardModifiers AMod = Qt::NoModifier) {
  const Qt::MouseButton b = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(AType, QPointF(APoint), QPointF(AViewport->mapToGlobal(APoint)), b, ABoutons, AMod);
  QApplication::sendEvent(AViewport, &e);
}

// Three columns whose cells hold texts; "Nom" and "Age" edit them in place.
class ListeChaines : public ::testing::Test {
 protected:
  void SetUp() override {
    L.resize(320, 200);
    L.SetRowCount(4);
    L.SetFixedRows(1);
    L.SetZkTOptions(ui::AvecModification | ui::AvecSuppression);
    auto& c = L.Colonnes();
    const auto editer = ui::TZkTEditCellProcObj(
        [this](ui::TListeAbstraite&, Integer col, Integer row, T& t, bool& continuer) {
          Editees.push_back({col, row});
          core::String texte = Textes[static_cast<size_t>(row)][static_cast<size_t>(col)];
          auto& liste = L;
          if (SaisirDansCellule(liste, TSimpleDataType::sftString, col, row, 0, true, false,
                                ValidationParRetourOuTabulation, t, texte))
            Textes[static_cast<size_t>(row)][static_cast<size_t>(col)] = texte;
          else
            continuer = false;  // a cancelled cell ends the cycle
        });
    c.DefinirColonne(u"Nom", 80, nullptr, nullptr, nullptr, editer);
    c.DefinirColonne(u"Classe", 60, nullptr, nullptr, nullptr, ui::TZkTEditCellProcObj());
    c.DefinirColonne(u"Age", 50, nullptr, nullptr, nullptr, editer);
    L.show();
  }
  void TearDown() override { LibererFantome(); }
  QPoint Centre(Integer col, Integer row) const {
    const platform::TRect r = L.CellRect(col, row);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Types into each field the cycle opens, one event apart.
  void Frappes(std::vector<QString> ATextes, std::vector<int> ATouches) {
    FTextes = std::move(ATextes);
    FTouches = std::move(ATouches);
    FIndice = 0;
    Suivante();
  }
  void Suivante() {
    QTimer::singleShot(0, &L, [this] {
      auto* champ = dynamic_cast<QWidget*>(ui::ChampsSaisieSimpleCourant);
      if (FIndice >= FTouches.size()) return;
      if (champ && champ->isVisible()) {
        for (QChar ch : FTextes[FIndice]) {
          QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
          QApplication::sendEvent(champ, &k);
        }
        QKeyEvent k(QEvent::KeyPress, FTouches[FIndice], Qt::NoModifier);
        ++FIndice;
        QApplication::sendEvent(champ, &k);
      }
      Suivante();
    });
  }

  QApplication& FApp = tests::ApplicationTest();
  TZkTStringList L;
  std::vector<ui::TListCoord> Editees;
  std::vector<std::vector<core::String>> Textes{4, std::vector<core::String>(3)};
  std::vector<QString> FTextes;
  std::vector<int> FTouches;
  size_t FIndice = 0;
};

TEST_F(ListeChaines, ADoubleClickEditsAlongTheRowWithTab) {
  Textes[2][0] = u"Ana";
  Frappes({QStringLiteral("\u0142"), QStringLiteral("\u03a9")}, {Qt::Key_Tab, Qt::Key_Tab});
  Souris(L.viewport(), QEvent::MouseButtonPress, Centre(0, 2));
  Souris(L.viewport(), QEvent::MouseButtonRelease, Centre(0, 2), Qt::NoButton);
  Souris(L.viewport(), QEvent::MouseButtonDblClick, Centre(0, 2));
  // Tab skips the column without a routine, and ends after the last one.
  EXPECT_EQ(Editees, (std::vector<ui::TListCoord>{{0, 2}, {2, 2}}));
  EXPECT_EQ(Textes[2][0], u"\u0142");  // all selected: the typed text replaced it
  EXPECT_EQ(Textes[2][2], u"\u03a9");
  EXPECT_FALSE(L.Cycles().EnEdition());
  EXPECT_TRUE(L.Options() & ui::goRangeSelect);
}

TEST_F(ListeChaines, ADoubleClickOnAColumnNotEditableEditsOnlyWithNearest) {
  Souris(L.viewport(), QEvent::MouseButtonDblClick, Centre(1, 1));
  EXPECT_TRUE(Editees.empty());
  L.Cycles().EditerAuPlusProche = true;
  Frappes({QString()}, {Qt::Key_Escape});
  Souris(L.viewport(), QEvent::MouseButtonDblClick, Centre(1, 1));
  EXPECT_EQ(Editees, (std::vector<ui::TListCoord>{{2, 1}}));
}

TEST_F(ListeChaines, DraggingARowOutDeletesIt) {
  int suppressions = 0;
  L.SurSuppression = [&](ui::TListeAbstraite&) { ++suppressions; };
  const QPoint p = Centre(0, 2);
  Souris(L.viewport(), QEvent::MouseButtonPress, p);
  ASSERT_NE(L.Glisser().TimerSuppression(), nullptr);
  Souris(L.viewport(), QEvent::MouseButtonRelease, p, Qt::NoButton);
  EXPECT_EQ(suppressions, 0);
  EXPECT_TRUE(L.LaLigneEstSelectionnee(2));

  Souris(L.viewport(), QEvent::MouseButtonPress, p);
  Souris(L.viewport(), QEvent::MouseMove, p + QPoint(0, 20), Qt::LeftButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Couleur(), QColor(0, 0, 128));
  Souris(L.viewport(), QEvent::MouseMove, QPoint(400, p.y()), Qt::LeftButton);
  EXPECT_EQ(Fantome()->Couleur(), QColor(255, 0, 0));
  Souris(L.viewport(), QEvent::MouseButtonRelease, QPoint(400, p.y()), Qt::NoButton);
  EXPECT_EQ(suppressions, 1);
  EXPECT_EQ(Fantome(), nullptr);
}

TEST_F(ListeChaines, ARightPressOnATitleWithAHintShowsTheBubble) {
  L.ShowZkTHint = true;
  L.Colonnes().DefinirHintColonne(3, u" l'\u00e2ge ");
  auto droit = [&](QEvent::Type t, QPoint p, Qt::MouseButtons b) {
    QMouseEvent e(t, QPointF(p), QPointF(L.viewport()->mapToGlobal(p)), Qt::RightButton, b, Qt::NoModifier);
    QApplication::sendEvent(L.viewport(), &e);
  };
  droit(QEvent::MouseButtonPress, Centre(0, 0), Qt::RightButton);  // no hint there
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_FALSE(L.DraggingPourZkTHint());
  droit(QEvent::MouseButtonPress, Centre(2, 0), Qt::RightButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), QStringLiteral("l'\u00e2ge"));
  EXPECT_TRUE(L.DraggingPourZkTHint());
  // Over a title without a hint the bubble hides and loses its text.
  QMouseEvent m(QEvent::MouseMove, QPointF(Centre(0, 0)), QPointF(L.viewport()->mapToGlobal(Centre(0, 0))),
                Qt::NoButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(L.viewport(), &m);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_TRUE(Fantome()->Caption().isEmpty());
  droit(QEvent::MouseButtonRelease, Centre(0, 0), Qt::NoButton);
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_FALSE(L.DraggingPourZkTHint());
  // The owner's text comes first.
  L.OnZkTHint = [](TZkTStringList&, Integer c, Integer) { return c == 0 ? QStringLiteral("nom") : QString(); };
  droit(QEvent::MouseButtonPress, Centre(0, 0), Qt::RightButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), QStringLiteral("nom"));
  droit(QEvent::MouseButtonRelease, Centre(0, 0), Qt::NoButton);
}

}  // namespace bureau::zkt_string_list_test
