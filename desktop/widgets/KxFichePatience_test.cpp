#include "desktop/widgets/KxFichePatience.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <memory>

#include "desktop/widgets/KxGaugeInfinie.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinCtrls.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsJauge.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets::kx_fiche_patience_test {

using O = core::TKxPatienceOption;
using core::TKxPatienceOptions;
using tests::ApplicationTest;
using tests::THorlogeManuelle;

struct FichePatience : ::testing::Test {
  QApplication& application = ApplicationTest();

  // Held through IProgression, as the callers hold it.
  static core::TRef<core::IProgression> Ref(TKxSkinPatience* AFenetre) { return core::TRef<core::IProgression>(AFenetre); }
};

TEST_F(FichePatience, DefaultOptionsShowTheEndlessGaugeAloneStartedWhenShown) {
  auto* f = new TKxSkinPatience(nullptr);
  auto p = Ref(f);
  EXPECT_EQ(f->Caption(), QStringLiteral("Traitement en cours ..."));
  EXPECT_EQ(f->GetOptions(), core::kOptionsPatienceParDefaut);
  EXPECT_FALSE(f->JaugeInfinie()->isHidden());
  EXPECT_TRUE(f->Progression()->isHidden());
  EXPECT_TRUE(f->LabelTexteSecondaire()->isHidden());
  EXPECT_TRUE(f->BoutonInterrompre()->isHidden());
  EXPECT_EQ(f->LabelPatientez()->text(), QStringLiteral("Veuillez patienter."));
  EXPECT_TRUE(f->JaugeInfinie()->StartAuto());
  EXPECT_FALSE(f->JaugeInfinie()->Thread().Demarre());
  EXPECT_EQ(f->ClientWidth(), 400);
  EXPECT_EQ(f->ClientHeight(), 80);
  EXPECT_EQ(f->size(), QSize(416, 96));
  p->Afficher();
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->JaugeInfinie()->Thread().EnMarche());
  // The gauge's blocks are 12 pixels: its height less 4.
  EXPECT_EQ(f->JaugeInfinie()->Thread().HauteurCarre(), f->JaugeInfinie()->height() - 4);
  p->Masquer();
  EXPECT_FALSE(f->isVisible());
}

TEST_F(FichePatience, ALongTitleWrapsAt316AndMakesTheWindowTaller) {
  const QString titre = QStringLiteral("Un titre assez long pour tenir sur plusieurs lignes : ").repeated(4);
  auto* f = new TKxSkinPatience(nullptr, titre, core::kOptionsPatienceParDefaut);
  auto p = Ref(f);
  QLabel* t = f->LabelTitre();
  EXPECT_EQ(t->width(), 316);
  EXPECT_GT(t->height(), 3 * QFontMetrics(t->font()).height());
  const int h = t->height() + f->JaugeInfinie()->height() + 4 + f->LabelPatientez()->height() + 4;
  EXPECT_GT(h, 80);
  EXPECT_EQ(f->ClientHeight(), h);
  EXPECT_EQ(f->ClientWidth(), std::max(h + 316 + 4, 400));
  // A short title again: never below 400 by 80.
  p->SetChangeTitre(u"Court");
  EXPECT_EQ(f->ClientHeight(), 80);
  EXPECT_EQ(f->ClientWidth(), 400);
  EXPECT_EQ(f->Caption(), QStringLiteral("Court"));
}

