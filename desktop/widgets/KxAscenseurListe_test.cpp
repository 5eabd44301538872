#include "desktop/widgets/KxAscenseurListe.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStyleOptionSlider>
#include <algorithm>
#include <memory>

#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxSkinListe.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsListes.h"
#include "desktop/rules/EtatSaisie.h"

namespace KxAscenseurListe_test {

using desktop::widgets::TKxFlatBoutonImage;
using desktop::widgets::TKxSkinListe;
using core::Integer;

void Cliquer(QWidget* W) {
  const QPointF p(W->width() / 2.0, W->height() / 2.0);
  QMouseEvent presse(QEvent::MouseButtonPress, p, W->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(W, &presse);
  QMouseEvent relache(QEvent::MouseButtonRelease, p, W->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(W, &relache);
}

class KxAscenseurListe : public desktop::widgets::tests::TFenetreAvecListe<TKxSkinListe> {
 protected:
  // The level buttons shown, from top to bottom.
  std::vector<TKxFlatBoutonImage*> Niveaux() const {
    std::vector<TKxFlatBoutonImage*> r;
    for (int e = 0; e < 5; ++e)
      if (TKxFlatBoutonImage* b = L->PanelDroite().BoutonCumul(e); b && !b->isHidden()) r.push_back(b);
    std::sort(r.begin(), r.end(), [](auto* a, auto* b) { return a->y() < b->y(); });
    return r;
  }
};

TEST_F(KxAscenseurListe, NoBarNoToolAndNoLevelHideBothPanels) {
  L->LibelleExtraction().SetVisible(false);
  L->LibelleSelection().SetVisible(false);
  L->SetScrollBars(desktop::rules::TScrollStyle::ssNone);
  EXPECT_EQ(L->ScrollBars(), desktop::rules::TScrollStyle::ssNone);
  EXPECT_TRUE(L->PanelDroite().isHidden());
  EXPECT_TRUE(L->PanelBas().isHidden());
  EXPECT_EQ(L->Liste().geometry(), QRect(1, 1, 318, 118));
  EXPECT_EQ(L->Arrondi().CoinsArrondis(), 0);
  // A tool button brings the right panel back; a level too.
  L->SetAvecBoutonCle(true);
  EXPECT_TRUE(L->AvecBoutonCle());
  EXPECT_FALSE(L->PanelDroite().isHidden());
  L->SetAvecBoutonCle(false);
  EXPECT_FALSE(L->AvecBoutonCle());
  EXPECT_EQ(L->PanelDroite().Bouton(desktop::widgets::TBoutonOutil::Cle), nullptr);
  EXPECT_TRUE(L->PanelDroite().isHidden());
  L->SetNombreNiveaux(1);
  EXPECT_FALSE(L->PanelDroite().isHidden());
}

TEST_F(KxAscenseurListe, ThreeLevelsReadOneTwoThreeFromTopToBottomAndStartAtOne) {
  L->SetNombreNiveaux(3);
  const auto n = Niveaux();
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n[0]->Caption(), "1");
  EXPECT_EQ(n[1]->Caption(), "2");
  EXPECT_EQ(n[2]->Caption(), "3");
  EXPECT_TRUE(n[0]->Police().bold());
  EXPECT_EQ(n[0]->size(), QSize(15, 15));
  EXPECT_EQ(L->NiveauCourant(), 1);
  L->SetNombreNiveaux(6);
  EXPECT_EQ(L->NombreNiveaux(), 3);
  EXPECT_EQ(Niveaux().size(), 3u);
  // A click on the button reading 2 makes level 2 current.
  int clics = 0;
  L->OnBoutonNiveauClick = [&](TKxSkinListe& s) {
    EXPECT_EQ(&s, L);
    ++clics;
  };
  Cliquer(n[1]);
  EXPECT_EQ(L->NiveauCourant(), 2);
  EXPECT_EQ(clics, 1);
  L->SetNombreNiveaux(0);
  EXPECT_TRUE(Niveaux().empty());
}

TEST_F(KxAscenseurListe, LevelZeroNeedsTheNoAccumulationButtonWhichNeedsALevel) {
  L->SetAvecBoutonSansCumul(true);
  EXPECT_FALSE(L->AvecBoutonSansCumul());
  L->SetNombreNiveaux(2);
  EXPECT_EQ(L->NiveauCourant(), 1);
  L->SetNiveauCourant(0);
  EXPECT_EQ(L->NiveauCourant(), 1);
  L->SetNiveauCourant(3);
  EXPECT_EQ(L->NiveauCourant(), 1);
  L->SetAvecBoutonSansCumul(true);
  ASSERT_TRUE(L->AvecBoutonSansCumul());
  // Above the level buttons.
  EXPECT_LT(L->PanelDroite().BoutonCumul(5)->y(), Niveaux().front()->y());
  L->SetNiveauCourant(0);
  EXPECT_EQ(L->NiveauCourant(), 0);
  Cliquer(Niveaux().back());
  EXPECT_EQ(L->NiveauCourant(), 2);
  Cliquer(L->PanelDroite().BoutonCumul(5));
  EXPECT_EQ(L->NiveauCourant(), 0);
  L->SetNombreNiveaux(0);
  EXPECT_EQ(L->PanelDroite().BoutonCumul(5), nullptr);
}

class KxAscenseurDefilement : public KxAscenseurListe {
 protected:
  void SetUp() override {
    KxAscenseurListe::SetUp();
    Colonnes(3);
    L->InitialiserNombreLignes(100, 0, 0);
    L->PanelDroite().ActualiserPlage();
  }
  desktop::widgets::TKxbsSkinScrollBar* Barre() const { return L->PanelDroite().ScrollBar(); }
  // The thumb pressed, moved to APosition by the bar, released.
  void GlisserPouce(int APosition) {
    QStyleOptionSlider o;
    o.initFrom(Barre());
    o.orientation = Qt::Vertical;
    o.minimum = Barre()->minimum();
    o.maximum = Barre()->maximum();
    o.sliderPosition = o.sliderValue = Barre()->value();
    o.pageStep = Barre()->pageStep();
    o.singleStep = Barre()->singleStep();
    const QRect pouce =
        Barre()->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, Barre());
    const QPointF p = pouce.center();
    QMouseEvent presse(QEvent::MouseButtonPress, p, Barre()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Barre(), &presse);
    ASSERT_TRUE(L->PanelDroite().Dragging());
    Barre()->setValue(APosition);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, Barre()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Barre(), &relache);
    EXPECT_FALSE(L->PanelDroite().Dragging());
  }
};

