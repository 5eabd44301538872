#include "desktop/widgets/DialoguesFichiersBureau.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsDialoguesFichiers.h"

namespace desktop::widgets::dialogues_fichiers_bureau_test {

using core::TGenreDialogueFichier;
using core::TQuestionFichier;

void Accepter(QFileDialog& ADialogue, const QString& ANom) {
  ADialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(ANom);
  static_cast<QDialog&>(ADialogue).accept();
}

class DialoguesFichiersBureau : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationTest();
    ASSERT_TRUE(FTemp.isValid());
    FDossier = QDir(FTemp.path()).canonicalPath();
    for (const char* n : {"a.txt", "b.txt"}) {
      QFile f(FDossier + QLatin1Char('/') + QLatin1String(n));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
  }
  TQuestionFichier Question(TGenreDialogueFichier AGenre) const {
    TQuestionFichier q;
    q.Genre = AGenre;
    q.Titre = u"Titre";
    q.RepertoireInitial = FDossier.toStdU16String();
    q.Filtre = u"Textes|*.txt";
    return q;
  }
  QTemporaryDir FTemp;
  QString FDossier;
  TDialoguesFichiersBureau FDialogues;
};

TEST_F(DialoguesFichiersBureau, SavingAnswersThePathWithTheCallersButtonText) {
  TQuestionFichier q = Question(TGenreDialogueFichier::Enregistrer);
  q.LibelleBouton = u"Exporter";
  tests::PendantLaBoucleDialogue([](QFileDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Titre"));
    EXPECT_EQ(d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->text(), QStringLiteral("Exporter"));
    Accepter(d, QStringLiteral("sortie.txt"));
  });
  const core::TReponseFichier r = FDialogues.Enregistrer(q);
  ASSERT_TRUE(r.Confirme);
  EXPECT_EQ(QString::fromStdU16String(r.NomFichier), FDossier + QStringLiteral("/sortie.txt"));
  tests::PendantLaBoucleDialogue([](QFileDialog& d) { d.reject(); });
  EXPECT_FALSE(FDialogues.Ouvrir(Question(TGenreDialogueFichier::Ouvrir)).Confirme);
}

TEST_F(DialoguesFichiersBureau, OpeningSeveralAnswersEveryFile) {
  tests::PendantLaBoucleDialogue([](QFileDialog& d) {
    EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFiles);
    Accepter(d, QStringLiteral("\"a.txt\" \"b.txt\""));
  });
  const core::TReponseFichier r = FDialogues.OuvrirPlusieurs(Question(TGenreDialogueFichier::OuvrirPlusieurs));
  ASSERT_TRUE(r.Confirme);
  ASSERT_EQ(r.Fichiers.size(), 2u);
  EXPECT_EQ(QString::fromStdU16String(r.Fichiers[1]), FDossier + QStringLiteral("/b.txt"));
}

TEST_F(DialoguesFichiersBureau, AFolderComesBackWithItsDelimiterAndTheCurrentDirectoryStays) {
  const std::filesystem::path avant = std::filesystem::current_path();
  TQuestionFichier q = Question(TGenreDialogueFichier::Repertoire);
  q.NomFichier = FDossier.toStdU16String();
  q.LibelleBouton = u"Enregistrer ici";
  tests::PendantLaBoucleDialogue([](QFileDialog& d) {
    auto* action = d.findChild<QPushButton*>(QStringLiteral("ButtonAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Enregistrer ici"));
    action->click();
  });
  const core::TReponseFichier r = FDialogues.Repertoire(q);
  ASSERT_TRUE(r.Confirme);
  EXPECT_EQ(QString::fromStdU16String(r.NomFichier), FDossier + QLatin1Char('/'));
  EXPECT_EQ(std::filesystem::current_path(), avant);
}

TEST_F(DialoguesFichiersBureau, TheCheckBoxSaveShowsTheAskedBoxesAndAnswersTheirStates) {
  TQuestionFichier q = Question(TGenreDialogueFichier::EnregistrerAvecCases);
  q.TitreGroupe = u"Options";
  q.NombreCases = 2;
  q.TitresCases = {u"Avec les notes", u"Avec les absences", u"Invisible"};
  q.Cases = {true, false, true};
  tests::PendantLaBoucleDialogue([](QFileDialog& d) {
    std::vector<QCheckBox*> visibles;
    for (QCheckBox* c : d.findChildren<QCheckBox*>())
      if (c->isVisible()) visibles.push_back(c);
    ASSERT_EQ(visibles.size(), 2u);
    EXPECT_EQ(d.findChild<QGroupBox*>(QStringLiteral("GroupBoxParametres"))->title(), QStringLiteral("Options"));
    for (QCheckBox* c : visibles)
      if (c->text() == QStringLiteral("Avec les absences")) c->setChecked(true);
    Accepter(d, QStringLiteral("bulletin.txt"));
  });
  const core::TReponseFichier r = FDialogues.EnregistrerAvecCases(q);
  ASSERT_TRUE(r.Confirme);
  EXPECT_EQ((std::array<bool, 3>{r.Cases[0], r.Cases[1], r.Cases[2]}), (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(QString::fromStdU16String(r.NomFichier), FDossier + QStringLiteral("/bulletin.txt"));
}

}  // namespace desktop::widgets::dialogues_fichiers_bureau_test
