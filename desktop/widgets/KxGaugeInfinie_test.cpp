#include "desktop/widgets/KxGaugeInfinie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsJauge.h"
#include "desktop/rules/Bitmap32.h"

namespace desktop::widgets::kx_gauge_infinie_test {

using tests::ApplicationTest;
using tests::THorlogeManuelle;

constexpr QRgb kRouge = 0xFFFF0000;  // the gauge's default colour, $0000FF

// A glyph of AL x AH: a plain square of ACouleur framed by one pixel of
// ACadre.
TBitmap Glyphe(int AL, int AH, QRgb ACouleur, QRgb ACadre) {
  TBitmap b;
  b.Image = QImage(AL, AH, QImage::Format_RGB32);
  b.Image.fill(ACadre);
  QPainter(&b.Image).fillRect(1, 1, AL - 2, AH - 2, QColor::fromRgb(ACouleur));
  b.Transparent = true;
  return b;
}

// The x of the columns of the image's row AY whose pixel is AC.
std::vector<int> Colonnes(const QImage& AImage, int AY, QRgb AC) {
  std::vector<int> r;
  const QImage i = AImage.convertToFormat(QImage::Format_RGB32);
  for (int x = 0; x < i.width(); ++x)
    if ((i.pixel(x, AY) | 0xFF000000) == AC) r.push_back(x);
  return r;
}

// The runs of consecutive columns in a sorted list.
int Plages(const std::vector<int>& AColonnes) {
  int n = 0;
  for (size_t i = 0; i < AColonnes.size(); ++i)
    if (i == 0 || AColonnes[i] != AColonnes[i - 1] + 1) ++n;
  return n;
}

struct JaugeInfinie : ::testing::Test {
  QApplication& application = ApplicationTest();
  std::shared_ptr<THorlogeManuelle> Horloge = std::make_shared<THorlogeManuelle>();
  std::unique_ptr<QWidget> Fenetre = std::make_unique<QWidget>();