TEST_F(KxAscenseurDefilement, TheRangeIsTheScrollingExtentAndThePageTheVisibleOne) {
  // 100 rows of 24 with 99 lines between them.
  EXPECT_EQ(L->PanelDroite().Max(), 100 * 25 - 1);
  EXPECT_EQ(L->PanelDroite().Page(), L->Liste().viewport()->height() - 25);
  EXPECT_EQ(Barre()->maximum(), L->PanelDroite().Max() - L->PanelDroite().Page() + 1);
  EXPECT_TRUE(Barre()->isEnabled());
  L->SetTopRow(11);
  EXPECT_EQ(L->PanelDroite().Position(), 1 + 10 * 25);
}

TEST_F(KxAscenseurDefilement, DraggingTheThumbToTheEndShowsTheLastRowsElseTheRowHoldingThePosition) {
  GlisserPouce(Barre()->maximum());
  desktop::rules::TListZkTDrawInfo d;
  L->CalcDrawInfo(d);
  EXPECT_EQ(d.LastFullVisibleRow, 100);
  EXPECT_EQ(L->PanelDroite().Position(), Barre()->maximum());
  struct Cas {
    int Position, Ligne;
  } cas[] = {{1, 1}, {25, 1}, {26, 2}, {1 + 40 * 25 + 7, 41}, {1 + 90 * 25, 91}};
  for (const Cas& c : cas) {
    GlisserPouce(c.Position);
    EXPECT_EQ(L->TopRow(), c.Ligne) << c.Position;
    // Released, the thumb shows the row's start.
    EXPECT_EQ(L->PanelDroite().Position(), 1 + (c.Ligne - 1) * 25) << c.Position;
  }
}