TEST_F(FichePatience, TheLayoutWithTheSecondaryTextAndTheButton) {
  for (bool infinie : {true, false}) {
    TKxPatienceOptions o{O::KxPOInfoSecondaire, O::KxPOAvecInterruption};
    if (infinie) o.Inclure(O::KxPOInfinie);
    auto* f = new TKxSkinPatience(nullptr, QStringLiteral("Titre"), o);
    auto p = Ref(f);
    p->SetTexteInfo(u"Le texte secondaire");
    EXPECT_EQ(f->TexteInfoProgression(), QStringLiteral("Le texte secondaire"));
    const int ch = f->ClientHeight(), cw = f->ClientWidth();
    EXPECT_EQ(f->Image()->geometry(), QRect(0, 0, ch, ch)) << infinie;
    const int x0 = ch + 4;
    EXPECT_EQ(f->LabelTitre()->pos(), QPoint(x0, 0));
    int y = f->LabelTitre()->height() + 4;
    EXPECT_EQ(f->LabelTexteSecondaire()->pos(), QPoint(x0, y));
    y += f->LabelTexteSecondaire()->height() + 4;
    QWidget* montree = infinie ? static_cast<QWidget*>(f->JaugeInfinie()) : f->Progression();
    QWidget* cachee = infinie ? f->Progression() : static_cast<QWidget*>(f->JaugeInfinie());
    EXPECT_EQ(montree->geometry(), QRect(x0, y, cw - x0, 16)) << infinie;
    EXPECT_EQ(cachee->y(), -100);
    y += 16 + 4;
    EXPECT_EQ(f->LabelPatientez()->pos(), QPoint(x0, y));
    EXPECT_EQ(f->BoutonInterrompre()->pos(), QPoint(x0 + f->LabelPatientez()->width() + 4, y));
    EXPECT_EQ(f->BoutonInterrompre()->height(), 25);
    EXPECT_EQ(f->BoutonSkin()->Caption(), QStringLiteral("&Interrompre"));
    // The height counts the button, taller than the text beside it, and
    // the gaps below the parts under the title: the button ends at the
    // bottom of the client area.
    EXPECT_EQ(ch, std::max(80, y + 25));
  }
}

TEST_F(FichePatience, TheLastReleaseDestroysTheWindowASecondReferenceKeepsIt) {
  QPointer<TKxSkinPatience> f = new TKxSkinPatience(nullptr);
  {
    auto p = Ref(f);
    EXPECT_EQ(f->RefCount(), 1);
    {
      auto q = p;
      EXPECT_EQ(f->RefCount(), 2);
    }
    EXPECT_FALSE(f.isNull());
    EXPECT_EQ(f->RefCount(), 1);
    p->Afficher();
  }
  EXPECT_TRUE(f.isNull());
  // Never referenced: its owner destroys it.
  auto proprietaire = std::make_unique<QWidget>();
  QPointer<TKxSkinPatience> g = new TKxSkinPatience(proprietaire.get());
  EXPECT_EQ(g->RefCount(), 0);
  proprietaire.reset();
  EXPECT_TRUE(g.isNull());
}

TEST_F(FichePatience, EscapeHidesWithoutInterruptingAndTheButtonInterrupts) {
  auto* f = new TKxSkinPatience(nullptr, QStringLiteral("Titre"), TKxPatienceOptions{O::KxPOAvecInterruption});
  auto p = Ref(f);
  p->Afficher();
  for (QWidget* cible : {static_cast<QWidget*>(f), f->BoutonInterrompre()}) {
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(cible, &echap);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(p->Interruption());
    p->Afficher();
    EXPECT_TRUE(f->isVisible());
  }
  f->BoutonSkin()->ButtonClick();
  EXPECT_TRUE(p->Interruption());
  EXPECT_TRUE(f->InterrompreDemandee());
  EXPECT_TRUE(f->isVisible());
}

TEST_F(FichePatience, TheSkinColoursAndTheOutline) {
  auto* f = new TKxSkinPatience(nullptr);
  auto p = Ref(f);
  EXPECT_EQ(f->CouleurFenetre(), core::kJeuxCouleursSouris.CouleurClaire);
  EXPECT_EQ(f->Arrondi().CouleurBordure().CouleurActive(), core::kJeuxCouleursSouris.CouleurFoncee);
  EXPECT_EQ(f->Arrondi().RayonCourbure(), 8);
  EXPECT_EQ(f->DiamArrondis(), 8u);
  EXPECT_TRUE(f->Arrondi().Bordure());
  EXPECT_EQ(f->Arrondi().LargeurBordure(), 2u);
  EXPECT_EQ(f->minimumSize(), QSize(416, 96));
  EXPECT_EQ(f->Color(), QStringLiteral("Inutilis\u00e9"));

  TKxbsSkinData fraise, olive;
  fraise.SetSkinJeuxCouleurs(core::kJeuxCouleursFraise);
  olive.SetSkinJeuxCouleurs(core::kJeuxCouleursOlive);
  auto* g = new TKxSkinPatience(nullptr, QStringLiteral("Titre"), &fraise);
  auto q = Ref(g);
  EXPECT_EQ(g->CouleurFenetre(), core::kJeuxCouleursFraise.CouleurLight);
  EXPECT_EQ(g->Arrondi().CouleurBordure().CouleurActive(), core::kJeuxCouleursFraise.CouleurFoncee);
  EXPECT_EQ(g->KxSkinInformations().GetKxSkinData(), &fraise);
  // Its controls take the window's skin.
  EXPECT_EQ(g->GaugeSkin()->KxSkinInformations().GetKxSkinData(), &fraise);
  // A later skin is followed.
  g->KxSkinInformations().SetKxSkinData(&olive);
  EXPECT_EQ(g->CouleurFenetre(), core::kJeuxCouleursOlive.CouleurLight);
  EXPECT_EQ(g->Arrondi().CouleurBordure().CouleurActive(), core::kJeuxCouleursOlive.CouleurFoncee);
}

