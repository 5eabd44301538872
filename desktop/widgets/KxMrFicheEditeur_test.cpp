#include "desktop/widgets/KxMrFicheEditeur.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::kx_mr_fiche_editeur_test {

using tests::ApplicationTest;

struct MrFicheEditeur : ::testing::Test {
  QApplication& application = ApplicationTest();
};

TEST_F(MrFicheEditeur, TheContentIsAHelpFrame) {
  std::unique_ptr<TKxMrFicheEditeur> f(new TKxMrFicheEditeur(nullptr, {}, nullptr, TKxModeEditeur::KxMVisualisation));
  ASSERT_NE(f->CadreEditeur(), nullptr);
  EXPECT_EQ(f->CadreEditeur()->TypeEditeur(), TKxTypeEditeur::KxAide);
  EXPECT_EQ(f->ModeEditeur(), TKxModeEditeur::KxMVisualisation);
  EXPECT_NE(f->Bouton(TKxBDBouton::KxBFermer), nullptr);
  EXPECT_EQ(f->EditTitre(), nullptr);
}

TEST_F(MrFicheEditeur, DesignModeEditsTheTitleAndKeepsItBack) {
  std::unique_ptr<TKxMrFicheEditeur> f(new TKxMrFicheEditeur(nullptr, {}, nullptr, TKxModeEditeur::KxMVisualisation));
  f->SetCaption(QStringLiteral("Aide"));
  f->SetModeEditeur(TKxModeEditeur::KxMConception);
  EXPECT_EQ(f->ModeEditeur(), TKxModeEditeur::KxMConception);
  EXPECT_FALSE(f->CadreEditeur()->Editeur()->isReadOnly());
  ASSERT_NE(f->EditTitre(), nullptr);
  EXPECT_EQ(f->EditTitre()->text(), QStringLiteral("Aide"));
  EXPECT_EQ(f->EditTitre()->parentWidget(), f->Titre());
  f->EditTitre()->setText(QStringLiteral("Nouveau titre"));
  EXPECT_EQ(f->Caption(), QStringLiteral("Nouveau titre"));
  f->SetModeEditeur(TKxModeEditeur::KxMVisualisation);
  EXPECT_EQ(f->EditTitre(), nullptr);
  EXPECT_EQ(f->Caption(), QStringLiteral("Nouveau titre"));
  EXPECT_EQ(f->Titre()->Caption(), QStringLiteral("Nouveau titre"));
  f->SetModeEditeur(TKxModeEditeur::KxMConception);
  ASSERT_NE(f->EditTitre(), nullptr);
  EXPECT_EQ(f->EditTitre()->text(), QStringLiteral("Nouveau titre"));
}

TEST_F(MrFicheEditeur, AFileOutsideTheHelpFolderLoadsNothing) {
  std::unique_ptr<TKxMrFicheEditeur> f(
      new TKxMrFicheEditeur(nullptr, QStringLiteral("..\\x"), nullptr, TKxModeEditeur::KxMVisualisation));
  EXPECT_TRUE(f->CadreEditeur()->FichierRTF().isEmpty());
  EXPECT_TRUE(f->CadreEditeur()->Editeur()->toPlainText().isEmpty());
}

}  // namespace desktop::widgets::kx_mr_fiche_editeur_test
