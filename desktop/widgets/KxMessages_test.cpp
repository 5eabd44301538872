#include "desktop/widgets/KxMessages.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <vector>

#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets::kx_messages_test {

using tests::ApplicationTest;
using B = TKxBDBouton;

// Closes, one after the other, the modal dialogs that come on screen, with
// Escape; each one's caption is written down when it closes. AAvant runs on
// each dialog before it is closed (it may show another message on top).
class TRepondeur {
 public:
  std::vector<QString> Fermes;
  std::function<void(TKxCustomBoiteDeDialogue*)> Avant;

  TRepondeur() {
    FTimer.setInterval(1);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Tic(); });
    FTimer.start();
  }

 private:
  void Tic() {
    auto* d = dynamic_cast<TKxCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
    if (!d || !d->isVisible() || d == FEnCours) return;
    const QPointer<TKxCustomBoiteDeDialogue> garde(d);
    FEnCours = d;
    if (Avant) Avant(d);
    if (!garde) return;
    Fermes.push_back(d->Caption());
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d, &e);
    FEnCours = nullptr;
  }
  QTimer FTimer;
  TKxCustomBoiteDeDialogue* FEnCours = nullptr;
};

void LibererDiffere() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

TKxInformation* Information(const QString& ATitre) {
  auto* i = new TKxInformation(nullptr);
  i->SetCaption(ATitre);
  return i;
}

struct Messages : ::testing::Test {
  QApplication& application = ApplicationTest();
  void TearDown() override {
    LibererDiffere();
    EXPECT_EQ(TKxCustomMessage::NombreMessagesAffiches(), 0);
  }
};

TEST_F(Messages, InformationsAskedWhileAConfirmationIsOpenWaitAndFollowItInOrder) {
  TRepondeur r;
  QPointer<TKxInformation> i1 = Information(QStringLiteral("I1")), i2 = Information(QStringLiteral("I2"));
  size_t enAttentePendant = 0;
  r.Avant = [&](TKxCustomBoiteDeDialogue* d) {
    if (d->Caption() != QStringLiteral("C")) return;
    EXPECT_FALSE(i1->Afficher(true));
    EXPECT_FALSE(i2->Afficher(true));
    enAttentePendant = TKxCustomMessage::NombreMessagesEnAttente();
    EXPECT_FALSE(i1->isVisible());
  };
  QPointer<TKxConfirmation> c = new TKxConfirmation(nullptr);
  c->SetCaption(QStringLiteral("C"));
  EXPECT_FALSE(c->Afficher(true));
  EXPECT_EQ(enAttentePendant, 2u);
  EXPECT_EQ(r.Fermes, (std::vector<QString>{QStringLiteral("C"), QStringLiteral("I1"), QStringLiteral("I2")}));
  EXPECT_EQ(TKxCustomMessage::NombreMessagesEnAttente(), 0u);
  // Each freed itself once closed.
  LibererDiffere();
  EXPECT_FALSE(c);
  EXPECT_FALSE(i1);
  EXPECT_FALSE(i2);
}

TEST_F(Messages, AnInformationNotToBeShownAtOnceWaitsForTheNextIdleCall) {
  TRepondeur r;
  QPointer<TKxInformation> i = Information(QStringLiteral("I"));
  EXPECT_FALSE(i->Afficher(false));
  EXPECT_TRUE(r.Fermes.empty());
  EXPECT_EQ(TKxCustomMessage::NombreMessagesEnAttente(), 1u);
  TKxCustomMessage::AfficherLesMessages();
  EXPECT_EQ(r.Fermes, std::vector<QString>{QStringLiteral("I")});
  EXPECT_EQ(i->DernierBoutonClique(), B::KxBFermer);
  TKxCustomMessage::AfficherLesMessages();  // nothing left
  EXPECT_EQ(r.Fermes.size(), 1u);
}

TEST_F(Messages, AConfirmationAskedWhileAnInformationIsOpenShowsOnTopAtOnce) {
  TRepondeur r;
  bool informationVisibleDessous = false;
  QString dessus;
  r.Avant = [&](TKxCustomBoiteDeDialogue* d) {
    if (d->Caption() != QStringLiteral("I")) return;
    auto* c = new TKxConfirmation(nullptr);
    c->SetCaption(QStringLiteral("C"));
    // A timer does not fire again while its own slot runs: another one
    // closes the confirmation.
    QTimer::singleShot(5, [&, d] {
      auto* haut = dynamic_cast<TKxCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
      ASSERT_NE(haut, nullptr);
      dessus = haut->Caption();
      informationVisibleDessous = d->isVisible() && TKxCustomMessage::NombreMessagesAffiches() == 2;
      QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(haut, &e);
    });
    c->Afficher(true);
  };
  Information(QStringLiteral("I"))->Afficher(true);
  EXPECT_EQ(dessus, QStringLiteral("C"));
  EXPECT_TRUE(informationVisibleDessous);
  EXPECT_EQ(r.Fermes, std::vector<QString>{QStringLiteral("I")});
}

