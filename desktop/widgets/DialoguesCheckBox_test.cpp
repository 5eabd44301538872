#include "desktop/widgets/DialoguesCheckBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsDialoguesFichiers.h"
#include "desktop/widgets/Saisies.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::widgets::dialogues_check_box_test {

class DialoguesCheckBox : public ::testing::Test {
 protected:
  void SetUp() override { tests::ApplicationTest(); }
};

TEST_F(DialoguesCheckBox, TheCountShowsThatManyBoxesAtMostTenAndSizesTheMiddle) {
  TCustomCheckBoxSaveDialog d;
  EXPECT_EQ(d.NombreParametre(), 4u);
  EXPECT_FALSE(d.ConteneurHautVisible);
  EXPECT_EQ(d.GroupBox()->objectName(), QStringLiteral("GroupBoxParametres"));
  EXPECT_EQ(d.GroupBox()->title(), QStringLiteral("Param\u00E8tres"));
  EXPECT_TRUE(d.GroupBox()->font().bold());
  EXPECT_FALSE(d.CheckBox(1)->font().bold());
  EXPECT_EQ(d.CheckBox(7)->text(), QStringLiteral("Parametre 7"));
  struct Cas {
    unsigned Nombre, Visibles;
    int Hauteur;
  };
  for (const Cas& c : {Cas{15, 10, 230}, Cas{0, 0, 30}, Cas{3, 3, 90}}) {
    d.SetNombreParametre(c.Nombre);
    tests::PendantLaBoucleDialogue([](QFileDialog& f) { f.reject(); });
    EXPECT_FALSE(d.Execute());
    unsigned visibles = 0;
    for (int i = 1; i <= 10; ++i) {
      if (!d.CheckBox(i)->isHidden()) {
        ++visibles;
        EXPECT_EQ(d.CheckBox(i)->y(), 20 * i);
        EXPECT_EQ(d.CheckBox(i)->parentWidget(), d.GroupBox());
      }
    }
    EXPECT_EQ(visibles, c.Visibles) << c.Nombre;
    EXPECT_EQ(d.ConteneurMilieu()->height(), c.Hauteur) << c.Nombre;
    EXPECT_EQ(d.Dialogue()->acceptMode(), QFileDialog::AcceptSave);
  }
}

TEST_F(DialoguesCheckBox, TheCompactionDialogProposesTheArchiveOfTheChosenBase) {
  TParametreZipSaveDialog d;
  EXPECT_EQ(d.NombreDeParametre(), 4u);
  EXPECT_TRUE(d.PanelHautVisible());
  EXPECT_EQ(d.HauteurConteneurHaut, 25);
  EXPECT_EQ(d.Label()->text(), QStringLiteral("Base \u00E0 compacter"));
  EXPECT_EQ(d.Bouton()->text(), QStringLiteral("Parcourir"));
  EXPECT_EQ(d.Parametre(3)->text(), QStringLiteral("Avec les courriers archiv\u00E9s"));
  EXPECT_FALSE(d.ParcourirOpenDialog().Options & core::ofEnableSizing);
  struct Cas {
    const char16_t *Base, *Zip, *Case;
  };
  for (const Cas& c : {Cas{u"D:\\B\\x.vlq", u"D:\\B\\x(vlq).zip", u"x(vlq).zip"},
                       Cas{u"/b/base.vlqx", u"/b/base(vlqx).zip", u"base(vlqx).zip"},
                       Cas{u"/b/Lycee", u"/b/Lycee.zip", u"Lycee.zip"}}) {
    d.BaseChoisie(c.Base);
    EXPECT_EQ(d.EditBaseACompacter()->Caption(), QStringLiteral(" ") + QString::fromStdU16String(c.Base));
    EXPECT_EQ(d.FileName(), c.Zip);
    EXPECT_EQ(d.Enfant<QLineEdit>("fileNameEdit")->text(), QString::fromStdU16String(c.Case));
  }
  d.SetNombreDeParametre(15);
  EXPECT_EQ(d.NombreDeParametre(), 10u);
  // Shown, the group takes its compaction title and the label moves up.
  tests::PendantLaBoucleDialogue([&](QFileDialog& f) {
    EXPECT_EQ(d.GroupBoxParametre()->title(), QStringLiteral("Options de compactage"));
    EXPECT_EQ(d.Label()->y(), 5);
    EXPECT_TRUE(d.ConteneurHaut()->isVisible());
    f.reject();
  });
  EXPECT_FALSE(d.Execute());
}

TEST_F(DialoguesCheckBox, BrowsingRunsTheOpenDialogAndTakesTheBaseChosen) {
  QTemporaryDir dossier;
  ASSERT_TRUE(dossier.isValid());
  const QString base = QDir(dossier.path()).canonicalPath() + QStringLiteral("/Lycee.vlq");
  QFile f(base);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  TParametreZipSaveDialog d;
  d.ParcourirOpenDialog().InitialDir = QDir(dossier.path()).canonicalPath().toStdU16String();
  tests::PendantLaBoucleDialogue([&](QFileDialog& o) {
    EXPECT_EQ(o.pos(), TParametreZipSaveDialog::PlacementParcourir(QApplication::primaryScreen()->geometry().size()));
    o.selectFile(base);
    static_cast<QDialog&>(o).accept();
  });
  d.Bouton()->click();
  EXPECT_EQ(d.EditBaseACompacter()->Caption(), QStringLiteral(" ") + base);
  EXPECT_EQ(QString::fromStdU16String(d.FileName()), base.chopped(4) + QStringLiteral("(vlq).zip"));
  EXPECT_EQ(TParametreZipSaveDialog::PlacementParcourir(QSize(1920, 1080)), QPoint(960, 270));
}

TEST_F(DialoguesCheckBox, ADoubleClickEditsTheFieldInPlace) {
  TParametreZipSaveDialog d;
  d.Dialogue()->show();
  d.BaseChoisie(u"/b/ancienne.vlq");
  QTimer::singleShot(0, [] {
    auto* champ = dynamic_cast<TChampsSaisieSimple*>(desktop::rules::ChampsSaisieSimpleCourant);
    ASSERT_NE(champ, nullptr);
    EXPECT_EQ(champ->text(), QStringLiteral(" /b/ancienne.vlq"));
    EXPECT_EQ(champ->maxLength(), 255);
    champ->setText(QStringLiteral("/b/nouvelle.vlq"));
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(champ, &e);
  });
  QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(5, 5), d.EditBaseACompacter()->mapToGlobal(QPointF(5, 5)),
                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(d.EditBaseACompacter(), &e);
  EXPECT_EQ(d.EditBaseACompacter()->Caption(), QStringLiteral("/b/nouvelle.vlq"));
  d.Dialogue()->hide();
}

}  // namespace desktop::widgets::dialogues_check_box_test