TEST_F(KxAscenseurDefilement, AtTheEndOfTheBarOnlyLineUpScrolls) {
  L->SetTopRow(50);
  // The thumb alone at the end: the list has not followed it.
  {
    const QSignalBlocker b(Barre());
    Barre()->setValue(Barre()->maximum());
  }
  for (core::Word code : {desktop::rules::SB_LINEDOWN, desktop::rules::SB_PAGEDOWN, desktop::rules::SB_PAGEUP}) {
    L->PanelDroite().Defiler(code);
    EXPECT_EQ(L->TopRow(), 50) << code;
  }
  L->PanelDroite().Defiler(desktop::rules::SB_LINEUP);
  EXPECT_EQ(L->TopRow(), 49);
  // Away from the end a page goes down, the thumb following.
  L->PanelDroite().Defiler(desktop::rules::SB_PAGEDOWN);
  EXPECT_GT(L->TopRow(), 49);
  EXPECT_EQ(L->PanelDroite().Position(), 1 + (L->TopRow() - 1) * 25);
}

TEST_F(KxAscenseurDefilement, NothingScrollsWhenEverythingShows) {
  L->InitialiserNombreLignes(2, 0, 0);
  L->PanelDroite().ActualiserPlage();
  EXPECT_FALSE(Barre()->isEnabled());
  L->PanelDroite().Defiler(desktop::rules::SB_LINEDOWN);
  EXPECT_EQ(L->TopRow(), 1);
}

TEST_F(KxAscenseurListe, ThePencilOnlyEndsARunningEditAndOtherwiseRaisesItsEvent) {
  L->SetAvecBoutonCrayon(true);
  TKxFlatBoutonImage* crayon = L->PanelDroite().Bouton(desktop::widgets::TBoutonOutil::Crayon);
  ASSERT_NE(crayon, nullptr);
  int clics = 0;
  L->OnBoutonCrayonClick = [&](TKxSkinListe&) { ++clics; };
  bool enCours = true;
  desktop::rules::FonctionSaisieEnCours = [&] { return enCours; };
  const desktop::rules::TEtatSaisie avant = desktop::rules::EtatSaisie;
  desktop::rules::EtatSaisie = 0;
  Cliquer(crayon);
  EXPECT_EQ(clics, 0);
  EXPECT_TRUE(desktop::rules::EtatSaisie & desktop::rules::esValidee);
  enCours = false;
  Cliquer(crayon);
  EXPECT_EQ(clics, 1);
  // Released after its event.
  EXPECT_FALSE(crayon->Down());
  desktop::rules::EtatSaisie = avant;
}

