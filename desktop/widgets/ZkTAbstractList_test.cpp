#include "desktop/widgets/ZkTAbstractList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <memory>
#include <vector>

#include "desktop/widgets/CurseursNommes.h"
#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets::zkt_abstract_list_test {

using core::Integer;

// A 400 x 300 client (the sunken edge adds 2 pixels a side), no bars.
class ListeAbstraiteQt : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationTest();
    L = std::make_unique<TZkTDrawAbstractList>();
    L->ScrollBars = desktop::rules::TScrollStyle::ssNone;
    L->MettreAJourBordure();
    L->resize(404, 304);
  }
  QImage Image() {
    L->show();
    QApplication::processEvents();
    return L->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  static QColor Rgb(Integer c) { return VersQColor(c); }
  std::unique_ptr<TZkTDrawAbstractList> L;
};

TEST_F(ListeAbstraiteQt, TheClientIsTheGeometrysSize) {
  Image();
  desktop::rules::TListZkTDrawInfo d;
  L->CalcDrawInfo(d);
  EXPECT_EQ(d.ListWidth, 400);
  EXPECT_EQ(d.ListHeight, 300);
  EXPECT_EQ(d.CoinFixeDroitX, 400);
}

TEST_F(ListeAbstraiteQt, ACellsScreenRectangleIsItsRectangleMovedToTheScreen) {
  Image();
  const platform::TRect r = L->CellRect(1, 2);
  ASSERT_FALSE(r.Vide());
  const QRect ecran = L->CellScreenRect(1, 2);
  EXPECT_EQ(ecran.topLeft(), L->viewport()->mapToGlobal(QPoint(r.Left, r.Top)));
  EXPECT_EQ(ecran.size(), QSize(r.Width(), r.Height()));
  EXPECT_FALSE(L->IsCellEnEdition(L->Current().X, L->Current().Y)) << "no modification cycle runs";
}

