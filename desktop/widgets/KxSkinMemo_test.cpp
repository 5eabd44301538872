#include "desktop/widgets/KxSkinMemo.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QScrollBar>
#include <QWheelEvent>

#include "desktop/widgets/KxMenuItem.h"
#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/KxbsSkinCtrls.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::kx_skin_memo_test {

using tests::ApplicationTest;

QString Lignes(int n) {
  QStringList l;
  for (int i = 1; i <= n; ++i) l << QString::number(i);
  return l.join(QLatin1Char('\n'));
}

struct SkinMemo : ::testing::Test {
  QApplication& application = ApplicationTest();
  QWidget parent;
  TKxSkinMemo* memo = new TKxSkinMemo(&parent);
  TKxbsSkinScrollBar* barre = new TKxbsSkinScrollBar(Qt::Vertical, &parent);

  SkinMemo() {
    memo->resize(200, QFontMetrics(memo->font()).height() * 3 + 2);
    memo->SetVScrollBar(barre);
    parent.resize(300, 200);
    parent.show();
  }

  // The menu item of a caption.
  static QAction* Item(TKxSkinPopupMenu* m, const QString& ACaption) {
    for (QAction* a : m->actions())
      if (a->text() == ACaption) return a;
    return nullptr;
  }
};

TEST_F(SkinMemo, OutlineAndFrameless) {
  EXPECT_EQ(memo->Arrondi().RayonCourbure(), 2);
  EXPECT_EQ(memo->Arrondi().LargeurBordure(), 1u);
  EXPECT_EQ(memo->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(SkinMemo, TheBarShowsOnlyWhenTheTextOverflows) {
  memo->setPlainText(Lignes(10));
  EXPECT_TRUE(barre->isVisible());
  EXPECT_EQ(barre->minimum(), 0);
  EXPECT_EQ(barre->maximum(), 10);
  EXPECT_EQ(barre->pageStep(), 4);
  memo->setPlainText(Lignes(3));
  EXPECT_FALSE(barre->isVisible());
  EXPECT_EQ(barre->maximum(), 0);
  memo->hide();
  memo->setPlainText(Lignes(10));
  EXPECT_FALSE(barre->isVisible());
}

TEST_F(SkinMemo, TheWheelScrollsOneLineAndTheBarFollows) {
  memo->setPlainText(Lignes(10));
  QWheelEvent bas(QPointF(5, 5), memo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
  QApplication::sendEvent(memo->viewport(), &bas);
  EXPECT_EQ(memo->verticalScrollBar()->value(), 1);
  EXPECT_EQ(barre->value(), 1);
  QWheelEvent haut(QPointF(5, 5), memo->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(memo->viewport(), &haut);
  EXPECT_EQ(memo->verticalScrollBar()->value(), 0);
  // Moving the bar scrolls the memo.
  barre->setValue(3);
  EXPECT_EQ(memo->verticalScrollBar()->value(), 3);
}

TEST_F(SkinMemo, ContextMenuEnablingRules) {
  memo->setPlainText(QStringLiteral("abc"));
  QApplication::clipboard()->setText(QStringLiteral("presse"));
  memo->selectAll();
  TKxSkinPopupMenu* m = memo->CreerMenuSysteme();
  ASSERT_EQ(m->actions().size(), 8);
  EXPECT_FALSE(Item(m, QStringLiteral("Sélectionner tout"))->isEnabled());
  EXPECT_TRUE(Item(m, QStringLiteral("Couper"))->isEnabled());
  EXPECT_TRUE(Item(m, QStringLiteral("Coller"))->isEnabled());
  memo->setReadOnly(true);
  m = memo->CreerMenuSysteme();
  for (const QString& c : {QStringLiteral("Couper"), QStringLiteral("Coller"), QStringLiteral("Supprimer")})
    EXPECT_FALSE(Item(m, c)->isEnabled()) << c.toStdString();
  EXPECT_TRUE(Item(m, QStringLiteral("Copier"))->isEnabled());
  memo->setReadOnly(false);
  QTextCursor c = memo->textCursor();
  c.setPosition(1);
  memo->setTextCursor(c);
  m = memo->CreerMenuSysteme();
  EXPECT_TRUE(Item(m, QStringLiteral("Sélectionner tout"))->isEnabled());
  EXPECT_FALSE(Item(m, QStringLiteral("Copier"))->isEnabled());
  // "Supprimer" deletes the selection.
  memo->selectAll();
  m = memo->CreerMenuSysteme();
  Item(m, QStringLiteral("Supprimer"))->trigger();
  EXPECT_TRUE(memo->toPlainText().isEmpty());
}

TEST_F(SkinMemo, OnPopupSeesTheMenuBeforeItOpens) {
  QObject* vu = nullptr;
  bool ouvertAvant = true;
  memo->OnPopup = [&](QObject* m) {
    vu = m;
    ouvertAvant = static_cast<QWidget*>(m)->isVisible();
  };
  QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
  QApplication::sendEvent(memo, &e);
  ASSERT_NE(memo->MenuSysteme(), nullptr);
  EXPECT_EQ(vu, memo->MenuSysteme());
  EXPECT_FALSE(ouvertAvant);
  EXPECT_TRUE(memo->MenuSysteme()->isVisible());
  memo->MenuSysteme()->close();
}

}  // namespace desktop::widgets::kx_skin_memo_test

namespace desktop::widgets::kx_skin_memo_test {

// The memo's outline: one pixel of the mid grey of "Souris" on all four
// sides round the text's background, the same disabled, the four corners cut, and all of it following a
// resize.
TEST_F(SkinMemo, PixelsOfTheOutlineFollowTheSize) {
  memo->setPlainText(QStringLiteral("abc\ndef"));
  for (const QSize taille : {QSize(200, 80), QSize(150, 60)}) {
    memo->resize(taille);
    for (const bool actif : {true, false}) {
      memo->setEnabled(actif);
      QCoreApplication::processEvents();
      const QImage i = memo->grab().toImage();
      ASSERT_EQ(i.size(), taille);
      const int w = taille.width(), h = taille.height();
      const QRgb bord = 0xB3B3B3;
      const QRgb fond = memo->palette().color(actif ? QPalette::Active : QPalette::Disabled, QPalette::Base).rgb() & 0xFFFFFF;
      const struct {
        QPoint p;
        QRgb couleur;
      } points[] = {{{0, h / 2}, bord},     {{1, h / 2}, fond},     {{w - 1, h / 2}, bord}, {{w - 2, h / 2}, fond},
                    {{w / 2 + 20, 0}, bord}, {{w / 2 + 20, 1}, fond}, {{w / 2, h - 1}, bord}, {{w / 2, h - 2}, fond}};
      for (const auto& [p, couleur] : points)
        EXPECT_EQ(i.pixel(p) & 0xFFFFFF, couleur) << p.x() << "," << p.y() << " in " << w << "x" << h << " " << actif;
      for (const QPoint coin : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        EXPECT_FALSE(memo->mask().contains(coin)) << coin.x() << "," << coin.y();
      EXPECT_TRUE(memo->mask().contains(QPoint(w - 1, h / 2)));
    }
  }
}

}  // namespace desktop::widgets::kx_skin_memo_test
