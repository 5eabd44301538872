#include "desktop/widgets/KxBoiteDeDialogue.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTimer>

#include "desktop/widgets/KxSkinBoiteDeDialogue.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::kx_boite_de_dialogue_test {

using tests::ApplicationTest;
using B = TKxBDBouton;

// Runs AAction once the dialog's modal loop has started.
void PendantLaBoucle(std::function<void()> AAction) { QTimer::singleShot(0, std::move(AAction)); }

void Echap(QWidget* ACible) {
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(ACible, &e);
}

struct Boite : ::testing::Test {
  QApplication& application = ApplicationTest();
};

TEST_F(Boite, WithoutFrameTheContentIs300By100AndTheBorderAndBandAddToTheForm) {
  TKxBoiteDeDialogueGenerale d(nullptr);
  EXPECT_EQ(d.ClientWidth(), 300);
  EXPECT_EQ(d.ClientHeight(), 100);
  EXPECT_EQ(d.width(), 300 + 2 * kBordBoite);
  // Band, its 4-pixel gap and the form's border; no bar without buttons.
  EXPECT_EQ(d.height(), 100 + d.Titre()->height() + 4 + 2 * kBordBoite);
  EXPECT_FALSE(d.PanelBoutons()->isVisibleTo(&d));
}

TEST_F(Boite, YesAndNoStandRightAlignedInThatOrderAndEscapeAnswersNo) {
  TKxBoiteDeDialogueGenerale d(nullptr);
  d.SetBoutons({B::KxBYes, B::KxBNo});
  TKxbsSkinButton* oui = d.Bouton(B::KxBYes);
  TKxbsSkinButton* non = d.Bouton(B::KxBNo);
  ASSERT_TRUE(oui && non);
  EXPECT_EQ(oui->Caption(), QStringLiteral("&Oui"));
  EXPECT_EQ(non->Caption(), QStringLiteral("&Non"));
  EXPECT_EQ(non->geometry().right() + 1, d.PanelBoutons()->width());
  EXPECT_EQ(oui->geometry().right() + 1 + 2, non->x());  // 2 apart without skin
  EXPECT_EQ(d.PanelBoutons()->height(), 30);
  EXPECT_EQ(d.ClientHeight(), 100);  // the bar adds to the form, not to the content
  PendantLaBoucle([&] { Echap(oui); });
  EXPECT_EQ(d.ShowModal(), 7);
  EXPECT_EQ(d.DernierBoutonClique(), B::KxBNo);
}

TEST_F(Boite, TheClosingKeyAndTheTitleCrossPickTheCancelButton) {
  struct Cas {
    TKxBDBoutons boutons;
    bool parLaCroix;
    B attendu;
    int resultat;
  };
  const Cas cas[] = {
      {{B::KxBOK, B::KxBCancel}, false, B::KxBCancel, 2},
      {{B::KxBOK, B::KxBCancel}, true, B::KxBCancel, 2},
      {{}, false, B::KxBFermer, 1},
      {{B::KxBYes, B::KxBNo, B::KxBNoToAll}, false, B::KxBNoToAll, 9},
  };
  for (const Cas& c : cas) {
    TKxBoiteDeDialogueGenerale d(nullptr);
    d.SetBoutons(c.boutons);
    int croix = 0;
    d.OnBoutonFermerTitreClick = [&](QWidget*) { ++croix; };
    PendantLaBoucle([&] {
      if (c.parLaCroix)
        d.Titre()->Controle(TBoutonTitre::Fermer)->Click();
      else
        Echap(&d);
    });
    EXPECT_EQ(d.ShowModal(), c.resultat);
    EXPECT_EQ(d.DernierBoutonClique(), c.attendu);
    EXPECT_EQ(croix, c.parLaCroix ? 1 : 0);
  }
}

TEST_F(Boite, WithoutButtonsTheBarIsNotThere) {
  TKxBoiteDeDialogueGenerale d(nullptr);
  d.SetBoutons({B::KxBAucun});
  EXPECT_TRUE(d.Boutons().EstVide());
  EXPECT_EQ(d.PanelBoutons()->height(), 0);
  for (int i = 0; i < kNombreBoutonsBoite; ++i) EXPECT_EQ(d.Bouton(static_cast<B>(i)), nullptr);
}

