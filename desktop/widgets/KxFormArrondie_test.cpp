#include "desktop/widgets/KxFormArrondie.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include "desktop/widgets/KxSkinPanelTitre.h"
#include "desktop/widgets/OutilsTestsBureau.h"

namespace desktop::widgets::kx_form_arrondie_test {

using tests::ApplicationTest;

// A form whose work area the test chooses.
class FormeZone : public TKxCustomFormArrondie {
 public:
  explicit FormeZone(QSize AZone) : TKxCustomFormArrondie(nullptr), FZone(AZone) {}

 protected:
  QSize ZoneDeTravail() const override { return FZone; }

 private:
  QSize FZone;
};

// A derived form that describes its content, and one that does not.
class FormeAvecContenu : public TKxCustomFormArrondie {
 public:
  FormeAvecContenu() : TKxCustomFormArrondie(nullptr, TConstructionDifferee{}) { CreerForme("TFormeAvecContenu"); }
  QLabel* Etiquette = nullptr;

 protected:
  bool ConstruireContenu() override {
    Etiquette = new QLabel(QStringLiteral("contenu"), this);
    return true;
  }
};

class FormeSansContenu : public TKxCustomFormArrondie {
 public:
  FormeSansContenu() : TKxCustomFormArrondie(nullptr, TConstructionDifferee{}) { CreerForme("TFormeSansContenu"); }
};

struct FormArrondie : ::testing::Test {
  QApplication& application = ApplicationTest();
};

TEST_F(FormArrondie, InitialSettingsAndTitleBand) {
  TKxCustomFormArrondie f(nullptr);
  EXPECT_EQ(f.width(), 424);
  EXPECT_TRUE(f.AvecTitre());
  EXPECT_FALSE(f.Resizeable());
  EXPECT_EQ(f.Arrondi().RayonCourbure(), 8);
  ASSERT_NE(f.Titre(), nullptr);
  EXPECT_EQ(f.Titre()->objectName(), QStringLiteral("_BarreDeTitre"));
  EXPECT_TRUE(f.Titre()->Bouton(TBoutonTitre::Fermer));
  EXPECT_FALSE(f.Titre()->Bouton(TBoutonTitre::Aide));
  // The band is the title plus 4 pixels; the title stands 4 pixels in.
  EXPECT_EQ(f.Titre()->geometry(), QRect(4, 4, f.width() - 8, f.Titre()->height()));
  EXPECT_EQ(f.HauteurBande(), f.Titre()->height() + 4);
  EXPECT_EQ(f.ClientHeight(), f.height() - f.Titre()->height() - 4);
  // Border width 4 by the rule: 2 + 8 × 0.3 rounded gives 4 as well.
  EXPECT_EQ(f.BorderWidth(), 4);
}

TEST_F(FormArrondie, BorderWidthFollowsTheOutline) {
  TKxCustomFormArrondie f(nullptr);
  f.SetBorderWidth(1);
  EXPECT_EQ(f.BorderWidth(), 4);
  f.Arrondi().SetRayonCourbure(10);
  f.Arrondi().SetLargeurBordure(1);
  f.SetBorderWidth(1);
  EXPECT_EQ(f.BorderWidth(), 4);
  f.SetBorderWidth(6);
  EXPECT_EQ(f.BorderWidth(), 6);
  EXPECT_EQ(f.contentsMargins().left(), 6);
}

TEST_F(FormArrondie, HidingTheTitleKeepsTheClientHeight) {
  TKxCustomFormArrondie f(nullptr);
  const int client = f.ClientHeight(), hauteur = f.height(), titre = f.Titre()->height();
  f.SetAvecTitre(false);
  EXPECT_EQ(f.ClientHeight(), client);
  EXPECT_EQ(f.height(), hauteur - titre - 4);
  EXPECT_FALSE(f.Titre()->isVisibleTo(&f));
  f.SetAvecTitre(true);
  EXPECT_EQ(f.height(), hauteur);
}

TEST_F(FormArrondie, ATallFormIsScaledToTheWorkAreaWhenShown) {
  FormeZone grande(QSize(1920, 800));
  grande.resize(424, 1000);
  grande.show();
  EXPECT_EQ(grande.EchelleAppliquee(), 80);
  EXPECT_EQ(grande.height(), 800);
  grande.hide();
  FormeZone petite(QSize(1920, 800));
  const QSize avant = petite.size();
  petite.show();
  EXPECT_EQ(petite.EchelleAppliquee(), 100);
  EXPECT_EQ(petite.size(), avant);
}

TEST_F(FormArrondie, EdgesResizeOnlyWhenResizeable) {
  TKxCustomFormArrondie f(nullptr);
  const QPoint pres(f.width() - 7, f.HauteurBande() + 40), loin(f.width() - 8, f.HauteurBande() + 40);
  EXPECT_EQ(f.ZoneEn(pres), desktop::rules::TZoneForme::Client);
  f.SetResizeable(true);
  EXPECT_EQ(f.ZoneEn(pres), desktop::rules::TZoneForme::Droite);
  EXPECT_EQ(f.ZoneEn(loin), desktop::rules::TZoneForme::Client);
  // The title's text drags; its close button is a button.
  EXPECT_EQ(f.ZoneEn(QPoint(20, 8)), desktop::rules::TZoneForme::Titre);
  QWidget* fermer = f.Titre()->Controle(TBoutonTitre::Fermer);
  ASSERT_NE(fermer, nullptr);
  EXPECT_EQ(f.ZoneEn(f.Titre()->pos() + fermer->geometry().center()), desktop::rules::TZoneForme::BoutonTitre);
}

TEST_F(FormArrondie, DerivedFormsNeedTheirContent) {
  FormeAvecContenu avec;
  ASSERT_NE(avec.Etiquette, nullptr);
  EXPECT_EQ(avec.Etiquette->parentWidget(), &avec);
  try {
    FormeSansContenu sans;
    FAIL() << "built without content";
  } catch (const ERessourceNonTrouvee& e) {
    EXPECT_STREQ(e.what(), "Ressource TFormeSansContenu non trouvée");
  }
}

TEST_F(FormArrondie, EscapeAndTheCloseButtonClose) {
  TKxCustomFormArrondie f(nullptr);
  int fermetures = 0;
  f.OnBoutonFermerTitreClick = [&](QObject*) { ++fermetures; };
  f.show();
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&f, &echap);
  EXPECT_FALSE(f.isVisible());
  f.show();
  ASSERT_TRUE(f.Titre()->OnFermerClick);
  f.Titre()->OnFermerClick(f.Titre());
  EXPECT_EQ(fermetures, 1);
  EXPECT_FALSE(f.isVisible());
}

