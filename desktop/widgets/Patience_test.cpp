#include "desktop/widgets/Patience.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <stdexcept>

#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::patience_test {

using tests::ApplicationTest;

// The waiting form on screen, if any.
TPatienter* FormeAffichee() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = dynamic_cast<TPatienter*>(w)) return p;
  return nullptr;
}

struct Patience : ::testing::Test {
  QApplication& application = ApplicationTest();
  void TearDown() override { core::RoutineExecuterAvecPatience() = nullptr; }
};

TEST_F(Patience, OneWordIsCentredInTheBandAndALongTextStartsAtTheTop) {
  TPatience2 court(QStringLiteral("Patientez"));
  EXPECT_EQ(court.size(), QSize(218, 49));
  const QLabel* t = court.Texte();
  EXPECT_EQ(t->width(), 160);
  EXPECT_LT(t->height(), 49);
  EXPECT_EQ(t->y(), (49 - t->height()) / 2);
  EXPECT_GT(t->y(), 0);
  TPatience2 long_(QStringLiteral("R\u00e9cup\u00e9ration de la version du Serveur en cours, puis de la liste des bases "
                                  "publi\u00e9es et de leurs param\u00e8tres ..."));
  EXPECT_GE(long_.Texte()->height(), 49);
  EXPECT_EQ(long_.Texte()->y(), 0);
  EXPECT_EQ(long_.Texte()->x(), 48);
  EXPECT_EQ(long_.windowModality(), Qt::ApplicationModal);
}

TEST_F(Patience, TheWaitingFormKeepsItsWidthForAShortTextAndWidensForALongOne) {
  TPatienter court(nullptr, QStringLiteral("Loading..."));
  EXPECT_EQ(court.width(), 172);
  EXPECT_EQ(court.Texte()->height(), 31);
  const QString texte = QStringLiteral("Suppression de services Windows en cours ...");
  TPatienter large(nullptr, texte);
  QFont dessin(QStringLiteral("Arial"));
  dessin.setPointSize(10);
  dessin.setBold(true);
  EXPECT_EQ(large.width(), QFontMetrics(dessin).horizontalAdvance(texte) + 16);
  EXPECT_GT(large.width(), 172);
  EXPECT_EQ(large.Caption(), texte);
  // The caption strip is navy under the text.
  const QImage image = large.grab().toImage();
  EXPECT_EQ(image.pixelColor(large.Texte()->geometry().topLeft() + QPoint(1, 1)), QColor(0, 0, 128));
}

TEST_F(Patience, TheWorkRunsWithTheFormShownAndAFailureGoesOnOnceItIsFreed) {
  InstallerPatienceBureau();
  QPointer<QWidget> vue;
  bool visible = false;
  core::ExecuterAvecPatience(u"Cr\u00e9ation du service Windows en cours ...", [&] {
    vue = FormeAffichee();
    visible = vue && vue->isVisible();
  });
  EXPECT_TRUE(visible);
  EXPECT_FALSE(vue);  // freed
  QPointer<QWidget> echec;
  bool echecMontre = false;
  EXPECT_THROW(core::ExecuterAvecPatience(u"Echec",
                                          [&] {
                                            echec = FormeAffichee();
                                            echecMontre = echec && echec->isVisible();
                                            throw std::runtime_error("travail");
                                          }),
               std::runtime_error);
  EXPECT_TRUE(echecMontre);
  EXPECT_FALSE(echec);  // hidden and freed before the failure reached here
  EXPECT_EQ(FormeAffichee(), nullptr);
  // A second call shows a fresh form.
  QPointer<QWidget> seconde;
  bool montree = false;
  core::ExecuterAvecPatience(u"Encore", [&] {
    seconde = FormeAffichee();
    montree = seconde && seconde->isVisible();
  });
  EXPECT_TRUE(montree);
  EXPECT_FALSE(seconde);
}

}  // namespace desktop::widgets::patience_test