TEST_F(ListeAbstraiteQt, SelectionLinesAndTheAreaOutsideInTheirColours) {
  L->SetCouleurSelection(0x0000FF);
  L->DefinirSelection({1});
  L->Color = 0xFFFFFF;
  QImage i = Image();
  // Selected scrolling cell (1, 1) spans 65..128 x 25..48.
  EXPECT_EQ(QColor(i.pixel(80, 30)), Rgb(desktop::rules::kclHighlight));
  // The scrolling vertical line after column 1, and the horizontal one under row 2.
  EXPECT_EQ(QColor(i.pixel(129, 60)), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(QColor(i.pixel(150, 74)), QColor(0xC0, 0xC0, 0xC0));
  // Right of the last column and below the last row: the list's colour.
  EXPECT_EQ(QColor(i.pixel(350, 60)), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(QColor(i.pixel(100, 200)), QColor(0xFF, 0xFF, 0xFF));
  L->Color = 0xC0C0C0;
  L->viewport()->update();
  i = Image();
  EXPECT_EQ(QColor(i.pixel(129, 60)), QColor(0x80, 0x80, 0x80));
  L->Color = 0x00FFFF;
  L->SetOptions(static_cast<desktop::rules::TListOptions>(L->Options() & ~desktop::rules::goVertLine));
  i = Image();
  EXPECT_EQ(QColor(i.pixel(129, 60)), Rgb(0x00FFFF));
  EXPECT_EQ(QColor(i.pixel(130, 60)), Rgb(0x00FFFF));  // the next cell begins after the gap
  L->EstKxSkinListe = true;
  L->SetCouleurHorsListe(0x00FF00);
  L->viewport()->update();
  i = Image();
  EXPECT_EQ(QColor(i.pixel(350, 60)), Rgb(0x00FF00));
  EXPECT_EQ(QColor(i.pixel(100, 200)), Rgb(0x00FF00));
}

TEST_F(ListeAbstraiteQt, TheCreationRowAndItsCaption) {
  L->SetRowCount(6);
  L->SetFixedRows(2);
  L->SetZkTOptions(desktop::rules::AvecCreation);
  QImage i = Image();
  EXPECT_EQ(QColor(i.pixel(80, 30)), QColor(0x80, 0xFF, 0xFF));
  // Skinned, with both captions: the long one, bold, when it fits.
  L->EstKxSkinListe = true;
  L->SetCouleurFontCreation(0x000080);
  L->CreateBitmap = desktop::rules::TCreateBitmap::cbNone;
  L->LibelleCreationCourt = u"Nouveau";
  L->LibelleCreationLong = u"Nouvel élément de la liste";
  auto attendue = [&](const QString& texte, const QImage& obtenue, QRect r) {
    QImage e = obtenue.copy();
    QPainter p(&e);
    QFont gras = L->font();
    gras.setBold(true);
    p.setFont(gras);
    p.setBrush(QColor(0x80, 0xFF, 0xFF));
    p.setPen(Rgb(0x000080));
    DessinerTexteDansCellule(&p, r, 3, 2, texte, DT_LEFT | DT_SINGLELINE);
    p.end();
    return e.copy(r);
  };
  i = Image();
  const QRect r(0, 25, 324, 24);
  EXPECT_EQ(tests::ComparerImages(i.copy(r), attendue(QStringLiteral("< Nouvel élément de la liste >"), i, r)), "");
  L->resize(104, 304);
  i = Image();
  const QRect court(0, 25, 99, 24);
  EXPECT_EQ(tests::ComparerImages(i.copy(court), attendue(QStringLiteral("< Nouveau >"), i, court)), "");
}

TEST_F(ListeAbstraiteQt, OwnerDrawsOnlyTheCellsOfTheUpdatedRegion) {
  L->SetRowCount(1000001);
  std::vector<desktop::rules::TListCoord> cellules;
  L->OnDrawCell = [&](TZkTDrawAbstractList& l, Integer c, Integer r, platform::TRect& rect, desktop::rules::TListZkTDrawState) {
    ASSERT_NE(l.Canvas(), nullptr);
    cellules.push_back({c, r});
    l.Canvas()->fillRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top, Qt::red);
  };
  QImage i = Image();
  EXPECT_EQ(QColor(i.pixel(80, 30)), QColor(Qt::red));
  cellules.clear();
  L->viewport()->repaint(QRect(70, 30, 20, 5));
  EXPECT_EQ(cellules, (std::vector<desktop::rules::TListCoord>{{1, 1}}));
}

TEST_F(ListeAbstraiteQt, KeysWheelAndBarsMoveTheList) {
  L->ScrollBars = desktop::rules::TScrollStyle::ssBoth;
  L->MettreAJourBordure();
  L->SetRowCount(1000001);
  Image();
  EXPECT_EQ(L->verticalScrollBar()->maximum(), desktop::rules::kMaxPouce);
  L->setFocus();
  auto touche = [&](int k, const QString& t = {}) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, t);
    QApplication::sendEvent(L.get(), &e);
  };
  touche(Qt::Key_Down);
  EXPECT_EQ(L->LignesSelectionnees().VersTableau(), (std::vector<Integer>{1}));
  touche(Qt::Key_End);
  EXPECT_EQ(L->Row(), 1000000);
  EXPECT_EQ(L->verticalScrollBar()->value(), desktop::rules::kMaxPouce);
  touche(Qt::Key_Home);
  EXPECT_EQ(L->TopRow(), 1);
  QWheelEvent w(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(L->viewport(), &w);
  EXPECT_EQ(L->TopRow(), 2);
  L->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(L->TopRow(), L->CalcTopLeftMax({L->ColCount() - 1, L->RowCount() - 1}).Y);
  EXPECT_EQ(L->verticalScrollBar()->value(), desktop::rules::kMaxPouce);
}

TEST_F(ListeAbstraiteQt, TheNamedCursorsLiveWithTheList) {
  const Integer avant = NombreUtilisationsCurseurs();
  {
    TZkTDrawAbstractList autre;
    EXPECT_EQ(NombreUtilisationsCurseurs(), avant + 1);
  }
  EXPECT_EQ(NombreUtilisationsCurseurs(), avant);
}

TEST_F(ListeAbstraiteQt, TheOwnerFormIsTheFirstWindowUp) {
  QWidget fenetre;
  QWidget milieu(&fenetre);
  TZkTDrawAbstractList liste(&milieu);
  EXPECT_EQ(liste.OwnerForm(), &fenetre);
  EXPECT_EQ(TZkTCustomAbstractList::GetOwnerForm(&liste), &fenetre);
  EXPECT_EQ(TZkTCustomAbstractList::GetOwnerForm(&milieu), nullptr);
  EXPECT_EQ(L->OwnerForm(), nullptr);
}

TEST_F(ListeAbstraiteQt, TheCreationPicturesAreSilverTransparent) {
  L->ChargerBitmapsCreation();
  const QImage& g = L->ImageCreationGauche();
  ASSERT_FALSE(g.isNull());
  EXPECT_GT(g.width(), 2);
  EXPECT_EQ(qAlpha(g.pixel(0, 0)), 0);
  EXPECT_FALSE(L->ImageCreationDroite().isNull());
}

}  // namespace desktop::widgets::zkt_abstract_list_test