TEST_F(Messages, AConfirmationOffersYesAndNoWithTheFocusOnYesAndNoCross) {
  TKxConfirmation c(nullptr);
  EXPECT_EQ(c.Boutons(), (TKxBDBoutons{B::KxBYes, B::KxBNo}));
  EXPECT_EQ(c.Bouton(B::KxBYes)->Caption(), QStringLiteral("&Oui"));
  EXPECT_EQ(c.Bouton(B::KxBNo)->Caption(), QStringLiteral("&Non"));
  EXPECT_FALSE(c.BoutonFermerTitre());
  EXPECT_FALSE(c.Empilable());
  c.show();
  EXPECT_EQ(c.BoutonFocused(), B::KxBYes);
  c.hide();
}

TEST_F(Messages, AnInformationOffersOneFocusedCloseButtonAndTheCross) {
  TKxInformation i(nullptr);
  EXPECT_EQ(i.Boutons(), TKxBDBoutons{B::KxBFermer});
  EXPECT_EQ(i.Bouton(B::KxBFermer)->Caption(), QStringLiteral("&Fermer"));
  EXPECT_TRUE(i.BoutonFermerTitre());
  EXPECT_TRUE(i.Empilable());
  EXPECT_EQ(i.Caption(), QStringLiteral("Information"));  // no application information registered
  i.show();
  EXPECT_EQ(i.BoutonFocused(), B::KxBFermer);
  i.hide();
}

TEST_F(Messages, TheTitleBandsAreGreenRoseAndYellow) {
  TKxInformation i(nullptr);
  TKxConfirmation c(nullptr);
  TKxMrFiche m(nullptr);
  const std::pair<TKxCustomBoiteDeDialogue*, uint32_t> cas[] = {
      {&i, kTitreInformation}, {&c, kTitreConfirmation}, {&m, kTitreMrFiche}};
  for (const auto& [d, couleur] : cas) {
    const QImage image = d->grab().toImage();
    const QRect bande = d->Titre()->geometry();
    // Between the picture and the caption's end, on the band's top line.
    EXPECT_EQ(image.pixelColor(bande.center().x(), bande.top() + 1).rgb() & 0xFFFFFF, couleur);
  }
  // The content is white on the frame's grey, inside a three-pixel outline.
  EXPECT_EQ(c.PanelAffichage()->Color(), clWhite);
  EXPECT_EQ(c.Arrondi().LargeurBordure(), 3u);
  EXPECT_EQ(c.Arrondi().CouleurBordure().CouleurActive(), core::kJeuxCouleursSouris.CouleurFoncee);
  EXPECT_EQ(c.CouleurFond(), core::kJeuxCouleursSouris.CouleurLight);
  // The display panel's 6-pixel border counts in the content size.
  EXPECT_EQ(c.width(), 300 + 12 + 2 * kBordBoite);
}

TEST_F(Messages, TheSkinDataGivesTheFormAndBorderColours) {
  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TKxConfirmation c(nullptr, {B::KxBYes, B::KxBNo, B::KxBCancel}, {}, &skin);
  EXPECT_EQ(c.CouleurFond(), core::kJeuxCouleursOlive.CouleurLight);
  EXPECT_EQ(c.Arrondi().CouleurBordure().CouleurActive(), core::kJeuxCouleursOlive.CouleurFoncee);
  EXPECT_EQ(c.Titre()->Color(), core::CouleurDepuisRRGGBB(kTitreConfirmation));
  EXPECT_EQ(c.Boutons(), (TKxBDBoutons{B::KxBYes, B::KxBNo, B::KxBCancel}));
}

TEST_F(Messages, TheAssistantSheetShowsImageThreeOfTheHelpCharacter) {
  const auto octets = OctetsRessourceImage("MonsieurFiche");
  ASSERT_TRUE(octets);
  QImage planche;
  ASSERT_TRUE(planche.loadFromData(reinterpret_cast<const uchar*>(octets->data()), static_cast<int>(octets->size())));
  ASSERT_GE(planche.width(), 4 * 18);
  TKxMrFiche m(nullptr, QStringLiteral("Aide"), {}, nullptr);
  EXPECT_EQ(tests::ComparerImages(m.Image(), planche.copy(3 * 18, 0, 18, 18)), "");
  EXPECT_EQ(m.Boutons(), TKxBDBoutons{B::KxBFermer});
  EXPECT_TRUE(m.BoutonFermerTitre());
  EXPECT_FALSE(m.Empilable());
}

}  // namespace desktop::widgets::kx_messages_test