TEST_F(Boite, CreateAndInterruptCloseWithResultZeroAndAClickedButtonIsRemembered) {
  for (B b : {B::KxBCreer, B::KxBInterrompre, B::KxBRetry, B::KxBExporter}) {
    TKxBoiteDeDialogueGenerale d(nullptr);
    d.SetBoutons({b, B::KxBCancel});
    PendantLaBoucle([&] { d.Bouton(b)->ButtonClick(); });
    EXPECT_EQ(d.ShowModal(), core::BoutonEnModalResult(b));
    EXPECT_EQ(d.DernierBoutonClique(), b);
  }
}

TEST_F(Boite, HidingTheTitleKeepsTheContentAndShrinksTheFormByTheBand) {
  TKxBoiteDeDialogueGenerale d(nullptr);
  d.SetBoutons({B::KxBOK});
  const int hauteur = d.height(), bande = d.Titre()->height();
  d.SetAvecTitre(false);
  EXPECT_EQ(d.ClientHeight(), 100);
  EXPECT_EQ(d.height(), hauteur - bande - 4);
  d.SetAvecTitre(true);
  EXPECT_EQ(d.height(), hauteur);
}

TEST_F(Boite, TheContentFollowsTheFrameAndTheFormNeverGetsNarrowerThanTheBar) {
  class TCadre : public TKxFrame {
   public:
    using TKxFrame::TKxFrame;
    bool ChargerDepuisRessource() override {
      resize(180, 70);
      return true;
    }
  };
  TKxBoiteDeDialogueGenerale d(nullptr);
  d.SetClassOfCadre(ClasseCadre<TCadre>());
  ASSERT_NE(d.Cadre(), nullptr);
  EXPECT_EQ(d.ClientWidth(), 180);
  EXPECT_EQ(d.ClientHeight(), 70);
  EXPECT_EQ(d.Cadre()->parentWidget(), d.PanelAffichage());
  d.SetBoutons({B::KxBYes, B::KxBYesToAll, B::KxBNo, B::KxBNoToAll, B::KxBCancel});
  EXPECT_GE(d.width(), d.PanelBoutons()->width() + 16);
  EXPECT_EQ(d.minimumWidth(), 1 + [&] {
    int s = 0;
    for (B b : {B::KxBYes, B::KxBYesToAll, B::KxBNo, B::KxBNoToAll, B::KxBCancel}) s += d.Bouton(b)->width() + 2;
    return s;
  }() + 16);
  d.SetClassOfCadre({});
  EXPECT_EQ(d.Cadre(), nullptr);
}

TEST_F(Boite, FocusedButtonReadsTheFormsFocusAndTheNearestDialogIsFound) {
  TKxBoiteDeDialogueGenerale d(nullptr);
  d.SetBoutons({B::KxBYes, B::KxBNo});
  d.show();
  d.SetBoutonFocused(B::KxBNo);
  EXPECT_EQ(d.BoutonFocused(), B::KxBNo);
  d.SetBoutonFocused(B::KxBCancel);  // absent: the bar takes it
  EXPECT_EQ(d.BoutonFocused(), B::KxBAucun);
  EXPECT_EQ(TKxCustomBoiteDeDialogue::GetBoiteDeDialogueParent(d.Bouton(B::KxBYes)), &d);
  EXPECT_EQ(TKxCustomBoiteDeDialogue::GetBoiteDeDialogueParent(&d), nullptr);
  d.hide();
}

