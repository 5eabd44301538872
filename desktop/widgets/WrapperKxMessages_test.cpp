#include "desktop/widgets/WrapperKxMessages.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

#include "desktop/widgets/KxMessagesAvecDelai.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::wrapper_kx_messages_test {

using tests::ApplicationTest;
using B = TKxBDBouton;
using G = core::TZkTMsgDlgType;

// Acts once on each modal dialog that comes on screen: what it offers is
// written down, then AReponse answers it.
class TRepondeur {
 public:
  struct TVu {
    QString Classe;
    std::vector<QString> Boutons;
    QString Texte;
    bool Croix = false;
  };
  std::vector<TVu> Vus;
  std::vector<QPointer<TKxCustomBoiteDeDialogue>> Dialogues;

  explicit TRepondeur(std::function<void(TKxCustomBoiteDeDialogue*)> AReponse) : FReponse(std::move(AReponse)) {
    FTimer.setInterval(1);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Tic(); });
    FTimer.start();
  }
  static void Echap(TKxCustomBoiteDeDialogue* d) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &e);
  }

 private:
  void Tic() {
    auto* d = dynamic_cast<TKxCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || (!Dialogues.empty() && Dialogues.back() == d)) return;
    TVu vu;
    vu.Classe = QString::fromLatin1(typeid(*d).name());
    for (int i = 0; i < kNombreBoutonsBoite; ++i)
      if (TKxbsSkinButton* b = d->Bouton(static_cast<B>(i))) vu.Boutons.push_back(b->Caption());
    if (auto* m = dynamic_cast<IKxMessagesNCheckBox*>(d)) vu.Texte = m->GetTexteMessage();
    vu.Croix = d->BoutonFermerTitre();
    Vus.push_back(vu);
    Dialogues.emplace_back(d);
    FReponse(d);
  }
  std::function<void(TKxCustomBoiteDeDialogue*)> FReponse;
  QTimer FTimer;
};

