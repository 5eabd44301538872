#include "desktop/widgets/VclDlgs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsDialoguesFichiers.h"

namespace desktop::widgets::vcl_dlgs_test {

// Selects a folder of the shown list, as a click on it does.
void Selectionner(QFileDialog& ADialogue, const QString& AChemin) {
  auto* vue = ADialogue.findChild<QAbstractItemView*>(QStringLiteral("listView"));
  ASSERT_NE(vue, nullptr);
  auto* modele = qobject_cast<QFileSystemModel*>(vue->model());
  ASSERT_NE(modele, nullptr);
  const QModelIndex i = modele->index(AChemin);
  ASSERT_TRUE(i.isValid());
  vue->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

class VclDlgs : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationTest();
    ASSERT_TRUE(FDossier.isValid());
    QDir(FDossier.path()).mkdir(QStringLiteral("alpha"));
    QDir(FDossier.path()).mkdir(QStringLiteral("beta"));
    FAvant = std::filesystem::current_path();
  }
  void TearDown() override { std::filesystem::current_path(FAvant); }
  core::String Dossier(const char* ASous = nullptr) const {
    QString d = QDir(FDossier.path()).canonicalPath();
    if (ASous) d += QLatin1Char('/') + QString::fromLatin1(ASous);
    return d.toStdU16String() + u"/";
  }
  QTemporaryDir FDossier;
  std::filesystem::path FAvant;
};

TEST_F(VclDlgs, TheFolderChoosersFileNameAndFilterAreNotToBeTouched) {
  TChoixRepertoireDialog d;
  d.SetFileName(u"/tmp/x.txt");
  d.SetFilter(u"Textes|*.txt");
  EXPECT_EQ(d.FileName(), u"NE PAS TOUCHER");
  EXPECT_EQ(d.Filter(), u"NE PAS TOUCHER");
  EXPECT_EQ(d.DefaultExt, u"zzz");
  EXPECT_FALSE(d.Options & core::ofEnableSizing);
  EXPECT_FALSE(d.Options & core::ofFileMustExist);
  EXPECT_TRUE(d.Options & core::ofPathMustExist);
  EXPECT_EQ(d.ButtonAction()->objectName(), QStringLiteral("ButtonAction"));
  EXPECT_EQ(d.Panel()->objectName(), QStringLiteral("PanelNew"));
}

TEST_F(VclDlgs, WithNothingSelectedTheActionButtonReturnsTheShownFolder) {
  TChoixRepertoireDialog d;
  d.InitialDir = Dossier();
  d.LabelToButtonAction = u"Choisir";
  tests::PendantLaBoucleDialogue([&](QFileDialog& f) {
    EXPECT_EQ(d.ButtonAction()->text(), QStringLiteral("Choisir"));
    EXPECT_TRUE(d.ButtonAction()->isEnabled());
    EXPECT_FALSE(d.BoutonAccepter()->isVisible());
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("fileNameEdit"))->isVisible());
    d.ButtonAction()->click();
  });
  ASSERT_TRUE(d.Execute());
  EXPECT_EQ(d.FullPath(), Dossier());
  // The process's current directory followed.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(QDir(FDossier.path()).canonicalPath().toStdString()));
}

TEST_F(VclDlgs, WithASubFolderSelectedTheActionButtonReturnsIt) {
  TChoixRepertoireDialog d;
  d.InitialDir = Dossier();
  d.ActualiseCurrentDir = false;
  tests::PendantLaBoucleDialogue([&](QFileDialog& f) {
    Selectionner(f, QString::fromStdU16String(Dossier("alpha")).chopped(1));
    EXPECT_EQ(d.NameDirectorySelected(), u"alpha");
    EXPECT_TRUE(d.ButtonAction()->isEnabled());
    d.ButtonAction()->click();
  });
  ASSERT_TRUE(d.Execute());
  EXPECT_EQ(d.FullPath(), Dossier("alpha"));
  EXPECT_EQ(std::filesystem::current_path(), FAvant);
}

TEST_F(VclDlgs, TheActionButtonIsOffWhileItsFolderDoesNotExist) {
  TChoixRepertoireDialog d;
  d.InitialDir = Dossier();
  tests::PendantLaBoucleDialogue([&](QFileDialog& f) {
    Selectionner(f, QString::fromStdU16String(Dossier("beta")).chopped(1));
    EXPECT_TRUE(d.ButtonAction()->isEnabled());
    QDir(FDossier.path()).rmdir(QStringLiteral("beta"));
    d.DoSelectionChange();
    EXPECT_FALSE(d.ButtonAction()->isEnabled());
    f.reject();
  });
  EXPECT_FALSE(d.Execute());
}

