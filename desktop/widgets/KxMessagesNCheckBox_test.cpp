#include "desktop/widgets/KxMessagesNCheckBox.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTimer>

#include "desktop/widgets/KxMessagesAvecDelai.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsInformation.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"

namespace desktop::widgets::kx_messages_ncheckbox_test {

using tests::ApplicationTest;
using B = TKxBDBouton;

using tests::TInformationEssai;

struct NCheckBox : ::testing::Test {
  QApplication& application = ApplicationTest();
  void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(NCheckBox, AMessageWithOnlyATextIs418By118AndTheDialogTakesThatSize) {
  TKxConfirmationNCheckBox c(nullptr);
  c.SetTexteMessage(QStringLiteral("Voulez-vous continuer ?"));
  TFrameNCheckBox* cadre = c.KxMessage().Cadre();
  ASSERT_NE(cadre, nullptr);
  EXPECT_EQ(cadre->size(), QSize(418, 118));
  EXPECT_EQ(c.ClientWidth(), 418);
  EXPECT_EQ(c.ClientHeight(), 118);
  EXPECT_EQ(c.GetTexteMessage(), QStringLiteral("Voulez-vous continuer ?"));
  EXPECT_TRUE(cadre->LabelMessage()->isVisibleTo(cadre));
  EXPECT_FALSE(cadre->ScrollBar()->isVisibleTo(cadre));
}

TEST_F(NCheckBox, ATextTallerThanTheMaximumShowsTheScrollBarAndWrapsNarrower) {
  TKxInformationNCheckBox i(nullptr);
  QStringList lignes;
  for (int n = 0; n < 60; ++n) lignes << QStringLiteral("Ligne %1 du message").arg(n);
  i.SetTexteMessage(lignes.join(QLatin1Char('\n')));
  TFrameNCheckBox* cadre = i.KxMessage().Cadre();
  EXPECT_TRUE(cadre->ScrollBar()->isVisibleTo(cadre));
  EXPECT_EQ(cadre->height(), 418);
  EXPECT_EQ(cadre->LabelMessage()->width(), 418 - 19 - 2 - 30);
  EXPECT_EQ(cadre->ScrollBar()->x(), 418 - 18);
  EXPECT_EQ(cadre->ScrollBar()->maximum(), cadre->PanelMessages()->height() - 418);
  cadre->ScrollBar()->setValue(40);
  EXPECT_EQ(cadre->PanelMessages()->y(), -40);
  // Short again: the bar goes and the labels take the full width.
  i.SetTexteMessage(QStringLiteral("Court"));
  EXPECT_FALSE(cadre->ScrollBar()->isVisibleTo(cadre));
  EXPECT_EQ(cadre->LabelMessage()->width(), 418 - 30);
  EXPECT_EQ(cadre->height(), 118);
}

TEST_F(NCheckBox, ChoicesGoWhereThePositionSaysAndBadPositionsAppend) {
  TKxSkinBoiteDeDialogueNCheckBox d(nullptr, {B::KxBOK}, QStringLiteral("Choix"), nullptr);
  d.AjouterUneCheckBox(QStringLiteral("Un"), 0, QStringLiteral("un"), -1, false, {});
  d.AjouterUneCheckBox(QStringLiteral("Deux"), 0, QStringLiteral("deux"), 99, false, {});
  d.AjouterUneCheckBox(QStringLiteral("Zero"), 1, QStringLiteral("zero"), 0, false, {});
  d.AjouterUnBouton(QStringLiteral("Bouton"), QString(), -1, {});  // found by its caption
  EXPECT_EQ(d.GetNbCheckBox(), 4);
  EXPECT_EQ(d.GetNomChoix(1), QStringLiteral("zero"));
  EXPECT_EQ(d.GetNomChoix(2), QStringLiteral("un"));
  EXPECT_EQ(d.GetNomChoix(3), QStringLiteral("deux"));
  EXPECT_EQ(d.GetNomChoix(4), QStringLiteral("Bouton"));
  // Bad input: no such choice.
  EXPECT_EQ(d.GetNomChoix(0), QString());
  EXPECT_EQ(d.GetNomChoix(5), QString());
  EXPECT_FALSE(d.GetChoixChecked(QStringLiteral("inconnu")));
  d.SetChoixChecked(QStringLiteral("inconnu"), true);  // ignored
  EXPECT_EQ(d.GetNbCheckBox(), 4);
  // Stacked 4 apart, the level indents by 8.
  TFrameNCheckBox* cadre = d.KxMessage().Cadre();
  QWidget* zero = cadre->Choix(QStringLiteral("ZERO"));
  QWidget* un = cadre->Choix(QStringLiteral("un"));
  ASSERT_TRUE(zero && un);
  EXPECT_EQ(zero->pos(), QPoint(8, 0));
  EXPECT_EQ(un->pos(), QPoint(0, zero->height() + 4));
  EXPECT_TRUE(cadre->PanelCheckBox()->isVisibleTo(cadre));
  d.SupprimerUneCkeckBox(QStringLiteral("Un"));
  EXPECT_EQ(d.GetNbCheckBox(), 3);
  EXPECT_EQ(cadre->Choix(QStringLiteral("un")), nullptr);
}

TEST_F(NCheckBox, ACheckedRadioButtonUnchecksItsGroupWithoutFiringTheCallersEvent) {
  TKxConfirmationNCheckBox c(nullptr);
  int clicsA = 0, clicsB = 0;
  c.AjouterUnRadioButton(QStringLiteral("A"), 0, QStringLiteral("a"), -1, true, [&] { ++clicsA; });
  c.AjouterUnRadioButton(QStringLiteral("B"), 0, QStringLiteral("b"), -1, true, [&] { ++clicsB; });
  EXPECT_FALSE(c.GetChoixChecked(QStringLiteral("a")));
  EXPECT_TRUE(c.GetChoixChecked(QStringLiteral("b")));
  EXPECT_EQ(clicsA, 0);
  EXPECT_EQ(clicsB, 0);
  // Set afterwards, the event fires.
  c.SetChoixChecked(QStringLiteral("a"), true);
  EXPECT_EQ(clicsA, 1);
  EXPECT_FALSE(c.GetChoixChecked(QStringLiteral("b")));
  c.SetChoixGroupe(QStringLiteral("b"), 2);
  EXPECT_EQ(c.GetChoixGroupe(QStringLiteral("b")), 2);
  EXPECT_EQ(c.GetChoixGroupe(QStringLiteral("inconnu")), 0);
}

TEST_F(NCheckBox, TheBottomCheckBoxSitsAtTheBottomOfAShortMessage) {
  TKxConfirmationNCheckBox c(nullptr);
  c.SetTexteMessage(QStringLiteral("Texte"));
  c.SetTexteCheckBoxBas(QStringLiteral("Ne plus poser la question"));
  TFrameNCheckBox* cadre = c.KxMessage().Cadre();
  EXPECT_TRUE(cadre->CheckBoxBas()->isVisibleTo(cadre));
  EXPECT_EQ(cadre->CheckBoxBas()->y(), 118 - cadre->CheckBoxBas()->height() - 4);
  EXPECT_EQ(cadre->height(), 118);
  c.SetCheckBoxBasChecked(true);
  EXPECT_TRUE(c.GetCheckBoxBasChecked());
}

TEST_F(NCheckBox, WithoutTheFrameEveryOperationIsEmpty) {
  TKxSkinBoiteDeDialogue d(nullptr, QStringLiteral("Sans cadre"), {}, nullptr);
  TKxCustomNCheckBox acces(&d);
  acces.SetTexteMessage(QStringLiteral("perdu"));
  acces.AjouterUneCheckBox(QStringLiteral("x"), 0, QStringLiteral("x"), 0, true, {});
  EXPECT_EQ(acces.GetTexteMessage(), QString());
  EXPECT_EQ(acces.GetNbCheckBox(), 0);
  EXPECT_EQ(acces.GetLargeur(), 0);
  EXPECT_EQ(d.ClientWidth(), 300);
}

TEST_F(NCheckBox, TheSizesChangeTheFrame) {
  TKxInformationNCheckBox i(nullptr);
  i.SetLargeur(300);
  i.SetHauteurMin(60);
  EXPECT_EQ(i.GetLargeur(), 300);
  EXPECT_EQ(i.KxMessage().Cadre()->size(), QSize(300, 60));
  EXPECT_EQ(i.ClientWidth(), 300);
  EXPECT_EQ(i.ClientHeight(), 60);
  EXPECT_FALSE(i.BoutonFermerTitre());  // the N-check-box information keeps the cross hidden
}

TEST_F(NCheckBox, ATimedMessageClosesItselfWithResultOneUnlessClosedFirst) {
  TKxConfirmationNCheckBoxAvecDelai c(nullptr, {B::KxBYes, B::KxBNo}, nullptr);
  c.SetDelai(5000);
  ASSERT_NE(c.KxDelai().Timer(), nullptr);
  EXPECT_EQ(c.GetDelai(), 5000u);
  EXPECT_TRUE(c.KxDelai().Timer()->isActive());
  // The delay's end while shown modally closes it with OK.
  QTimer::singleShot(0, [&] { c.DelaiEcoule(); });
  EXPECT_EQ(c.ShowModal(), 1);
  c.SetDelai(0);
  EXPECT_EQ(c.KxDelai().Timer(), nullptr);
  EXPECT_EQ(c.GetDelai(), 0u);

  // Closed first: the user's answer.
  TKxConfirmationNCheckBoxAvecDelai d(nullptr, {B::KxBYes, B::KxBNo}, nullptr);
  d.SetDelai(5000);
  QTimer::singleShot(0, [&] {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&d, &e);
  });
  EXPECT_EQ(d.ShowModal(), 7);
}

TEST_F(NCheckBox, ADelayThatRunsOutBeforeTheShowOnlySetsTheResultAndTheTimerClosesIt) {
  TKxInformationNCheckBoxAvecDelai i(nullptr, nullptr);
  i.DelaiEcoule();  // not shown: nothing closes
  EXPECT_EQ(i.ModalResult(), 1);
  EXPECT_FALSE(i.isVisible());
  i.SetDelai(10);  // a real timer, through the modal loop
  EXPECT_EQ(i.ShowModal(), 1);
  EXPECT_EQ(i.DernierBoutonClique(), B::KxBAucun);
}

TEST_F(NCheckBox, TheTitlesNameTheApplicationTheMessagesWithTheirOwnName) {
  auto info = core::CreerRef<TInformationEssai>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(core::IInformationApplication::IID,
                                                           static_cast<core::IInformationApplication*>(info.Get()));
  EXPECT_EQ(TKxInformation(nullptr).Caption(), QStringLiteral("Information - Serveur"));
  EXPECT_EQ(TKxConfirmation(nullptr).Caption(), QStringLiteral("Confirmation - Serveur"));
  EXPECT_EQ(TKxInformationNCheckBox(nullptr).Caption(), QStringLiteral("Information - Serveur HTTP"));
  EXPECT_EQ(TKxConfirmationNCheckBox(nullptr).Caption(), QStringLiteral("Confirmation - Serveur HTTP"));
  core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IInformationApplication::IID);
  EXPECT_EQ(TKxConfirmationNCheckBox(nullptr).Caption(), QStringLiteral("Confirmation"));
}

}  // namespace desktop::widgets::kx_messages_ncheckbox_test
