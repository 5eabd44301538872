#include "desktop/widgets/FicheGlobale.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <memory>
#include <vector>

#include "desktop/widgets/DialoguesCheckBox.h"
#include "desktop/widgets/EnfantsDeType.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsDialoguesFichiers.h"
#include "desktop/widgets/VclDlgs.h"

namespace desktop::widgets::fiche_globale_test {
namespace {

class FicheGlobale : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationTest();
    SetHintApplication({});
  }
  void TearDown() override { SetHintApplication({}); }
};

TEST_F(FicheGlobale, OneInstanceIsKnownWhileItLivesAndItIsNeverShown) {
  EXPECT_EQ(TFicheGlobale::FicheGlobale(), nullptr);
  {
    TFicheGlobale f;
    EXPECT_EQ(TFicheGlobale::FicheGlobale(), &f);
    EXPECT_EQ(f.objectName(), QStringLiteral("FicheGlobale"));
    EXPECT_FALSE(f.isVisible());
    f.show();
    f.setVisible(true);
    EXPECT_FALSE(f.isVisible());
    // Its dialogs: an open one, a save one and the archive's.
    ASSERT_NE(f.OpenDialogVLQ, nullptr);
    ASSERT_NE(f.SaveDialogVLQ, nullptr);
    ASSERT_NE(f.TimerMAJClient, nullptr);
    ASSERT_NE(f.ParametreZipSaveDialog1, nullptr);
    const struct {
      TKxOpenDialog* Dialogue;
      QFileDialog::AcceptMode Mode;
    } dialogues[] = {{f.OpenDialogVLQ, QFileDialog::AcceptOpen},
                     {f.SaveDialogVLQ, QFileDialog::AcceptSave},
                     {f.ParametreZipSaveDialog1, QFileDialog::AcceptSave}};
    for (const auto& d : dialogues) {
      tests::PendantLaBoucleDialogue([&d](QFileDialog& ADialogue) {
        EXPECT_EQ(ADialogue.acceptMode(), d.Mode) << d.Dialogue->objectName().toStdString();
        ADialogue.reject();
      });
      EXPECT_FALSE(d.Dialogue->Execute());
    }
  }
  EXPECT_EQ(TFicheGlobale::FicheGlobale(), nullptr);
}

// The start shows no file dialog: the form makes each on its first use,
// keeps it and owns it.
TEST_F(FicheGlobale, ItMakesEachFileDialogOnFirstUseAndKeepsIt) {
  TFicheGlobale f;
  EXPECT_TRUE(EnfantsDeType<TKxOpenDialog>(&f).empty());
  EXPECT_FALSE(f.OpenDialogVLQ.Cree());
  EXPECT_FALSE(f.SaveDialogVLQ.Cree());
  EXPECT_FALSE(f.ParametreZipSaveDialog1.Cree());

  TKxOpenDialog* enregistrer = f.SaveDialogVLQ;
  ASSERT_NE(enregistrer, nullptr);
  EXPECT_TRUE(f.SaveDialogVLQ.Cree());
  EXPECT_FALSE(f.OpenDialogVLQ.Cree());
  EXPECT_EQ(f.SaveDialogVLQ.get(), enregistrer);
  EXPECT_EQ(enregistrer->parent(), &f);
  EXPECT_EQ(enregistrer->objectName(), QStringLiteral("SaveDialogVLQ"));
  EXPECT_EQ(EnfantsDeType<TKxOpenDialog>(&f), std::vector<TKxOpenDialog*>{enregistrer});

  TParametreZipSaveDialog* archive = f.ParametreZipSaveDialog1;
  EXPECT_EQ(&*f.ParametreZipSaveDialog1, archive);
  EXPECT_EQ(archive->parent(), &f);
  EXPECT_EQ(EnfantsDeType<TKxOpenDialog>(&f).size(), 2u);
}

TEST_F(FicheGlobale, TheArchiveDialogsFiveBoxesStartWithOnlyTheJournalChecked) {
  TFicheGlobale f;
  TParametreZipSaveDialog& d = *f.ParametreZipSaveDialog1;
  EXPECT_EQ(d.NombreDeParametre(), 5u);
  const struct {
    const char16_t* Texte;
    bool Cochee;
  } attendues[] = {
      {u"Avec les photos", false},
      {u"Avec les lettres types", false},
      {u"Avec les courriers archiv\u00E9s", false},
      {u"Avec les documents joints", false},
      {u"Avec le journal d'\u00E9v\u00E8nements", true},
  };
  for (int i = 1; i <= 5; ++i) {
    const auto& a = attendues[i - 1];
    EXPECT_EQ(d.Parametre(i)->text(), QString::fromUtf16(a.Texte)) << "box " << i;
    EXPECT_EQ(d.Parametre(i)->isChecked(), a.Cochee) << "box " << i;
  }
  // Shown, the dialog has those five boxes and no sixth.
  tests::PendantLaBoucleDialogue([&d](QFileDialog& ADialogue) {
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(d.Parametre(i)->isVisible()) << "box " << i;
    EXPECT_FALSE(d.Parametre(6)->isVisible());
    ADialogue.reject();
  });
  EXPECT_FALSE(d.Execute());
}

TEST_F(FicheGlobale, TheLongHintIsWhatFollowsTheFirstBar) {
  const struct {
    const char* Hint;
    const char* Long;
  } cas[] = {
      {"Ouvrir|Ouvre une base", "Ouvre une base"},
      {"Ouvre une base", "Ouvre une base"},
      {"Court|Long|encore", "Long|encore"},
      {"Court|", ""},
      {"", ""},
  };
  for (const auto& c : cas) EXPECT_EQ(GetLongHint(QString::fromLatin1(c.Hint)), QString::fromLatin1(c.Long)) << c.Hint;
}

// A menu reports the item it highlights by sending its status tip to the
// widget that opened it (the bar), from where it climbs to the form.
TEST_F(FicheGlobale, ItsMenusHighlightedItemGivesTheApplicationsHintAndLeavingClearsIt) {
  TFicheGlobale f;
  auto* barre = new QMenuBar;
  QMenu* fichier = barre->addMenu(QStringLiteral("Fichier"));
  QAction* ouvrir = fichier->addAction(QStringLiteral("Ouvrir"));
  ouvrir->setStatusTip(QStringLiteral("Ouvrir|Ouvre une base"));
  QMenu* recentes = fichier->addMenu(QStringLiteral("R\u00E9centes"));
  recentes->menuAction()->setStatusTip(QStringLiteral("R\u00E9centes|Les bases ouvertes r\u00E9cemment"));
  QAction* sansHint = fichier->addAction(QStringLiteral("Quitter"));

  // Without a menu, the form leaves the hint alone.
  SetHintApplication(QStringLiteral("avant"));
  ouvrir->showStatusText(&f);
  EXPECT_EQ(HintApplication(), QStringLiteral("avant"));

  f.SetMenu(barre);
  EXPECT_EQ(f.Menu(), barre);
  EXPECT_EQ(barre->parentWidget(), &f);
  ouvrir->showStatusText(barre);
  EXPECT_EQ(HintApplication(), QStringLiteral("Ouvre une base"));
  recentes->menuAction()->showStatusText(barre);
  EXPECT_EQ(HintApplication(), QStringLiteral("Les bases ouvertes r\u00E9cemment"));
  sansHint->showStatusText(barre);
  EXPECT_EQ(HintApplication(), QString());

  // The bar freed elsewhere: the form has no menu again.
  delete barre;
  EXPECT_EQ(f.Menu(), nullptr);
}

}  // namespace
}  // namespace desktop::widgets::fiche_globale_test