  // A 100 by 16 gauge without a glyph on a shown window, its worker on the
  // manual clock.
  TKxGaugeInfinie* Jauge(bool AGlyphe = false) {
    auto* j = new TKxGaugeInfinie(Fenetre.get());
    j->SetHorloge(Horloge);
    j->SetStartAuto(false);
    if (!AGlyphe) j->SetGlyph({});
    j->setGeometry(0, 0, 100, 16);
    Fenetre->resize(120, 40);
    Fenetre->show();
    j->show();
    return j;
  }
};

TEST_F(JaugeInfinie, TheStripHoldsTheCopiesTwoPixelsApartAndSetsTheHeight) {
  struct Cas {
    int largeur, hauteur, nombre, bande;
  };
  for (const Cas& c : {Cas{10, 12, 3, 34}, Cas{10, 8, 1, 10}, Cas{5, 20, 4, 26}}) {
    TKxGaugeInfinie j;
    j.SetNbImage(c.nombre);
    j.SetGlyph(Glyphe(c.largeur, c.hauteur, 0xFF00FF00, 0xFF000000));
    ASSERT_NE(j.Cursor(), nullptr);
    EXPECT_EQ(j.Cursor()->width(), c.bande) << c.largeur << " x " << c.nombre;
    EXPECT_EQ(j.Cursor()->height(), c.hauteur);
    EXPECT_EQ(j.height(), c.hauteur + 4);
    // Each copy starts with its frame; the gaps are transparent.
    for (int k = 0; k < c.nombre; ++k) EXPECT_EQ(j.Cursor()->pixel(k * (c.largeur + 2), 1), 0xFF000000u) << k;
    if (c.nombre > 1) {
      EXPECT_EQ(j.Cursor()->pixel(c.largeur, 1), 0xFFFF00FFu);
    }
  }
  // A new count rebuilds the strip; an empty glyph frees it.
  TKxGaugeInfinie j;
  j.SetGlyph(Glyphe(10, 12, 0xFF00FF00, 0xFF000000));
  j.SetNbImage(2);
  EXPECT_EQ(j.Cursor()->width(), 22);
  j.SetGlyph({});
  EXPECT_EQ(j.Cursor(), nullptr);
}

TEST_F(JaugeInfinie, CreatedWithItsDefaultsAndTheNamedImage) {
  TKxGaugeInfinie j;
  EXPECT_TRUE(j.StartAuto());
  EXPECT_EQ(j.CouleurFond(), 0xFFFFFF);
  EXPECT_EQ(j.NbImage(), 3);
  EXPECT_FALSE(j.ChangeCouleurPicture());
  EXPECT_EQ(j.Couleur(), 0x0000FF);
  EXPECT_EQ(j.TransparentColor(), clFuchsia);
  EXPECT_EQ(j.width(), 100);
  // The program's image is a 12-pixel glyph: the gauge is 16 high.
  ASSERT_FALSE(j.Glyph().Vide());
  EXPECT_EQ(j.height(), j.Glyph().Image.height() + 4);
  EXPECT_FALSE(j.Thread().Demarre());
}

TEST_F(JaugeInfinie, RecolouringMapsTheDominantColourToCouleur) {
  TKxGaugeInfinie j;
  j.SetGlyph(Glyphe(10, 10, 0xFF00FF00, 0xFF000000));
  // Not asked: the glyph keeps its colour.
  j.SetCouleur(0x0000FF);
  EXPECT_EQ(desktop::rules::CouleurDominante(EnvelopperImage(const_cast<QImage&>(j.Glyph().Image))), 0x00FF00);
  j.SetChangeCouleurPicture(true);
  EXPECT_EQ(j.Glyph().Image.pixel(5, 5), kRouge);
  EXPECT_EQ(j.Cursor()->pixel(12 + 5, 5), kRouge);
  // A new colour follows; the frame stays black.
  j.SetCouleur(0xFF0000);
  EXPECT_EQ(j.Glyph().Image.pixel(5, 5), 0xFF0000FFu);
  EXPECT_EQ(j.Cursor()->pixel(24 + 5, 5), 0xFF0000FFu);
  EXPECT_EQ(j.Glyph().Image.pixel(0, 0), 0xFF000000u);
  // The program's image is recoloured too.
  TKxGaugeInfinie defaut;
  defaut.SetChangeCouleurPicture(true);
  EXPECT_EQ(desktop::rules::CouleurDominante(EnvelopperImage(const_cast<QImage&>(defaut.Glyph().Image))), 0x0000FF);
}

TEST_F(JaugeInfinie, WithoutGlyphThreeRoundedBlocksMoveOnePixelEachTenMilliseconds) {
  TKxGaugeInfinie* j = Jauge();
  j->Start();
  ASSERT_TRUE(j->Thread().EnMarche());
  EXPECT_EQ(j->Thread().LargeurCarre(), 12);
  EXPECT_EQ(j->Thread().HauteurCarre(), 12);
  // From 2 - 3 x (12 + 2) = -40, forty steps bring the group to 0.
  ASSERT_TRUE(Horloge->Avancer(400));
  EXPECT_EQ(j->Thread().Position(), 0);
  const QImage avant = j->grab().toImage();
  const std::vector<int> rouges = Colonnes(avant, 8, kRouge);
  EXPECT_EQ(Plages(rouges), 3);
  ASSERT_EQ(rouges.size(), 36u);
  EXPECT_EQ(rouges.front(), 2);
  // The corners of a block are rounded; the frame surrounds the area.
  EXPECT_NE(avant.pixel(2, 2) | 0xFF000000, kRouge);
  EXPECT_EQ(avant.pixel(2, 8) | 0xFF000000, kRouge);
  EXPECT_EQ(avant.pixel(0, 8) | 0xFF000000, 0xFF999999u);
  EXPECT_EQ(avant.pixel(60, 8) | 0xFF000000, 0xFFFFFFFFu);

  ASSERT_TRUE(Horloge->Avancer(50));
  EXPECT_EQ(j->Thread().Position(), 5);
  const std::vector<int> apres = Colonnes(j->grab().toImage(), 8, kRouge);
  ASSERT_EQ(apres.size(), rouges.size());
  for (size_t i = 0; i < apres.size(); ++i) EXPECT_EQ(apres[i], rouges[i] + 5) << i;
}

TEST_F(JaugeInfinie, TheGroupReentersFromTheLeftAtWidthLessTwo) {
  TKxGaugeInfinie* j = Jauge();
  j->Start();
  ASSERT_TRUE(Horloge->Avancer(400 + 970));
  EXPECT_EQ(j->Thread().Position(), 97);
  ASSERT_TRUE(Horloge->Avancer(10));
  EXPECT_EQ(j->Thread().Position(), -40);
  ASSERT_TRUE(Horloge->Avancer(10));
  EXPECT_EQ(j->Thread().Position(), -39);
}

TEST_F(JaugeInfinie, AfterStopTheNextStartResumesFromPositionTwo) {
  TKxGaugeInfinie* j = Jauge();
  j->Start();
  ASSERT_TRUE(Horloge->Avancer(200));
  EXPECT_EQ(j->Thread().Position(), -20);
  j->Stop();
  EXPECT_TRUE(j->Thread().Suspended());
  EXPECT_EQ(j->Thread().Position(), 2);
  // Stopped, the area shows no block.
  EXPECT_TRUE(Colonnes(j->grab().toImage(), 8, kRouge).empty());
  j->Start();
  EXPECT_TRUE(j->Thread().EnMarche());
  ASSERT_TRUE(Horloge->Avancer(10));
  EXPECT_EQ(j->Thread().Position(), 3);
  // StartAuto drives the same two operations.
  j->SetStartAuto(true);
  j->SetStartAuto(false);
  EXPECT_TRUE(j->Thread().Suspended());
  EXPECT_EQ(j->Thread().Position(), 2);
}

TEST_F(JaugeInfinie, AHiddenGaugeStartsOnceShown) {
  TKxGaugeInfinie* j = Jauge();
  j->hide();
  j->Start();
  EXPECT_FALSE(j->Thread().Demarre());
  j->SetStartAuto(true);
  EXPECT_FALSE(j->Thread().Demarre());
  j->show();
  EXPECT_TRUE(j->Thread().EnMarche());
}

TEST_F(JaugeInfinie, TheWorkersRequestsAreShownOnceEachWhenTheBusyThreadAsks) {
  TKxGaugeInfinie* j = Jauge();
  j->Start();
  const int avant = j->ImagesAffichees();
  ASSERT_TRUE(Horloge->Avancer(50));
  // Five steps, one request pending: the main thread never ran its loop.
  EXPECT_EQ(j->ImagesAffichees(), avant);
  j->TraiterImagesEnAttente();
  EXPECT_EQ(j->ImagesAffichees(), avant + 1);
  j->TraiterImagesEnAttente();
  EXPECT_EQ(j->ImagesAffichees(), avant + 1);
}

TEST_F(JaugeInfinie, TheStripIsDrawnWithoutItsTransparentPixels) {
  TKxGaugeInfinie* j = Jauge(true);
  TBitmap g = Glyphe(10, 12, 0xFF00FF00, 0xFFFF00FF);  // a green square framed by the transparent colour
  j->SetGlyph(g);
  QImage image;
  j->ComposerImage(image, 4);
  EXPECT_EQ(image.size(), QSize(96, 12));
  EXPECT_EQ(image.pixel(4, 5), 0xFFFFFFFFu);   // the copy's transparent frame
  EXPECT_EQ(image.pixel(5, 5), 0xFF00FF00u);   // its square
  EXPECT_EQ(image.pixel(15, 5), 0xFFFFFFFFu);  // the gap
  EXPECT_EQ(image.pixel(17, 5), 0xFF00FF00u);  // the second copy
  // Partly out on both sides: nothing is written outside.
  j->ComposerImage(image, -30);
  EXPECT_EQ(image.pixel(0, 5), 0xFF00FF00u);
  j->ComposerImage(image, 90);
  EXPECT_EQ(image.pixel(95, 5), 0xFF00FF00u);
}

TEST_F(JaugeInfinie, DestroyedWithARequestPendingWhileItsWorkerWaitsOrIsPaused) {
  for (bool pause : {false, true}) {
    Horloge = std::make_shared<THorlogeManuelle>();
    TKxGaugeInfinie* j = Jauge();
    j->Start();
    ASSERT_TRUE(Horloge->Avancer(30));
    if (pause) j->Stop();
    const int affichees = j->ImagesAffichees();
    delete j;
    // The request left for the destroyed gauge goes with it.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(affichees, 0);
  }
}

// A gauge's end waits for its worker: the real clock's wake-up must end a
// wait in progress, or closing the gauge would wait out a whole frame.
TEST(HorlogeAnimationSysteme, AWakeUpEndsTheWaitInProgress) {
  const std::shared_ptr<THorlogeAnimation> h = HorlogeAnimationSysteme();
  std::atomic<bool> fini{false};
  std::thread dormeur([&] {
    h->Dormir(3600 * 1000);
    fini = true;
  });
  // A wake-up before the wait begins is not heard: repeated until one is.
  for (int i = 0; i < 10000 && !fini; ++i) {
    h->Reveiller();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  const bool reveille = fini;
  if (reveille)
    dormeur.join();
  else
    dormeur.detach();  // still asleep for an hour: left to the process's end
  EXPECT_TRUE(reveille);
}

}  // namespace desktop::widgets::kx_gauge_infinie_test
