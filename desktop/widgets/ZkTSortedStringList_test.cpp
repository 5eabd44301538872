#include "desktop/widgets/ZkTSortedStringList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <memory>

#include "desktop/widgets/GlisserDeposer.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsListes.h"
#include "desktop/widgets/ZkTPanel.h"

namespace ZkTSortedStringList_test {

using desktop::widgets::TCurseurTri;
using desktop::widgets::Tris;
using desktop::widgets::TZkTSortedStringList;

using desktop::widgets::tests::Souris;

class ZkTSortedStringList : public desktop::widgets::tests::TFenetreAvecListe<TZkTSortedStringList> {
 protected:
  void SetUp() override {
    TFenetreAvecListe::SetUp();
    L->SurTrierColonnes = [this](QWidget* s, desktop::widgets::TypeTrisChanges t) {
      EXPECT_EQ(s, L);
      ++FTris;
      FDernier = t;
    };
    L->SurInverserTri = [this](QWidget*, desktop::widgets::TypeTrisChanges) { ++FInversions; };
  }
  int FTris = 0, FInversions = 0;
  desktop::widgets::TypeTrisChanges FDernier = 0;
};

TEST_F(ZkTSortedStringList, OneCursorShowsATwentyPixelPanelAndMovesTheListDown) {
  EXPECT_EQ(L->size(), QSize(320, 120));
  EXPECT_TRUE(L->PanelTri()->isHidden());
  EXPECT_EQ(L->Liste().geometry(), QRect(0, 0, 320, 120));
  ASSERT_NE(L->Curseur(1), nullptr);
  ASSERT_NE(L->Curseur(2), nullptr);
  L->SetNombreTris(1);
  EXPECT_FALSE(L->PanelTri()->isHidden());
  EXPECT_EQ(L->PanelTri()->geometry(), QRect(0, 0, 320, 20));
  EXPECT_EQ(L->Liste().geometry(), QRect(0, 20, 320, 100));
  EXPECT_FALSE(L->Curseur(1)->isHidden());
  EXPECT_TRUE(L->Curseur(2)->isHidden());
  EXPECT_EQ(L->Curseur(1)->height(), 18);
  EXPECT_EQ(L->PanelTri()->BevelOuter(), desktop::widgets::TBevelCut::bvLowered);
  // The plain cursors keep their own pictures, one per cursor.
  EXPECT_NE(desktop::widgets::tests::ComparerImages(L->Curseur(1)->ImageCurseur(), L->Curseur(2)->ImageCurseur()), "");
  L->SetNombreTris(9);
  EXPECT_EQ(L->NombreTris(), 2);
  EXPECT_FALSE(L->Curseur(2)->isHidden());
}

TEST_F(ZkTSortedStringList, OnlyThePictureDragsAndTheDropColumnIsUnderThePointer) {
  Colonnes(4);
  L->SetNombreTris(1);
  TCurseurTri* t = L->Curseur(1);
  t->SetNomColonne(u"A");
  t->SetLibelle(QStringLiteral("Nom"));
  // The label right after the picture, always shown.
  EXPECT_EQ(t->Label()->x(), t->LargeurImage());
  EXPECT_FALSE(t->Label()->isHidden());
  EXPECT_EQ(t->width(), t->LargeurImage() + t->Label()->width());
  FTris = FInversions = 0;
  const int y = 5;
  // By the label: nothing.
  const QPoint loin(L->Liste().Colonnes().PositionColParNom(u"C") + 5, y);
  Souris(t->Label(), QEvent::MouseButtonPress, {2, y});
  Souris(t->Label(), QEvent::MouseMove, loin - t->Label()->mapTo(L->PanelTri(), QPoint(0, 0)));
  Souris(t->Label(), QEvent::MouseButtonRelease, loin - t->Label()->mapTo(L->PanelTri(), QPoint(0, 0)));
  EXPECT_FALSE(t->Dragging());
  EXPECT_EQ(t->NomColonne(), u"A");
  EXPECT_EQ(FTris + FInversions, 0);
  // By the picture, grabbed near its right end: released with the pointer
  // just inside B while the picture's centre is still over A.
  const int li = t->LargeurImage();
  const int prise = li - 1;
  const int pointeur = L->Liste().Colonnes().PositionColParNom(u"B") + 2;
  const int centre = pointeur + li / 2 - prise;
  ASSERT_EQ(L->Liste().Colonnes().NomColonneALaPosition(centre), u"A");
  Souris(t->Image(), QEvent::MouseButtonPress, {prise, y});
  Souris(t->Image(), QEvent::MouseMove, {pointeur - t->x(), y});
  EXPECT_EQ(t->x(), centre - li / 2);
  Souris(t->Image(), QEvent::MouseButtonRelease, {pointeur - t->x(), y});
  EXPECT_EQ(t->NomColonne(), u"B");
  EXPECT_EQ(FTris, 1);
  EXPECT_EQ(FDernier, Tris(1));
}

TEST_F(ZkTSortedStringList, ResizingAColumnMovesTheCursorsAboveItAtOnce) {
  Colonnes(4);
  L->SetNombreTris(2);
  L->Curseur(1)->SetNomColonne(u"B");
  L->Curseur(2)->SetNomColonne(u"D");
  const int x1 = L->Curseur(1)->x(), x2 = L->Curseur(2)->x();
  // The user widens column A in the grid.
  L->Liste().DefinirLargeurColonne(0, 100);
  EXPECT_EQ(L->Curseur(1)->x(), x1 + 40);
  EXPECT_EQ(L->Curseur(2)->x(), x2 + 40);
  // Widening B itself recentres its cursor.
  L->Liste().DefinirLargeurColonne(1, 80);
  EXPECT_EQ(L->Curseur(1)->x(), x1 + 50);
  EXPECT_EQ(L->Curseur(2)->x(), x2 + 60);
}

TEST_F(ZkTSortedStringList, TheInnerListsMethodsAreReachedThroughTheControl) {
  Colonnes(3);
  L->InitialiserNombreLignes(6, 0, 0);
  EXPECT_TRUE(L->AjouterSelection(4));
  EXPECT_TRUE(L->AjouterSelection(2));
  EXPECT_EQ(L->NombreLignesSelectionnees(), 2u);
  EXPECT_EQ(L->LigneSelectionnee(1), 2);
  EXPECT_EQ(L->NumeroColonneParNom(u"B"), 2);
  EXPECT_EQ(L->NumeroColonneParNom(u"Z"), -1);
  ASSERT_TRUE(L->SupprimerColonne(1));
  EXPECT_EQ(L->TotalColCount(), 2);
  EXPECT_EQ(L->NomColonneNumero(1), u"B");
  EXPECT_FALSE(L->SupprimerColonne(9));
}

TEST_F(ZkTSortedStringList, TheGhostsColoursAreTheInnerListsUntilTheOwnerGivesThem) {
  EXPECT_FALSE(L->Liste().Glisser().SurAccederCouleursFantome);  // the inner list's defaults apply
  TZkTSortedStringList* emetteur = nullptr;
  L->SetSurAccederCouleursFantome([&](TZkTSortedStringList& s, QColor& fond, QColor& forme) {
    emetteur = &s;
    fond = Qt::blue;
    forme = Qt::white;
  });
  ASSERT_TRUE(L->Liste().Glisser().SurAccederCouleursFantome);
  QColor fond, forme;
  L->Liste().Glisser().SurAccederCouleursFantome(fond, forme);
  EXPECT_EQ(emetteur, L);
  EXPECT_EQ(fond, QColor(Qt::blue));
  EXPECT_EQ(forme, QColor(Qt::white));
  L->SetSurAccederCouleursFantome(nullptr);
  EXPECT_FALSE(L->Liste().Glisser().SurAccederCouleursFantome);
}

TEST_F(ZkTSortedStringList, ShowHintSwitchesTheInnerListsOrdinaryHints) {
  Colonnes(3);
  L->InitialiserNombreLignes(5, 0, 0);
  L->Liste().setToolTip(QStringLiteral("ordinaire"));
  QWidget* vue = L->Liste().viewport();
  const QPoint p(30, 60);
  QHelpEvent aide(QEvent::ToolTip, p, vue->mapToGlobal(p));
  for (const bool montre : {false, true}) {
    QToolTip::hideText();
    L->SetShowHint(montre);
    QApplication::sendEvent(vue, &aide);
    EXPECT_EQ(QToolTip::isVisible(), montre);
  }
  QToolTip::hideText();
}

// Its own drag and drop: what is dragged over or dropped on it (its
// children take none, so Qt brings it to the list), and the end of a drag
// it started.
TEST_F(ZkTSortedStringList, TheListsOwnDragEventsComeInItsCoordinates) {
  EXPECT_TRUE(L->acceptDrops());
  EXPECT_FALSE(L->Liste().viewport()->acceptDrops());
  EXPECT_FALSE(L->Liste().acceptDrops());
  QMimeData donnees;
  donnees.setText(QStringLiteral("x"));
  // Unanswered, a drag over it is refused.
  QDragEnterEvent refuse(QPoint(4, 4), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(L, &refuse);
  EXPECT_FALSE(refuse.isAccepted());
  std::vector<QPoint> survols, depots;
  L->OnDragOver = [&](TZkTSortedStringList& s, QObject*, QPoint p, bool& accepte) {
    EXPECT_EQ(&s, L);
    survols.push_back(p);
    accepte = p.x() < 50;
  };
  L->OnDragDrop = [&](TZkTSortedStringList&, QObject*, QPoint p) { depots.push_back(p); };
  QDragEnterEvent entre(QPoint(10, 30), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(L, &entre);
  EXPECT_TRUE(entre.isAccepted());
  QDragMoveEvent loin(QPoint(60, 30), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(L, &loin);
  EXPECT_FALSE(loin.isAccepted());
  QDropEvent lache(QPointF(12, 31), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(L, &lache);
  EXPECT_EQ(survols, (std::vector<QPoint>{QPoint(10, 30), QPoint(60, 30)}));
  EXPECT_EQ(depots, std::vector<QPoint>{QPoint(12, 31)});
  QObject* cible = reinterpret_cast<QObject*>(1);
  L->OnEndDrag = [&](TZkTSortedStringList&, QObject* c, QPoint p) {
    cible = c;
    EXPECT_EQ(p, QPoint(3, 4));
  };
  desktop::widgets::TEvenementFinGlisser fin(nullptr, QPoint(3, 4));
  QCoreApplication::sendEvent(L, &fin);
  EXPECT_EQ(cible, nullptr);
  // A drag the list starts and nobody takes ends with no target.
  cible = reinterpret_cast<QObject*>(1);
  L->OnEndDrag = [&](TZkTSortedStringList&, QObject* c, QPoint) { cible = c; };
  auto* texte = new QMimeData;
  texte->setText(QStringLiteral("y"));
  EXPECT_EQ(desktop::widgets::DemarrerGlisser(*L, texte, Qt::MoveAction), Qt::IgnoreAction);
  EXPECT_EQ(cible, nullptr);
}

}  // namespace ZkTSortedStringList_test
