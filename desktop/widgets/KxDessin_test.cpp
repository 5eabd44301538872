#include "desktop/widgets/KxDessin.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets::kx_dessin_test {

using tests::ApplicationTest;
using tests::ComparerImages;

QImage Blanche(int l, int h) {
  QImage i(l, h, QImage::Format_RGB32);
  i.fill(Qt::white);
  return i;
}

QFont Arial8() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  return f;
}

// The first and last columns and the last row holding a non-white pixel.
struct TEncre {
  int Gauche = -1, Droite = -1, Bas = -1;
};
TEncre Encre(const QImage& i) {
  TEncre e;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x)
      if ((i.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
        if (e.Gauche < 0 || x < e.Gauche) e.Gauche = x;
        e.Droite = std::max(e.Droite, x);
        e.Bas = std::max(e.Bas, y);
      }
  return e;
}

TEST(KxDessin, ButtonsAreSizedToTheirTextAndTheHouseStyle) {
  ApplicationTest();
  QPushButton b;
  const QString court = QStringLiteral("Ok"), long_ = QStringLiteral("Enregistrer les modifications");
  TKxRetaillageObjet::RetaillerBoutonPourTexte(&b, court, true);
  const int wc = TKxRetaillageObjet::LargeurTexteSelonPolice(b.font(), court);
  ASSERT_LT(wc + 30, 75);
  EXPECT_EQ(b.width(), 75);
  EXPECT_EQ(b.height(), 26);
  TKxRetaillageObjet::RetaillerBoutonPourTexte(&b, long_, true);
  const int wl = TKxRetaillageObjet::LargeurTexteSelonPolice(b.font(), long_);
  ASSERT_GT(wl + 30, 75);
  EXPECT_EQ(b.width(), wl + 30);
  TKxRetaillageObjet::RetaillerBoutonPourTexte(&b, court, false);
  EXPECT_EQ(b.width(), wc);
}

TEST(KxDessin, HatchingPaintsOnePixelThenGapsAndRunsAndShiftsEachRow) {
  ApplicationTest();
  QImage i = Blanche(14, 3);
  TKxDessinerObjet::DessinerHachures(i, QRect(0, 0, 14, 3), 2, 3, clBlack);
  auto rangee = [&](int y) {
    std::string s;
    for (int x = 0; x < 14; ++x) s += (i.pixel(x, y) & 0xFFFFFF) == 0 ? '#' : '.';
    return s;
  };
  EXPECT_EQ(rangee(0), "#...##...##...");
  EXPECT_EQ(rangee(1), "##...##...##..");
  EXPECT_EQ(rangee(2), "...##...##...#");
}

TEST(KxDessin, ACentredTextTooWideIsDrawnLeftAlignedThreePixelsIn) {
  ApplicationTest();
  const QString texte = QStringLiteral("Un texte bien plus large que son cadre");
  const QRect r(10, 2, 60, 16);
  QImage obtenue = Blanche(100, 20), attendue = Blanche(100, 20);
  {
    QPainter p(&obtenue);
    p.setFont(Arial8());
    TKxEcrireTexte::AfficherChaineDansCanvas(&p, r, texte, DT_CENTER | DT_VCENTER);
  }
  {
    QPainter p(&attendue);
    p.setFont(Arial8());
    p.drawText(r.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, texte);
  }
  EXPECT_EQ(ComparerImages(obtenue, attendue), "");
  // A short text stays centred.
  QImage court = Blanche(100, 20);
  {
    QPainter p(&court);
    p.setFont(Arial8());
    TKxEcrireTexte::AfficherChaineDansCanvas(&p, r, QStringLiteral("Ok"), DT_CENTER | DT_VCENTER);
  }
  EXPECT_GT(Encre(court).Gauche, r.left() + 15);
}

TEST(KxDessin, AnAmpersandIsShownAsItselfWithNothingUnderlined) {
  ApplicationTest();
  const QRect r(0, 0, 80, 20);
  QImage obtenue = Blanche(80, 20), litterale = Blanche(80, 20), soulignee = Blanche(80, 20);
  {
    QPainter p(&obtenue);
    p.setFont(Arial8());
    DessinerTexteDansRect(&p, r, QStringLiteral("A&B"), DT_VCENTER);
  }
  {
    QPainter p(&litterale);
    p.setFont(Arial8());
    p.drawText(r, Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, QStringLiteral("A&&B"));
  }
  {
    QPainter p(&soulignee);
    p.setFont(Arial8());
    p.drawText(r, Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, QStringLiteral("A&B"));
  }
  EXPECT_EQ(ComparerImages(obtenue, litterale), "");
  EXPECT_NE(ComparerImages(obtenue, soulignee), "");
  EXPECT_EQ(TKxEcrireTexte::DoublerEperluette(QStringLiteral("a&b&")), QStringLiteral("a&&b&&"));
}