TEST_F(KxAscenseurListe, ToolButtonsAreStackedInTheirOrderAboveTheBar) {
  L->SetAvecBoutonStat(true);
  L->SetAvecBoutonCle(true);
  L->SetAvecBoutonPoubelle(true);
  auto& p = L->PanelDroite();
  auto* cle = p.Bouton(desktop::widgets::TBoutonOutil::Cle);
  auto* poubelle = p.Bouton(desktop::widgets::TBoutonOutil::Poubelle);
  auto* stat = p.Bouton(desktop::widgets::TBoutonOutil::Stat);
  EXPECT_EQ(cle->geometry(), QRect(1, 1, 15, 15));
  EXPECT_EQ(poubelle->geometry(), QRect(1, 20, 15, 15));
  EXPECT_EQ(stat->geometry(), QRect(1, 39, 15, 15));
  EXPECT_EQ(stat->Caption(), "%");
  EXPECT_EQ(p.ScrollBar()->geometry(), QRect(0, 57, 16, p.height() - 58));
  // Settings of absent buttons change nothing; those of present ones stick.
  L->SetHintBoutonDeploiement(QStringLiteral("x"));
  EXPECT_TRUE(L->HintBoutonDeploiement().isEmpty());
  EXPECT_FALSE(L->EstDeployee());
  L->SetHintPourBoutonPoubelle(QString());
  EXPECT_FALSE(desktop::widgets::ShowHintControle(poubelle));
  L->SetHintPourBoutonPoubelle(QStringLiteral("Supprimer"));
  EXPECT_TRUE(desktop::widgets::ShowHintControle(poubelle));
  EXPECT_EQ(L->HintPourBoutonPoubelle(), "Supprimer");
  L->SetBoutonPoubelleEnabled(false);
  EXPECT_FALSE(L->BoutonPoubelleEnabled());
  L->SetEstStatistique(true);
  EXPECT_TRUE(L->EstStatistique());
}

TEST_F(KxAscenseurListe, ExtraButtonsGoWhereAskedAndLeaveOnRequest) {
  auto& p = L->PanelBas();
  TKxFlatBoutonImage* a = L->AjouterUnBouton(Qt::Horizontal, -1);
  TKxFlatBoutonImage* b = L->AjouterUnBouton(Qt::Horizontal, 0);
  TKxFlatBoutonImage* c = L->AjouterUnBouton(Qt::Horizontal, 9);
  ASSERT_EQ(p.BoutonsSup().size(), 3u);
  EXPECT_EQ(p.BoutonsSup()[0].get(), b);
  EXPECT_EQ(p.BoutonsSup()[1].get(), a);
  EXPECT_EQ(p.BoutonsSup()[2].get(), c);
  EXPECT_LT(b->x(), a->x());
  EXPECT_EQ(a->size(), QSize(15, 15));
  L->EnleverUnBouton(Qt::Horizontal, a);
  ASSERT_EQ(p.BoutonsSup().size(), 2u);
  EXPECT_EQ(p.BoutonsSup()[1].get(), c);
  TKxFlatBoutonImage* v = L->AjouterUnBouton(Qt::Vertical, 0);
  EXPECT_EQ(v->parentWidget(), &L->PanelDroite());
}

TEST_F(KxAscenseurListe, ACounterLabelLeftToTheScreenKeepsItsText) {
  Colonnes(2);
  L->InitialiserNombreLignes(3, 0, 0);
  L->LibelleSelection().SetAutomatique(false);
  L->LibelleSelection().SetCaption(QStringLiteral("n/a"));
  L->InitialiserNombreLignes(7, 0, 0);
  L->AfficherInfos();
  EXPECT_EQ(L->LibelleExtraction().Caption(), "7");
  EXPECT_EQ(L->LibelleSelection().Caption(), "n/a");
  // The labels sit left of the bar: selected count first.
  auto& p = L->PanelBas();
  EXPECT_EQ(p.LabelSelection()->geometry(), QRect(1, 1, 20, 15));
  EXPECT_EQ(p.LabelExtraction()->geometry(), QRect(22, 1, 50, 15));
  EXPECT_EQ(p.ScrollBar()->x(), 72);
  L->LibelleExtraction().SetAutosize(true);
  L->LibelleExtraction().SetWidth(200);
  EXPECT_NE(p.LabelExtraction()->width(), 200);
  L->LibelleExtraction().SetCaption(QStringLiteral("12345"));
  EXPECT_EQ(p.LabelExtraction()->width(), QFontMetrics(p.LabelExtraction()->font()).horizontalAdvance("12345") + 10);
}

}  // namespace KxAscenseurListe_test