TEST_F(FormArrondie, MaximiseTogglesAndTheTitleRepaintIsQueued) {
  TKxSkinFormArrondie f(nullptr, QStringLiteral("Titre"));
  f.SetMaximiser(true);
  int evenements = 0;
  f.OnBoutonMaximiserTitreClick = [&](QObject*) { ++evenements; };
  f.show();
  f.Titre()->OnMaximiserClick(f.Titre());
  EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
  f.Titre()->OnMaximiserClick(f.Titre());
  EXPECT_FALSE(f.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(evenements, 2);
  // Writing a published title property posts the repaint; it runs later.
  const int avant = f.NombreRafraichissementsTitre();
  f.SetCaption(QStringLiteral("Autre"));
  EXPECT_EQ(f.NombreRafraichissementsTitre(), avant);
  QApplication::sendPostedEvents(&f);
  EXPECT_GT(f.NombreRafraichissementsTitre(), avant);
  EXPECT_EQ(f.Caption(), QStringLiteral("Autre"));
  ASSERT_NE(f.TitreSkin(), nullptr);
}

TEST_F(FormArrondie, TheHelpButtonFallsBackToItsEventWithoutTheService) {
  TKxSkinFormArrondie f(nullptr);
  f.SetAide(true);
  f.SetIdentifiantAide(QStringLiteral("MFichePortPris"));
  int aides = 0;
  f.OnBoutonAideTitreClick = [&](QObject*) { ++aides; };
  f.Titre()->OnAideClick(f.Titre());
  EXPECT_EQ(aides, 1);
}

TEST_F(FormArrondie, GlobalLookupAndParentForm) {
  TKxCustomFormArrondie f(nullptr);
  f.setObjectName(QStringLiteral("FormeConnexion"));
  EXPECT_EQ(ChercherFormeGlobale(QStringLiteral("formeconnexion")), &f);
  EXPECT_EQ(ChercherFormeGlobale(QStringLiteral("Autre")), nullptr);
  auto* enfant = new QLabel(&f);
  auto* petit = new QLabel(enfant);
  EXPECT_EQ(TKxCustomFormArrondie::GetFormParent(petit), &f);
  QLabel seul;
  EXPECT_EQ(TKxCustomFormArrondie::GetFormParent(&seul), nullptr);
}

}  // namespace desktop::widgets::kx_form_arrondie_test

namespace desktop::widgets::kx_form_arrondie_test {

// The painted form: a 2-pixel outline in the dark grey of "Souris" round the
// light grey body, and a window shape that cuts the three rounded corners
// (the top-left one, under the title, stays square) and follows a resize.
TEST_F(FormArrondie, PixelsOfTheOutlineAndTheShapeOfTheWindow) {
  TKxCustomFormArrondie f(nullptr);
  f.SetAvecTitre(false);
  for (const QSize taille : {QSize(200, 150), QSize(260, 120)}) {
    f.resize(taille);
    f.show();
    QCoreApplication::processEvents();
    const QImage i = f.grab().toImage();
    ASSERT_EQ(i.size(), taille);
    const int w = taille.width(), h = taille.height();
    const QRgb bord = qRgb(0x73, 0x73, 0x73), fond = qRgb(0xF2, 0xF2, 0xF2);
    const struct {
      QPoint p;
      QRgb couleur;
    } points[] = {{{0, h / 2}, bord},     {{1, h / 2}, bord},     {{2, h / 2}, fond},         {{w - 1, h / 2}, bord},
                  {{w - 2, h / 2}, bord}, {{w - 3, h / 2}, fond}, {{w / 2, 0}, bord},          {{w / 2, 2}, fond},
                  {{w / 2, h - 1}, bord}, {{w / 2, h - 3}, fond}, {{w / 2, h / 2}, fond}};
    for (const auto& [p, couleur] : points)
      EXPECT_EQ(i.pixel(p) & 0xFFFFFF, couleur & 0xFFFFFF) << p.x() << "," << p.y() << " in " << w << "x" << h;
    const QRegion forme = f.mask();
    EXPECT_TRUE(forme.contains(QPoint(0, 0)));
    for (const QPoint coin : {QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
      EXPECT_FALSE(forme.contains(coin)) << coin.x() << "," << coin.y();
    for (const QPoint dedans : {QPoint(w / 2, h / 2), QPoint(w - 8, 8), QPoint(8, h - 8), QPoint(w / 2, h - 1)})
      EXPECT_TRUE(forme.contains(dedans)) << dedans.x() << "," << dedans.y();
  }
}

}  // namespace desktop::widgets::kx_form_arrondie_test