TEST_F(Boite, UnskinnedTheBandIsVioletteAndTheOutlineIsDrawnInItsDarkColour) {
  TKxBoiteDeDialogueGenerale d(nullptr);
  d.SetCaption(QStringLiteral("Titre"));
  const QImage image = d.grab().toImage();
  const QColor fonce = VersQColor(JeuxCouleursViolette().CouleurFoncee);
  const QPoint dansLaBande = d.Titre()->geometry().topLeft() + QPoint(d.Titre()->width() / 2, 1);
  EXPECT_EQ(image.pixelColor(dansLaBande), fonce);
  // The outline's border, on the bottom edge's middle.
  EXPECT_EQ(image.pixelColor(d.width() / 2, d.height() - 1), fonce);
  EXPECT_EQ(image.pixelColor(d.width() / 2, d.height() - kBordBoite / 2),
            VersQColor(JeuxCouleursViolette().CouleurClaire));
}

TEST_F(Boite, TheSkinnedDialogTakesItsColoursFromTheSkinData) {
  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TKxSkinBoiteDeDialogue d(nullptr, {B::KxBOK, B::KxBCancel}, QStringLiteral("Titre"), {}, &skin);
  EXPECT_EQ(d.CouleurFond(), core::kJeuxCouleursOlive.CouleurLight);
  EXPECT_EQ(d.Arrondi().CouleurBordure().CouleurActive(), core::kJeuxCouleursOlive.CouleurFoncee);
  ASSERT_NE(d.TitreSkin(), nullptr);
  EXPECT_EQ(d.Titre()->Color(), core::kJeuxCouleursOlive.CouleurFoncee);
  d.TitreSkin()->SetActive(false);
  EXPECT_EQ(d.Titre()->Color(), core::kJeuxCouleursOlive.CouleurMoyen1);
  // Touching buttons with skin data.
  EXPECT_EQ(d.Bouton(B::KxBCancel)->geometry().right() + 1, d.Bouton(B::KxBOK)->x());
  EXPECT_EQ(d.Caption(), QStringLiteral("Titre"));
}

TEST_F(Boite, TheSkinnedBandsFollowTheirKindAndTakeTheSkinsPictures) {
  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  TBitmap croix;
  croix.Image = QImage(18, 18, QImage::Format_RGB32);
  croix.Image.fill(Qt::red);
  skin.AddImageASkinnee(croix, u"CroixPourFermetureFenetre", false, nullptr);
  TKxSkinPanelTitre bande;
  bande.SetBouton(TBoutonTitre::Fermer, true);
  bande.KxSkinInformations().SetKxSkinData(&skin);
  EXPECT_EQ(bande.Color(), core::kJeuxCouleursOlive.CouleurFoncee);
  EXPECT_EQ(bande.CouleurFinDegrade(), core::kJeuxCouleursOlive.CouleurMoyen1);
  ASSERT_NE(bande.Controle(TBoutonTitre::Fermer)->Bitmap(), nullptr);
  EXPECT_EQ(bande.Controle(TBoutonTitre::Fermer)->Bitmap()->Image.pixelColor(9, 9), QColor(Qt::red));
  bande.SetTypeTitre(EnumTypeTitre::TT_Secondaire);
  EXPECT_EQ(bande.Color(), core::kJeuxCouleursOlive.CouleurMoyen1);
  EXPECT_EQ(bande.CouleurDebutDegrade(), core::kJeuxCouleursOlive.CouleurMoyen1);
}

TEST_F(Boite, TheHelpButtonFallsBackToItsEventWithoutAHelpService) {
  TKxBoiteDeDialogueGenerale d(nullptr);
  d.SetAide(true);
  d.SetIdentifiantAide(QStringLiteral("AideMessages"));
  EXPECT_EQ(d.IdentifiantAide(), QStringLiteral("AideMessages"));
  int clics = 0;
  d.OnBoutonAideTitreClick = [&](QWidget* s) {
    EXPECT_EQ(s, &d);
    ++clics;
  };
  d.Titre()->Controle(TBoutonTitre::Aide)->Click();
  EXPECT_EQ(clics, 1);
  int configurations = 0;
  d.SetConfiguration(true);
  d.OnBoutonConfigurationTitreClick = [&](QWidget*) { ++configurations; };
  d.Titre()->Controle(TBoutonTitre::Configuration)->Click();
  EXPECT_EQ(configurations, 1);
}

}  // namespace desktop::widgets::kx_boite_de_dialogue_test