struct Routines : ::testing::Test {
  QApplication& application = ApplicationTest();
  void SetUp() override { InstallerMessagesBureau(); }
  void TearDown() override {
    core::ReinitialiserRoutinesMessages();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(Routines, OnceInstalledTheRoutinesShowDialogsAndReinitialisedTheyAreHeadlessAgain) {
  EXPECT_FALSE(core::MessagesSansEcran());
  TRepondeur r(&TRepondeur::Echap);
  EXPECT_EQ(core::AfficherBoiteMessage(true, u"Le texte", u"Le titre", G::MDTConfirmation, 3), 7);
  ASSERT_EQ(r.Vus.size(), 1u);
  EXPECT_EQ(r.Vus[0].Texte, QStringLiteral("Le texte"));
  core::ReinitialiserRoutinesMessages();
  EXPECT_TRUE(core::MessagesSansEcran());
  // Headless: the closing key's answer, no dialog.
  EXPECT_EQ(core::AfficherBoiteMessage(true, u"Le texte", u"Le titre", G::MDTConfirmation, 3), 7);
  EXPECT_EQ(r.Vus.size(), 1u);
  EXPECT_EQ(core::NombreMessagesAffiches(), 0);
}

TEST_F(Routines, TheButtonBitsGiveTheButtons) {
  struct Cas {
    G genre;
    core::Byte bits;
    std::vector<QString> boutons;
  };
  const Cas cas[] = {
      {G::MDTConfirmation, 12, {QStringLiteral("&Annuler"), QStringLiteral("&Valider")}},
      {G::MDTConfirmation, 8, {QStringLiteral("&Fermer")}},
      {G::MDTConfirmation, 8 | 1, {QStringLiteral("&Oui"), QStringLiteral("&Fermer")}},
      {G::MDTConfirmation, 3, {QStringLiteral("&Oui"), QStringLiteral("&Non")}},
      {G::MDTConfirmation, 32, {}},
      {G::MDTInformation, 3, {QStringLiteral("&Fermer")}},
      {G::MDTConseil, 7, {QStringLiteral("&Oui"), QStringLiteral("&Non"), QStringLiteral("&Annuler")}},
  };
  for (const Cas& c : cas) {
    TRepondeur r(&TRepondeur::Echap);
    core::AfficherBoiteMessage(true, u"t", u"", c.genre, c.bits);
    ASSERT_EQ(r.Vus.size(), 1u);
    EXPECT_EQ(r.Vus[0].Boutons, c.boutons) << int(c.bits);
  }
}

TEST_F(Routines, TheAnswersAreTheModalResults) {
  struct Cas {
    core::Byte bits;
    B clic;  // KxBAucun: Escape
    core::Integer reponse;
  };
  const Cas cas[] = {{0, B::KxBAucun, 1}, {3, B::KxBNo, 7}, {3, B::KxBAucun, 7}, {3, B::KxBYes, 6},
                     {12, B::KxBOK, 1},  {12, B::KxBAucun, 2}};
  for (const Cas& c : cas) {
    TRepondeur r([&](TKxCustomBoiteDeDialogue* d) {
      if (c.clic == B::KxBAucun)
        TRepondeur::Echap(d);
      else
        d->Bouton(c.clic)->ButtonClick();
    });
    EXPECT_EQ(core::AfficherBoiteMessage(true, u"t", u"", G::MDTConfirmation, c.bits), c.reponse) << int(c.bits);
    ASSERT_EQ(r.Vus.size(), 1u);
    if (c.bits == 0) EXPECT_TRUE(r.Vus[0].Boutons.empty());
  }
}

TEST_F(Routines, MessagesFreeThemselvesAndATitledDialogIsFreedByTheRoutine) {
  TRepondeur r(&TRepondeur::Echap);
  core::AfficherBoiteMessage(true, u"t", u"Titre", static_cast<G>(7), 8);
  core::AfficherBoiteMessage(true, u"t", u"", G::MDTConfirmation, 3);
  ASSERT_EQ(r.Dialogues.size(), 2u);
  EXPECT_TRUE(r.Vus[0].Classe.contains(QStringLiteral("TKxSkinBoiteDeDialogueNCheckBox")));
  EXPECT_FALSE(r.Dialogues[0]);  // freed before the routine returned
  EXPECT_TRUE(r.Dialogues[1]);   // frees itself at the next turn of the loop
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(r.Dialogues[1]);
}

TEST_F(Routines, NothingToShowAnswersAtOnceWithoutADialog) {
  TRepondeur r(&TRepondeur::Echap);
  EXPECT_EQ(core::AfficherBoiteMessage(false, u"t", u"", G::MDTConfirmation, 3), 6);
  EXPECT_EQ(core::AfficherBoiteMessage(false, u"t", u"", G::MDTInformation, 8), 1);
  EXPECT_TRUE(r.Vus.empty());
}

TEST_F(Routines, WithAControlTheTextIsNotShownAndTheControlGoesBack) {
  QWidget parent;
  auto* controle = new QWidget(&parent);
  controle->setGeometry(5, 6, 200, 80);
  QSize tailleContenu;
  QWidget* parentPendant = nullptr;
  TRepondeur r([&](TKxCustomBoiteDeDialogue* d) {
    tailleContenu = QSize(d->ClientWidth(), d->ClientHeight());
    parentPendant = controle->parentWidget();
    TRepondeur::Echap(d);
  });
  EXPECT_EQ(core::AfficherBoiteMessage(true, u"Texte cach\u00e9", u"Titre", G::MDTConfirmation, 3, controle), 7);
  ASSERT_EQ(r.Vus.size(), 1u);
  EXPECT_TRUE(r.Vus[0].Texte.isEmpty());
  EXPECT_EQ(tailleContenu, QSize(200, 80));
  EXPECT_NE(parentPendant, &parent);
  EXPECT_EQ(controle->parentWidget(), &parent);
  EXPECT_EQ(controle->geometry(), QRect(5, 6, 200, 80));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(controle->parentWidget(), &parent);  // the freed message did not take it along
}

TEST_F(Routines, AnInformationThatHasToWaitAnswersZero) {
  core::Integer pendant = -1;
  TRepondeur r([&](TKxCustomBoiteDeDialogue* d) {
    if (r.Vus.size() == 1) pendant = core::AfficherBoiteMessage(true, u"attend", u"", G::MDTInformation, 8);
    TRepondeur::Echap(d);
  });
  core::AfficherBoiteMessage(true, u"question", u"", G::MDTConfirmation, 3);
  EXPECT_EQ(pendant, 0);
  // It showed once the confirmation closed.
  ASSERT_EQ(r.Vus.size(), 2u);
  EXPECT_EQ(r.Vus[1].Texte, QStringLiteral("attend"));
}

TEST_F(Routines, ATimedInformationWithoutDelayStaysUntilClosedAndWithADelayClosesItself) {
  {
    bool minuteur = true;
    TRepondeur r([&](TKxCustomBoiteDeDialogue* d) {
      minuteur = dynamic_cast<IKxMessagesAvecDelai*>(d)->GetDelai() != 0;
      TRepondeur::Echap(d);
    });
    core::AfficherMessageAvecDelai(u"reste", u"Titre", 0, G::MDTInformation, 8);
    ASSERT_EQ(r.Vus.size(), 1u);
    EXPECT_FALSE(minuteur);
    EXPECT_EQ(r.Vus[0].Texte, QStringLiteral("reste"));
  }
  // A short delay closes it with nobody answering.
  TRepondeur muet([](TKxCustomBoiteDeDialogue*) {});
  core::AfficherMessageAvecDelai(u"part", u"", 20, G::MDTAlerte, 8);
  ASSERT_EQ(muet.Dialogues.size(), 1u);
  EXPECT_EQ(muet.Dialogues[0]->ModalResult(), 1);
}

}  // namespace desktop::widgets::wrapper_kx_messages_test