TEST_F(FichePatience, TheValuesGoToTheSkinnedGaugeWithItsFigure) {
  struct Cas {
    TKxPatienceOptions options;
    bool texte;
    const char* format;
  };
  const Cas cas[] = {
      {{O::KxPOChiffreProgression, O::KxPOAfficherRestant}, true, "70"},
      {{O::KxPOChiffreProgression}, true, "30"},
      {{O::KxPOPourcentageProgression}, true, "%p%"},
      {{}, false, ""},
  };
  for (const Cas& c : cas) {
    auto* f = new TKxSkinPatience(nullptr, QStringLiteral("Titre"), c.options);
    auto p = Ref(f);
    p->SetValeurMax(100);
    p->SetValeur(30);
    TKxbsSkinGauge* g = f->GaugeSkin();
    EXPECT_EQ(g->maximum(), 100);
    EXPECT_EQ(g->value(), 30);
    EXPECT_EQ(g->isTextVisible(), c.texte) << c.format;
    if (c.texte) {
      EXPECT_EQ(g->format(), QString::fromLatin1(c.format));
    }
    p->SetValeurMin(10);
    EXPECT_EQ(g->minimum(), 10);
    EXPECT_EQ(g->value(), 10);
  }
  // Counting down, the figure is the value.
  auto* f = new TKxSkinPatience(nullptr, QStringLiteral("Titre"),
                                TKxPatienceOptions{O::KxPOChiffreProgression, O::KxPOAfficherRestant, O::KxPODecroissant});
  auto p = Ref(f);
  p->SetValeur(100);
  p->Progresser(70);
  EXPECT_EQ(f->GaugeSkin()->format(), QStringLiteral("30"));
  // Options changed later re-apply the parts.
  p->SetOptions(core::kOptionsPatienceParDefaut);
  EXPECT_FALSE(f->JaugeInfinie()->isHidden());
  EXPECT_TRUE(f->Progression()->isHidden());
}

TEST_F(FichePatience, EachCallOfABusyOperationShowsTheGaugesPendingFrame) {
  auto* f = new TKxSkinPatience(nullptr);
  auto p = Ref(f);
  auto horloge = std::make_shared<THorlogeManuelle>();
  f->JaugeInfinie()->SetHorloge(horloge);
  p->Afficher();
  const int avant = f->JaugeInfinie()->ImagesAffichees();
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(horloge->Avancer(20));
    p->Progresser(1);
    EXPECT_EQ(f->JaugeInfinie()->ImagesAffichees(), avant + i);
  }
  ASSERT_TRUE(horloge->Avancer(20));
  p->Interruption();
  EXPECT_EQ(f->JaugeInfinie()->ImagesAffichees(), avant + 4);
}

TEST_F(FichePatience, TheInstalledFactoryHandsOutTheWindow) {
  InstallerFenetresPatience();
  {
    core::TRef<core::IProgression> p = core::CreerProgression(u"Chargement en cours ...");
    auto* f = dynamic_cast<TKxSkinPatience*>(p.Get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("Chargement en cours ..."));
    EXPECT_EQ(f->RefCount(), 1);
  }
  core::InstallerFabriqueProgression(nullptr);
  core::TRef<core::IProgression> p = core::CreerProgression(u"Sans fenetre");
  EXPECT_EQ(dynamic_cast<TKxSkinPatience*>(p.Get()), nullptr);
}

}  // namespace desktop::widgets::kx_fiche_patience_test