TEST(KxDessin, ACellKeepsItsBottomAndInsetsItsSidesAndTop) {
  ApplicationTest();
  const QRect r(0, 0, 80, 30);
  QImage cellule = Blanche(80, 30), reference = Blanche(80, 30);
  {
    QPainter p(&cellule);
    p.setFont(Arial8());
    p.setBrush(Qt::white);
    DessinerTexteDansCellule(&p, r, 3, 2, QStringLiteral("Hg"), DT_BOTTOM);
  }
  {
    QPainter p(&reference);
    p.setFont(Arial8());
    p.drawText(r, Qt::AlignBottom | Qt::TextSingleLine, QStringLiteral("Hg"));
  }
  const TEncre a = Encre(cellule), b = Encre(reference);
  ASSERT_GE(b.Bas, 0);
  EXPECT_EQ(a.Bas, b.Bas);
  EXPECT_EQ(a.Gauche, b.Gauche + 3);
}

TEST(KxDessin, PathsAreShortenedWithRealMetricsKeepingTheDriveAndTheFile) {
  ApplicationTest();
  const QFontMetrics m(Arial8());
  const QString chemin = QStringLiteral("C:\\Documents partages\\Rapports annuels\\bilan.txt");
  const int complet = m.horizontalAdvance(chemin);
  EXPECT_EQ(TKxEcrireTexte::TruncatePath(chemin, &m, complet), chemin);
  EXPECT_EQ(TKxEcrireTexte::TruncatePath(chemin, nullptr, 10), chemin);
  const QString court = TKxEcrireTexte::TruncatePath(chemin, &m, complet - 20);
  EXPECT_LT(m.horizontalAdvance(court), complet - 20);
  EXPECT_TRUE(court.startsWith(QStringLiteral("C:\\Documents")));
  EXPECT_TRUE(court.endsWith(QStringLiteral("...\\Rapports annuels\\bilan.txt"))) << court.toStdString();
  QString t = QStringLiteral("Un long intitul\u00e9");
  TKxEcrireTexte::Truncate(t, &m, m.horizontalAdvance(t) - 5, QStringLiteral("..."));
  EXPECT_TRUE(t.endsWith(QStringLiteral("..."))) << t.toStdString();
  EXPECT_EQ(LargeurMaxLignes(&m, QStringLiteral("a\r\nune ligne plus longue\r\nb")),
            m.horizontalAdvance(QStringLiteral("une ligne plus longue")));
  EXPECT_EQ(LargeurMaxLignes(nullptr, QStringLiteral("a")), 0);
}

TEST(KxDessin, DoTransShowsTheParentsBackgroundUnderTheControl) {
  ApplicationTest();
  QWidget parent;
  parent.resize(100, 60);
  QPalette pal = parent.palette();
  pal.setColor(QPalette::Window, QColor(0x20, 0x80, 0x40));
  parent.setPalette(pal);
  parent.setAutoFillBackground(true);
  QWidget enfant(&parent);
  enfant.setGeometry(30, 20, 40, 20);
  for (bool peindre : {false, true}) {
    QImage i = Blanche(40, 20);
    {
      QPainter p(&i);
      TKxDessinerObjet::DoTrans(&p, &enfant, peindre);
    }
    QImage attendue(40, 20, QImage::Format_RGB32);
    attendue.fill(QColor(0x20, 0x80, 0x40));
    EXPECT_EQ(ComparerImages(i, attendue), "") << peindre;
  }
  QWidget orphelin;
  QImage i = Blanche(10, 10);
  {
    QPainter p(&i);
    TKxDessinerObjet::DoTrans(&p, &orphelin, true);
  }
  EXPECT_EQ(ComparerImages(i, Blanche(10, 10)), "");
}

TEST(KxDessin, AGradientGoesFromEachColourToTheNext) {
  ApplicationTest();
  QImage i = Blanche(101, 10);
  {
    QPainter p(&i);
    TKxDessinerObjet::DrawGradient(&p, QRect(0, 0, 101, 10), {clRed, 0xFF0000, clRed}, true);
  }
  EXPECT_GT(qRed(i.pixel(0, 5)), 240);
  EXPECT_GT(qBlue(i.pixel(50, 5)), 230);
  EXPECT_LT(qRed(i.pixel(50, 5)), 20);
  EXPECT_GT(qRed(i.pixel(98, 5)), 230);
}

TEST(KxDessin, TheContrastingTextColourResolvesSystemColours) {
  ApplicationTest();
  EXPECT_EQ(CouleurTexteContrastee(clBtnFace), core::Integer{0});  // Fusion's light button face
  EXPECT_EQ(CouleurTexteContrastee(0x800000), core::Integer{0xFFFFFF});
}

}  // namespace desktop::widgets::kx_dessin_test
