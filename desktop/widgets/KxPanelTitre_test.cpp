#include "desktop/widgets/KxPanelTitre.h"

#include <gtest/gtest.h>

#include <QCursor>

#include "desktop/widgets/MonsieurFiche.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets::kx_panel_titre_test {

using tests::ApplicationTest;
using B = TBoutonTitre;

// A help service that remembers the pages it showed.
class TFauxMonsieurFiche : public core::TObjetInterfacable, public virtual IMonsieurFiche {
 public:
  std::vector<core::String> Pages;
  core::Integer AfficherMessageFormate(core::StringView) override { return 0; }
  core::String TitreMessageFormate(core::StringView) override { return {}; }
  void AfficherAide(core::StringView AIdentifiant) override { Pages.emplace_back(AIdentifiant); }
  core::String TitreAide(core::StringView AIdentifiant) override { return u"Aide : " + core::String(AIdentifiant); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IMonsieurFiche>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// A child that passes its enabled state on itself.
class TTransmetteur : public QWidget, public IKxTransmetteurActivation {
 public:
  using QWidget::QWidget;
  std::function<void(QWidget*)> GetSurActivationB() override { return {}; }
  void SetSurActivationB(std::function<void(QWidget*)>) override {}
  void MAJActivationDesDescandants(bool) override {}
};

struct Bandeau : ::testing::Test {
  QApplication& application = ApplicationTest();
  TKxPanelTitre bandeau;
};

TEST_F(Bandeau, CloseAndHelpGoFromTheRightAndTheCaptionStopsBeforeThem) {
  bandeau.resize(300, 22);
  bandeau.SetBouton(B::Fermer, true);
  bandeau.SetBouton(B::Aide, true);
  EXPECT_EQ(bandeau.Controle(B::Fermer)->geometry(), QRect(274, 2, 18, 18));
  EXPECT_EQ(bandeau.Controle(B::Aide)->x(), 248);
  EXPECT_EQ(bandeau.PositionAvantPermierBouton(), 240);
  bandeau.SetVertAutoSize(false);
  bandeau.SetCaption(QString(80, QLatin1Char('m')));  // far wider than the room left
  EXPECT_EQ(bandeau.LabelTitre()->x(), 8);
  EXPECT_LE(bandeau.LabelTitre()->width(), 240);
  EXPECT_GT(bandeau.LabelTitre()->width(), 200);
  bandeau.SetBouton(B::Aide, false);
  EXPECT_FALSE(bandeau.Bouton(B::Aide));
  EXPECT_EQ(bandeau.PositionAvantPermierBouton(), 274 - 8);
}

TEST_F(Bandeau, TheHeightFollowsTheCaptionAndReportsItsChange) {
  bandeau.resize(130, 40);
  std::vector<std::pair<int, int>> changements;
  bandeau.SurHauteurChange = [&](QWidget* s, int a, int n) {
    EXPECT_EQ(s, &bandeau);
    changements.emplace_back(a, n);
  };
  bandeau.SetCaption(QStringLiteral("Titre"));
  EXPECT_EQ(bandeau.height(), 22);
  EXPECT_EQ(changements, (std::vector<std::pair<int, int>>{{40, 22}}));
  const int ligne = bandeau.LabelTitre()->height();
  bandeau.SetCaption(QStringLiteral("Un titre vraiment long qui tiendra sur trois lignes ici"));
  ASSERT_GT(bandeau.LabelTitre()->height(), 2 * ligne);
  ASSERT_LT(bandeau.LabelTitre()->height(), 4 * ligne);
  EXPECT_EQ(bandeau.height(), bandeau.LabelTitre()->height() + 8);
  ASSERT_EQ(changements.size(), 2u);
  EXPECT_EQ(changements[1], std::make_pair(22, bandeau.height()));
}

TEST_F(Bandeau, ThePinClickedTwiceIsUpAndSharesItsGroupWithTheLessonToggle) {
  bandeau.resize(300, 22);
  bandeau.SetBouton(B::Punaise, true);
  bandeau.SetBasculeCours(true);
  int punaises = 0, bascules = 0;
  bandeau.OnPunaiseClick = [&](QWidget*) { ++punaises; };
  bandeau.OnBasculeCoursClick = [&](QWidget*) { ++bascules; };
  TKxFlatBoutonImage* punaise = bandeau.Controle(B::Punaise);
  TKxFlatBoutonImage* bascule = bandeau.Controle(B::BasculeCours);
  EXPECT_FALSE(bascule->Down());  // the lesson selection shows
  punaise->Click();
  EXPECT_TRUE(bandeau.BoutonDown(B::Punaise));
  punaise->Click();
  EXPECT_FALSE(bandeau.BoutonDown(B::Punaise));
  EXPECT_EQ(punaises, 2);
  punaise->Click();
  bascule->Click();
  EXPECT_TRUE(bascule->Down());
  EXPECT_FALSE(punaise->Down());
  EXPECT_FALSE(bandeau.AfficherCoursSelection());
  EXPECT_EQ(bascules, 1);
  punaise->Click();
  EXPECT_FALSE(bascule->Down());
}

TEST_F(Bandeau, CustomButtonsAreAppendedOrInsertedAndTheListGoesWithTheLast) {
  bandeau.resize(300, 22);
  bandeau.AjouterUnBouton(-1, QStringLiteral("Un"));
  bandeau.AjouterUnBouton(0, QStringLiteral("Deux"));
  bandeau.AjouterUnBouton(5, QStringLiteral("Trois"));
  ASSERT_NE(bandeau.ListeBoutonsPerso(), nullptr);
  std::vector<QString> noms;
  for (const auto& [nom, b] : *bandeau.ListeBoutonsPerso()) noms.push_back(nom);
  EXPECT_EQ(noms, (std::vector<QString>{QStringLiteral("Deux"), QStringLiteral("Un"), QStringLiteral("Trois")}));
  EXPECT_EQ(bandeau.ListeBoutonsPerso()->back().second->x(), 300 - 3 * 26);
  EXPECT_TRUE(bandeau.BoutonPersoExiste(QStringLiteral("TROIS")));
  bandeau.SupprimerUnBouton(QStringLiteral("absent"));
  EXPECT_EQ(bandeau.ListeBoutonsPerso()->size(), 3u);
  for (const char* n : {"un", "deux", "trois"}) bandeau.SupprimerUnBouton(QString::fromLatin1(n));
  EXPECT_EQ(bandeau.ListeBoutonsPerso(), nullptr);
  EXPECT_FALSE(bandeau.BoutonPersoExiste(QStringLiteral("Un")));
}

TEST_F(Bandeau, HelpShowsThePageThroughTheServiceElseCallsItsEvent) {
  bandeau.SetBouton(B::Aide, true);
  int clics = 0;
  bandeau.OnAideClick = [&](QWidget*) { ++clics; };
  bandeau.SetIdentifiantAide(QStringLiteral("PageReglages"));
  EXPECT_EQ(bandeau.HintBoutonAide(), QString());  // no service: no hint
  bandeau.ControleBoutonAide()->Click();
  EXPECT_EQ(clics, 1);
  auto aide = core::CreerRef<TFauxMonsieurFiche>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID,
                                                           static_cast<IMonsieurFiche*>(aide.Get()));
  bandeau.SetIdentifiantAide(QStringLiteral("PageReglages"));
  EXPECT_EQ(bandeau.HintBoutonAide(), QStringLiteral("Aide : PageReglages"));
  EXPECT_EQ(HintControle(bandeau.ControleBoutonAide()), QStringLiteral("Aide : PageReglages"));
  bandeau.ControleBoutonAide()->Click();
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(aide->Pages, std::vector<core::String>{u"PageReglages"});
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
}

TEST_F(Bandeau, DisablingTheBandDisablesItsChildrenButLeavesTransmittersToPassItOn) {
  bandeau.SetBouton(B::Fermer, true);
  auto* transmetteur = new TTransmetteur(&bandeau);
  auto* petitEnfant = new QWidget(transmetteur);
  bandeau.SetEnabled(false);
  EXPECT_TRUE(bandeau.Controle(B::Fermer)->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(petitEnfant->testAttribute(Qt::WA_ForceDisabled));
  bandeau.SetEnabled(true);
  EXPECT_TRUE(bandeau.Controle(B::Fermer)->isEnabled());
  EXPECT_TRUE(petitEnfant->isEnabled());
}

TEST_F(Bandeau, MaximiseMakesTwoButtonsInOnePlace) {
  bandeau.resize(300, 22);
  bandeau.SetBouton(B::Maximiser, true);
  ASSERT_NE(bandeau.BoutonTailleNormal(), nullptr);
  EXPECT_TRUE(bandeau.Controle(B::Maximiser)->isVisibleTo(&bandeau));
  EXPECT_FALSE(bandeau.BoutonTailleNormal()->isVisibleTo(&bandeau));
  bandeau.SetVisibiliteMaximiser(false);
  EXPECT_TRUE(bandeau.BoutonTailleNormal()->isVisibleTo(&bandeau));
  EXPECT_EQ(bandeau.BoutonTailleNormal()->pos(), bandeau.Controle(B::Maximiser)->pos());
  bandeau.SetBoutonEnabled(B::Maximiser, false);
  EXPECT_FALSE(bandeau.BoutonEnabled(B::Maximiser));
  EXPECT_FALSE(bandeau.Controle(B::Maximiser)->isEnabled());
}

TEST_F(Bandeau, TheBandShowsInTheSkinsColoursWithItsWhiteCaption) {
  bandeau.resize(120, 22);
  bandeau.SetDegrade(false);
  bandeau.SetCaption(QStringLiteral("Titre"));
  const QImage uni = bandeau.grab().toImage();
  EXPECT_EQ(uni.pixel(110, 11) & 0xFFFFFF, 0x737373u);  // "Souris" CouleurFoncee
  bool blanc = false;
  for (int x = 8; x < 40; ++x)
    for (int y = 4; y < 18; ++y) blanc = blanc || (uni.pixel(x, y) & 0xFFFFFF) == 0xFFFFFFu;
  EXPECT_TRUE(blanc);
  // A gradient between two colours of the "Olive" set.
  bandeau.SetDegrade(true);
  bandeau.SetCouleurDebutDegrade(core::kJeuxCouleursOlive.CouleurClaire);
  bandeau.SetCouleurFinDegrade(core::kJeuxCouleursOlive.CouleurSombre);
  const QImage degrade = bandeau.grab().toImage();
  const QColor debut = VersQColor(core::kJeuxCouleursOlive.CouleurClaire);
  const QColor fin = VersQColor(core::kJeuxCouleursOlive.CouleurSombre);
  QImage attendue(1, 1, QImage::Format_RGB32);
  attendue.setPixel(0, 0, debut.rgb());
  EXPECT_EQ(tests::ComparerImages(degrade.copy(0, 20, 1, 1), attendue, 3), "");
  attendue.setPixel(0, 0, fin.rgb());
  EXPECT_EQ(tests::ComparerImages(degrade.copy(118, 20, 1, 1), attendue, 4), "");
}

TEST_F(Bandeau, AButtonsHintShowsAfterThePauseAndGoesAfterTheDisplayTime) {
  bandeau.resize(300, 22);
  bandeau.show();
  bandeau.SetBouton(B::Fermer, true);
  bandeau.SetHintBouton(B::Fermer, QStringLiteral("Fermer la fen\u00eatre"));
  TKxFlatBoutonImage* fermer = bandeau.Controle(B::Fermer);
  QCursor::setPos(fermer->mapToGlobal(QPoint(5, 5)));
  EXPECT_TRUE(bandeau.MouseMoveNonClient(fermer->x() + 5, fermer->y() + 5));
  EXPECT_TRUE(fermer->MouseOn());
  EXPECT_TRUE(bandeau.TimerHint().isActive());
  bandeau.SurTimerHint();
  ASSERT_NE(bandeau.HintWindow(), nullptr);
  EXPECT_TRUE(bandeau.HintWindow()->isVisible());
  EXPECT_EQ(bandeau.HintWindow()->Texte(), QStringLiteral("Fermer la fen\u00eatre"));
  EXPECT_NE(dynamic_cast<TKxHintBulle*>(bandeau.HintWindow()), nullptr);
  EXPECT_TRUE(bandeau.TimerHideHint().isActive());
  EXPECT_EQ(bandeau.TimerHideHint().interval(), 2500);
  bandeau.SurTimerMasquerHint();
  EXPECT_EQ(bandeau.HintWindow(), nullptr);
  // Moving off the button leaves it.
  EXPECT_TRUE(bandeau.MouseMoveNonClient(100, 5));
  EXPECT_FALSE(fermer->MouseOn());
  EXPECT_FALSE(bandeau.MouseMoveNonClient(100, 5));
}

TEST(KxPanelArrondi, TheOutlineIsTheMaskAndTheColourThePanelsParent) {
  ApplicationTest();
  TKxPanelArrondi parent;
  parent.SetColor(0x336699);
  TKxPanelArrondi panneau(&parent);
  panneau.setGeometry(0, 0, 60, 40);
  EXPECT_EQ(panneau.Color(), 0x336699);
  EXPECT_EQ(panneau.Arrondi().RayonCourbure(), 8);
  EXPECT_EQ(panneau.Arrondi().LargeurBordure(), 1u);
  const QImage vue = panneau.grab().toImage();
  EXPECT_EQ(vue.pixel(30, 20) & 0xFFFFFF, 0x996633u);  // 0x336699 has red 0x99
  // Default corners: the top left stays square, the other three are round.
  EXPECT_TRUE(panneau.mask().contains(QPoint(0, 0)));
  EXPECT_FALSE(panneau.mask().contains(QPoint(59, 0)));
  EXPECT_FALSE(panneau.mask().contains(QPoint(0, 39)));
  EXPECT_FALSE(panneau.mask().contains(QPoint(59, 39)));
}

}  // namespace desktop::widgets::kx_panel_titre_test