TEST_F(VclDlgs, TheContainersStandAboveEverythingAndUnderTheFileList) {
  TCustomConteneursOpenDialog d;
  d.InitialDir = Dossier();
  std::vector<std::string> evenements;
  d.OnResize = [&](QObject*) { evenements.push_back("resize"); };
  d.OnAlign = [&](QObject*) { evenements.push_back("align"); };
  EXPECT_EQ(d.ConteneurHaut()->objectName(), QStringLiteral("MonConteneurHaut"));
  EXPECT_EQ(d.ConteneurMilieu()->objectName(), QStringLiteral("MonConteneurMilieu"));
  tests::PendantLaBoucleDialogue([&](QFileDialog& f) {
    auto* liste = f.findChild<QWidget*>(QStringLiteral("splitter"));
    auto* nom = f.findChild<QWidget*>(QStringLiteral("fileNameEdit"));
    auto* dossier = f.findChild<QWidget*>(QStringLiteral("lookInCombo"));
    f.resize(f.width() + 40, f.height() + 40);
    QApplication::processEvents();
    const auto bas = [](QWidget* w) { return w->mapTo(w->window(), QPoint(0, w->height())).y(); };
    const auto haut = [](QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)).y(); };
    EXPECT_EQ(d.ConteneurHaut()->height(), 50);
    EXPECT_EQ(d.ConteneurMilieu()->height(), 50);
    EXPECT_LE(bas(d.ConteneurHaut()), haut(dossier));
    EXPECT_LE(bas(liste), haut(d.ConteneurMilieu()));
    EXPECT_LE(bas(d.ConteneurMilieu()), haut(nom));
    f.reject();
  });
  d.Options |= core::ofEnableSizing;
  EXPECT_FALSE(d.Execute());
  ASSERT_GE(evenements.size(), 2u);
  EXPECT_EQ(evenements[evenements.size() - 2], "resize");
  EXPECT_EQ(evenements.back(), "align");
  // Closed, it reopens without sizing.
  EXPECT_FALSE(d.Options & core::ofEnableSizing);
}

TEST_F(VclDlgs, TheCustomisedDialogsKeepThePointerAndCallBackOnShow) {
  core::String libelle = u"Importer";
  int appels = 0;
  TCustomizeSaveDialog d(nullptr, &libelle, [&](TKxOpenDialog& ASender) {
    ++appels;
    auto* texte = static_cast<core::String*>(static_cast<TCustomizeOpenDialog&>(ASender).PointeurObject());
    ASender.BoutonAccepter()->setText(QString::fromStdU16String(*texte));
  });
  EXPECT_EQ(d.PointeurObject(), &libelle);
  d.InitialDir = Dossier();
  d.SetFileName(u"rapport.pdf");
  tests::PendantLaBoucleDialogue([&](QFileDialog& f) {
    EXPECT_EQ(d.BoutonAccepter()->text(), QStringLiteral("Importer"));
    EXPECT_EQ(f.acceptMode(), QFileDialog::AcceptSave);
    static_cast<QDialog&>(f).accept();
  });
  ASSERT_TRUE(d.Execute());
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(d.FileName(), Dossier() + u"rapport.pdf");
}

TEST_F(VclDlgs, ARowGoesIntoAGridAndTheOthersMoveDown) {
  QWidget w;
  auto* g = new QGridLayout(&w);
  auto* a = new QWidget(&w);
  auto* b = new QWidget(&w);
  auto* large = new QWidget(&w);
  g->addWidget(a, 0, 0);
  g->addWidget(b, 1, 1);
  g->addWidget(large, 0, 2, 2, 1);
  auto* nouveau = new QWidget(&w);
  InsererLigneGrille(g, 1, nouveau);
  const auto place = [&](QWidget* x) {
    int r, c, rs, cs;
    g->getItemPosition(g->indexOf(x), &r, &c, &rs, &cs);
    return std::tuple{r, c, rs, cs};
  };
  EXPECT_EQ(place(a), std::tuple(0, 0, 1, 1));
  EXPECT_EQ(place(nouveau), std::tuple(1, 0, 1, 3));
  EXPECT_EQ(place(b), std::tuple(2, 1, 1, 1));
  EXPECT_EQ(place(large), std::tuple(0, 2, 3, 1));
}

}  // namespace desktop::widgets::vcl_dlgs_test
