#include "desktop/widgets/KxEcranPatience.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <memory>

#include "desktop/widgets/KxSkinMemo.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinCtrls.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsInformation.h"
#include "core/DictionnaireExtensions.h"

namespace desktop::widgets::kx_ecran_patience_test {

using tests::ApplicationTest;

struct EcranPatience : ::testing::Test {
  QApplication& application = ApplicationTest();
  static std::unique_ptr<TFichePatience> Message() {
    return std::unique_ptr<TFichePatience>(
        CreerFichePatience(nullptr, QStringLiteral("Appli"), QStringLiteral("Titre"), false, false, true, false));
  }
};

TEST_F(EcranPatience, TracingAppendsOrPrepends) {
  for (const auto& [envers, attendu] : {std::pair{false, "ab"}, std::pair{true, "ba"}}) {
    auto f = Message();
    f->SetTracerALEnvers(envers);
    f->Tracer(QStringLiteral("a"));
    f->Tracer(QStringLiteral("b"));
    EXPECT_EQ(f->Memo1->toPlainText(), QString::fromLatin1(attendu));
  }
}

TEST_F(EcranPatience, AMessageWindowHasTheTraceAndTheDisabledButtonBand) {
  auto f = Message();
  f->show();
  EXPECT_EQ(f->ClientHeight(), 351);
  EXPECT_GE(f->width(), 590);
  EXPECT_FALSE(f->BtnInterrompre->isEnabled());
  EXPECT_TRUE(f->PanelBouton->isVisible());
  EXPECT_FALSE(f->PanelGauge->isVisible());
  EXPECT_EQ(f->BtnInterrompre->Caption(), QStringLiteral("&Fermer"));
  EXPECT_TRUE(f->FinDeTraitement());
  EXPECT_EQ(f->Caption(), QStringLiteral("Appli"));
  // A long text widens it past 590.
  f->SetTexte(QString(200, QLatin1Char('W')));
  EXPECT_GT(f->width(), 590);
  // Everything: 51 + 45 + 44 + 300.
  std::unique_ptr<TFichePatience> tout(
      CreerFichePatience(nullptr, QStringLiteral("A"), QStringLiteral("B"), true, true, true, false));
  tout->show();
  EXPECT_EQ(tout->ClientHeight(), 440);
  EXPECT_EQ(tout->BtnInterrompre->Caption(), QStringLiteral("&Interrompre"));
  EXPECT_FALSE(tout->FinDeTraitement());
}

TEST_F(EcranPatience, OperationsAndPercentages) {
  std::unique_ptr<TFichePatience> f(
      CreerFichePatience(nullptr, QStringLiteral("A"), QStringLiteral("B"), true, true, false, false));
  f->SetNombreOperations(3);
  struct Cas {
    int numero, stocke;
    const char* texte;
  };
  for (const Cas& c : {Cas{2, 2, "66%"}, Cas{5, 3, "100%"}, Cas{-1, 0, "0%"}}) {
    f->SetNumeroOperation(c.numero);
    EXPECT_EQ(f->NumeroOperation(), c.stocke) << c.numero;
    EXPECT_EQ(f->PanelPourcent->text(), QString::fromLatin1(c.texte)) << c.numero;
  }
  f->SetPourcentageProgression(150);
  EXPECT_EQ(f->PanelPourcent->text(), QStringLiteral("100%"));
  const int avant = f->NombreTraitementsMessages();
  f->SetPourcentageProgression(40);
  f->SetPourcentageProgression(40);
  EXPECT_EQ(f->NombreTraitementsMessages(), avant + 1);
  // No operations: nothing changes.
  f->SetNombreOperations(0);
  f->SetNumeroOperation(1);
  EXPECT_EQ(f->PanelPourcent->text(), QStringLiteral("40%"));
}

TEST_F(EcranPatience, TheButtonInterruptsThenTheEndWaitsForTheUser) {
  std::unique_ptr<TFichePatience> f(
      CreerFichePatience(nullptr, QStringLiteral("A"), QStringLiteral("B"), true, true, true, false));
  f->show();
  EXPECT_FALSE(f->InterruptionDemandee());
  f->BtnInterrompre->OnClick();
  EXPECT_TRUE(f->InterruptionDemandee());
  // The end: ended by the button, then by hiding.
  for (bool parLeBouton : {true, false}) {
    f->show();
    QTimer::singleShot(0, f.get(), [&f, parLeBouton] {
      EXPECT_EQ(f->BtnInterrompre->Caption(), QStringLiteral("&Fermer"));
      EXPECT_TRUE(f->BtnInterrompre->isEnabled());
      if (parLeBouton)
        f->BtnInterrompre->OnClick();
      else
        f->hide();
    });
    f->TerminerTraitement();
    EXPECT_TRUE(f->InterruptionDemandee());
    EXPECT_TRUE(f->FinDeTraitement());
  }
  EXPECT_TRUE(f->Memo1->toPlainText().endsWith(QStringLiteral("Fin de traitement\nFin de traitement\n")));
}

// The application's message: the application's name above, the message's
// title as the text, the message in the trace; it waits for the close.
TEST_F(EcranPatience, AnApplicationMessageShowsItsTitleAndTextUntilTheUserClosesIt) {
  auto info = core::CreerRef<tests::TInformationEssai>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(core::IInformationApplication::IID,
                                                           static_cast<core::IInformationApplication*>(info.Get()));
  bool vue = false;
  QTimer::singleShot(0, [&vue] {
    TFichePatience* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = dynamic_cast<TFichePatience*>(w); p && p->isVisible()) f = p;
    ASSERT_NE(f, nullptr);
    vue = true;
    EXPECT_EQ(f->Caption(), QStringLiteral("Serveur"));
    EXPECT_EQ(f->PanelTexte->text(), QStringLiteral("Param\u00E8tres"));
    EXPECT_TRUE(f->Memo1->toPlainText().startsWith(QStringLiteral("Le fichier est illisible.\n")));
    EXPECT_TRUE(f->PanelTrace->isVisible());
    EXPECT_FALSE(f->PanelGauge->isVisible());
    EXPECT_EQ(f->ClientHeight(), 351);
    EXPECT_EQ(f->BtnInterrompre->Caption(), QStringLiteral("&Fermer"));
    EXPECT_TRUE(f->BtnInterrompre->isEnabled());
    // Return on the form's active control is the default button's.
    EXPECT_TRUE(f->BtnInterrompre->Default());
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : f->PanelPere, &entree);
  });
  AfficherMessageApplication(QStringLiteral("Param\u00E8tres"), QStringLiteral("Le fichier est illisible."));
  core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IInformationApplication::IID);
  EXPECT_TRUE(vue);
  // Closed and freed.
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(dynamic_cast<TFichePatience*>(w), nullptr);
}

}  // namespace desktop::widgets::kx_ecran_patience_test
