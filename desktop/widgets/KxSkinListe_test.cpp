#include "desktop/widgets/KxSkinListe.h"

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QCoreApplication>
#include <QMouseEvent>
#include <memory>

#include "desktop/widgets/GlisserDeposer.h"
#include "desktop/widgets/KxAscenseurListe.h"
#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsListes.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/rules/EtatSaisie.h"

namespace KxSkinListe_test {

using desktop::widgets::TCurseurTri;
using desktop::widgets::TKxSkinListe;
using desktop::widgets::Tris;
using core::Integer;

using desktop::widgets::tests::Souris;

struct TEvenementsTri {
  int Tris = 0, Inversions = 0;
  desktop::widgets::TypeTrisChanges Dernier = 0;
};

class KxSkinListe : public desktop::widgets::tests::TFenetreAvecListe<TKxSkinListe> {
 protected:
  void SetUp() override {
    TFenetreAvecListe::SetUp();
    L->SurTrierColonnes = [this](QWidget* s, desktop::widgets::TypeTrisChanges t) {
      EXPECT_EQ(s, L);
      ++FEvts.Tris;
      FEvts.Dernier = t;
    };
    L->SurInverserTri = [this](QWidget*, desktop::widgets::TypeTrisChanges t) {
      ++FEvts.Inversions;
      FEvts.Dernier = t;
    };
  }
  // The middle of a column in the sort panel.
  int Milieu(const std::u16string& ANom) const {
    return L->PositionVisible(L->PositionColParNom(ANom)) + L->LargeurColonneParNom(ANom) / 2;
  }
  // Drags a cursor by its picture so that its centre ends at AX of the panel.
  static void Glisser(TCurseurTri* T, int AX) {
    QLabel* image = T->Image();
    const int y = image->height() / 2;
    Souris(image, QEvent::MouseButtonPress, {T->LargeurImage() / 2, y});
    Souris(image, QEvent::MouseMove, {AX - T->x(), y});
    Souris(image, QEvent::MouseButtonRelease, {AX - T->x(), y});
  }
  void Oublier() { FEvts = {}; }

  TEvenementsTri FEvts;
};

TEST_F(KxSkinListe, ANewListIsThreeHundredTwentyByOneHundredTwentyWithItsCornerRounded) {
  EXPECT_EQ(L->size(), QSize(320, 120));
  EXPECT_EQ(L->Arrondi().CoinsArrondis(), desktop::rules::Coin(desktop::rules::TCoinsArrondisKind::akBasDroit));
  EXPECT_EQ(L->Arrondi().RayonCourbure(), 8);
  EXPECT_EQ(L->ScrollBars(), desktop::rules::TScrollStyle::ssBoth);
  EXPECT_TRUE(L->Liste().EstKxSkinListe);
  EXPECT_EQ(L->Liste().ScrollBars, desktop::rules::TScrollStyle::ssNone);
  EXPECT_EQ(L->Liste().parentWidget(), L);
}

TEST_F(KxSkinListe, NombreTrisIsClampedAndTheSortMenuReadsTrierUntilTheCursorsHaveLabels) {
  L->SetNombreTris(5);
  EXPECT_EQ(L->NombreTris(), 2);
  L->SetNombreTris(-1);
  EXPECT_EQ(L->NombreTris(), 0);
  EXPECT_TRUE(L->PanelTri()->isHidden());
  L->SetNombreTris(2);
  ASSERT_NE(L->Curseur(1), nullptr);
  ASSERT_NE(L->Curseur(2), nullptr);
  EXPECT_FALSE(L->Curseur(1)->isHidden());
  EXPECT_FALSE(L->Curseur(2)->isHidden());
  EXPECT_FALSE(L->PanelTri()->isHidden());
  ASSERT_NE(L->PopupMenuTri(), nullptr);
  auto libelles = [this] {
    QStringList r;
    for (QAction* a : L->PopupMenuTri()->actions()) r << a->text();
    return r;
  };
  EXPECT_EQ(libelles(), QStringList({"Trier", "Trier"}));
  L->SetLibelleTri(1, QStringLiteral("Nom"));
  L->SetLibelleTri(2, QStringLiteral("Date"));
  EXPECT_EQ(libelles(), QStringList({"Nom", "Date"}));
  L->SetNombreTris(1);
  EXPECT_TRUE(L->Curseur(2)->isHidden());
  EXPECT_EQ(libelles(), QStringList({"Nom"}));
}

TEST_F(KxSkinListe, ThePartsAreLaidOutByTheTable) {
  struct Cas {
    int Tris;
    desktop::rules::TScrollStyle Barres;
    bool Libelles;
    QRect Interne, Tri, Droite, Bas;
    bool Arrondi;
  } cas[] = {
      {1, desktop::rules::TScrollStyle::ssBoth, true, {1, 15, 302, 88}, {1, 1, 318, 13}, {303, 14, 17, 89}, {0, 103, 303, 17}, true},
      {0, desktop::rules::TScrollStyle::ssBoth, true, {1, 1, 302, 102}, {}, {303, 0, 17, 103}, {0, 103, 303, 17}, true},
      {0, desktop::rules::TScrollStyle::ssVertical, false, {1, 1, 302, 118}, {}, {303, 0, 17, 120}, {}, false},
      {1, desktop::rules::TScrollStyle::ssHorizontal, true, {1, 15, 318, 88}, {1, 1, 318, 13}, {}, {0, 103, 320, 17}, false},
      {0, desktop::rules::TScrollStyle::ssNone, false, {1, 1, 318, 118}, {}, {}, {}, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Interne.y() * 1000 + static_cast<int>(c.Barres));
    L->SetNombreTris(c.Tris);
    L->LibelleExtraction().SetVisible(c.Libelles);
    L->LibelleSelection().SetVisible(c.Libelles);
    L->SetScrollBars(c.Barres);
    EXPECT_EQ(L->Liste().geometry(), c.Interne);
    EXPECT_EQ(L->PanelTri()->isHidden(), c.Tri.isNull());
    if (!c.Tri.isNull()) {
      EXPECT_EQ(L->PanelTri()->geometry(), c.Tri);
    }
    EXPECT_EQ(L->PanelDroite().isHidden(), c.Droite.isNull());
    if (!c.Droite.isNull()) {
      EXPECT_EQ(L->PanelDroite().geometry(), c.Droite);
    }
    EXPECT_EQ(L->PanelBas().isHidden(), c.Bas.isNull());
    if (!c.Bas.isNull()) {
      EXPECT_EQ(L->PanelBas().geometry(), c.Bas);
    }
    EXPECT_EQ(L->Arrondi().CoinsArrondis() != 0, c.Arrondi);
  }
}

TEST_F(KxSkinListe, DroppingCursorOneOnCursorTwosColumnSwapsThemWithOneSortEvent) {
  Colonnes(4);
  L->SetNombreTris(2);
  L->Curseur(1)->SetNomColonne(u"A");
  L->Curseur(2)->SetNomColonne(u"C");
  Oublier();
  Glisser(L->Curseur(1), Milieu(u"C"));
  EXPECT_EQ(FEvts.Tris, 1);
  EXPECT_EQ(FEvts.Inversions, 0);
  EXPECT_EQ(FEvts.Dernier, Tris(1) | Tris(2));
  EXPECT_EQ(L->Curseur(1)->NomColonne(), u"C");
  EXPECT_EQ(L->Curseur(2)->NomColonne(), u"A");
  EXPECT_FALSE(L->Inversion());
  // The cursors sit over the middle of their columns: (60 - 9) / 2 rounds
  // half to even.
  ASSERT_EQ(L->Curseur(1)->LargeurImage(), 9);
  EXPECT_EQ(L->Curseur(1)->x(), L->PositionColParNom(u"C") + 26);
  EXPECT_EQ(L->Curseur(2)->x(), L->PositionColParNom(u"A") + 26);
}

TEST_F(KxSkinListe, AReleaseOnTheSameColumnInvertsAndADoubleClickSortsByThatCursorAlone) {
  Colonnes(4);
  L->SetNombreTris(2);
  L->Curseur(1)->SetNomColonne(u"B");
  L->Curseur(2)->SetNomColonne(u"D");
  Oublier();
  TCurseurTri* t = L->Curseur(1);
  Glisser(t, Milieu(u"B") + 10);  // moved, but not to another column
  EXPECT_EQ(FEvts.Inversions, 1);
  EXPECT_EQ(FEvts.Tris, 0);
  EXPECT_EQ(FEvts.Dernier, Tris(1));
  Oublier();
  Souris(t->Image(), QEvent::MouseButtonDblClick, {1, 1});
  EXPECT_EQ(FEvts.Tris, 1);
  EXPECT_EQ(FEvts.Inversions, 0);
  EXPECT_EQ(FEvts.Dernier, Tris(1));
}

TEST_F(KxSkinListe, AnInCellEditStopsTheCursorDragAtThePress) {
  Colonnes(3);
  L->SetNombreTris(1);
  L->Curseur(1)->SetNomColonne(u"A");
  desktop::rules::FonctionSaisieEnCours = [] { return true; };
  const desktop::rules::TEtatSaisie avant = desktop::rules::EtatSaisie;
  Oublier();
  Glisser(L->Curseur(1), Milieu(u"C"));
  EXPECT_FALSE(L->Curseur(1)->Dragging());
  EXPECT_EQ(L->Curseur(1)->NomColonne(), u"A");
  EXPECT_EQ(FEvts.Tris + FEvts.Inversions, 0);
  EXPECT_TRUE(desktop::rules::EtatSaisie & desktop::rules::esSortie);
  desktop::rules::EtatSaisie = avant;
}

TEST_F(KxSkinListe, WithOneCursorALeftClickInTheSortPanelMovesItWithoutAMenu) {
  Colonnes(4);
  L->SetNombreTris(1);
  L->Curseur(1)->SetNomColonne(u"A");
  Oublier();
  Souris(L->PanelTri(), QEvent::MouseButtonRelease, {Milieu(u"C"), 5});
  EXPECT_EQ(L->Curseur(1)->NomColonne(), u"C");
  EXPECT_EQ(L->NomColonnePopupTri(), u"C");
  EXPECT_EQ(L->PopupMenuTri(), nullptr);
  EXPECT_EQ(FEvts.Tris, 1);
}

TEST_F(KxSkinListe, AForbiddenColumnSendsTheCursorToTheNearestColumnBeforeItElseAfterIt) {
  Colonnes(4);
  L->SetNombreTris(1);
  TCurseurTri* t = L->AccederCurseurTri(1);
  struct Cas {
    Integer Demandee, Interdite, Obtenue;
  } cas[] = {{3, 3, 2}, {1, 1, 2}, {4, 4, 3}, {2, 0, 2}};
  for (const Cas& c : cas) {
    t->SetColonneInterdite(c.Interdite);
    t->SetNumeroColonne(c.Demandee);
    EXPECT_EQ(t->NumeroColonne(), c.Obtenue) << c.Demandee;
  }
  t->SetColonneInterdite(0);
  // Out of range: nothing.
  t->SetNumeroColonne(9);
  t->SetNumeroColonne(0);
  EXPECT_EQ(t->NumeroColonne(), 2);
}

TEST_F(KxSkinListe, TheLayoutKeepsTwoCursorsOffEachOthersColumn) {
  Colonnes(4);
  L->SetNombreTris(2);
  L->Curseur(1)->SetNomColonne(u"B");
  L->Curseur(2)->SetNomColonne(u"C");
  // A name no column has changes nothing.
  L->Curseur(2)->SetNomColonne(u"Z");
  EXPECT_EQ(L->Curseur(2)->NomColonne(), u"C");
  L->DisposerPanneaux();
  EXPECT_EQ(L->Curseur(1)->NumeroColonne(), 2);
  EXPECT_EQ(L->Curseur(2)->NumeroColonne(), 3);
  EXPECT_EQ(L->Curseur(1)->ColonneInterdite(), 0);
}

TEST_F(KxSkinListe, ScrollingMovesTheCursorsWithTheirColumns) {
  Colonnes(10, 80);
  L->SetFixedCols(1);
  L->SetLeftCol(1);
  L->SetNombreTris(1);
  L->Curseur(1)->SetNomColonne(u"F");
  const int avant = L->Curseur(1)->x();
  L->SetLeftCol(3);
  EXPECT_EQ(L->Curseur(1)->x(), avant - 2 * 80 - 2 * L->ListLineWidth());
  EXPECT_EQ(L->PositionVirtuelle(L->PositionVisible(300)), 300);
  // Over the fixed column, nothing scrolls.
  EXPECT_EQ(L->PositionVirtuelle(40), 40);
  EXPECT_EQ(L->PositionVisible(40), 40);
}

TEST_F(KxSkinListe, ACursorDraggedPastThePanelsEdgeScrollsThroughTheBottomPanel) {
  Colonnes(10, 80);
  L->SetFixedCols(1);
  L->SetLeftCol(1);
  L->SetColCount(L->ColCount());
  L->SetNombreTris(1);
  TCurseurTri* t = L->Curseur(1);
  t->SetNomColonne(u"C");
  QLabel* image = t->Image();
  const int y = image->height() / 2;
  Souris(image, QEvent::MouseButtonPress, {t->LargeurImage() / 2, y});
  Souris(image, QEvent::MouseMove, {L->PanelTri()->width() + 20 - t->x(), y});
  EXPECT_EQ(L->LeftCol(), 2);
  // Kept inside the panel meanwhile.
  EXPECT_LE(t->x() + t->width(), L->PanelTri()->width());
  // Without the horizontal bar, the edge scrolls nothing.
  L->SetScrollBars(desktop::rules::TScrollStyle::ssVertical);
  Souris(image, QEvent::MouseMove, {L->PanelTri()->width() + 20 - t->x(), y});
  EXPECT_EQ(L->LeftCol(), 2);
  Souris(image, QEvent::MouseButtonRelease, {0, y});
  EXPECT_FALSE(t->Dragging());
}

TEST_F(KxSkinListe, OnlyATruncatedCellGetsAHintAndItIsNotRecomputedInTheSameCell) {
  Colonnes(3, 60);
  L->InitialiserNombreLignes(10, 0, 0);
  L->SetShowHint(true);
  int appels = 0;
  QString texte;
  L->SurAccederHint = [&](TKxSkinListe&, core::Cardinal, core::Cardinal, core::String&, Integer&) {
    ++appels;
    return texte;
  };
  QWidget* vue = L->Liste().viewport();
  const platform::TRect c = L->CellRect(1, 2);
  const QPoint milieu((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2);
  texte = QStringLiteral("ab");
  Souris(vue, QEvent::MouseMove, milieu);
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(L->TexteHintCourant().isEmpty());
  // Still the same cell, but nothing was shown: asked again.
  texte = QStringLiteral("a text far too long for a sixty-pixel column");
  Souris(vue, QEvent::MouseMove, milieu + QPoint(1, 0));
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(L->TexteHintCourant(), texte);
  Souris(vue, QEvent::MouseMove, milieu + QPoint(2, 1));
  EXPECT_EQ(appels, 2);
  L->SetForcerMAJZkTHint(true);
  Souris(vue, QEvent::MouseMove, milieu + QPoint(3, 1));
  EXPECT_EQ(appels, 3);
  EXPECT_FALSE(L->ForcerMAJZkTHint());
  // The title row, unless asked for.
  const platform::TRect titre = L->CellRect(1, 0);
  Souris(vue, QEvent::MouseMove, {(titre.Left + titre.Right) / 2, 2});
  EXPECT_TRUE(L->TexteHintCourant().isEmpty());
  // Allowed although it fits.
  texte = QStringLiteral("ab");
  L->SurAutoriserHint = [](TKxSkinListe&, core::Cardinal, const core::String&) { return true; };
  Souris(vue, QEvent::MouseMove, milieu);
  EXPECT_EQ(L->TexteHintCourant(), texte);
}

class KxSkinListeMenu : public KxSkinListe {
 protected:
  void SetUp() override {
    KxSkinListe::SetUp();
    Colonnes(3);
    L->InitialiserNombreLignes(10, 0, 0);
    FFenetre->show();
    FMenu = L->PopupContextuel();
    FMenu->addAction(QStringLiteral("Supprimer"));
    ASSERT_EQ(L->PopupMenu(), FMenu);
    L->AjouterSelection(2);
  }
  void TearDown() override {
    FMenu->hide();
    KxSkinListe::TearDown();
  }
  bool MenuApresClicDroit(int ALigne) {
    FMenu->hide();
    QWidget* vue = L->Liste().viewport();
    const platform::TRect c = L->CellRect(1, ALigne);
    const QPoint p((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2);
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, vue->mapToGlobal(p));
    QCoreApplication::sendEvent(vue, &e);
    return FMenu->isVisible();
  }
  desktop::widgets::TKxPopupMenu* FMenu = nullptr;
};

TEST_F(KxSkinListeMenu, TheContextMenuOpensOnlyOnASelectedDataRowOrFromTheKeyboard) {
  EXPECT_FALSE(MenuApresClicDroit(1)) << "unselected row";
  EXPECT_FALSE(MenuApresClicDroit(0)) << "title row";
  EXPECT_TRUE(MenuApresClicDroit(2)) << "selected row";
  FMenu->hide();
  QContextMenuEvent clavier(QContextMenuEvent::Keyboard, QPoint(5, 5), L->Liste().mapToGlobal(QPoint(5, 5)));
  QCoreApplication::sendEvent(&L->Liste(), &clavier);
  ASSERT_TRUE(FMenu->isVisible());
  EXPECT_EQ(FMenu->pos(), L->mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(FMenu->PopupComponent(), L);
}

TEST_F(KxSkinListeMenu, AHandledContextPopupNotificationShowsNoMenu) {
  int notifications = 0;
  L->OnContextPopup = [&](TKxSkinListe&, QPoint, bool& traite) {
    ++notifications;
    traite = true;
  };
  EXPECT_FALSE(MenuApresClicDroit(2));
  EXPECT_EQ(notifications, 1);
}

TEST_F(KxSkinListe, SupprimerColonnesHidesAShownListUntilTheAnswerIsReleased) {
  Colonnes(3);
  L->hide();
  FFenetre->show();
  EXPECT_FALSE(L->SupprimerColonnes(true));
  EXPECT_FALSE(L->isVisible());
  EXPECT_EQ(L->TotalColCount(), 0);
  Colonnes(3);
  L->show();
  {
    core::TRef<desktop::widgets::IRestaurationVisibilite> r = L->SupprimerColonnes(true);
    ASSERT_TRUE(r);
    EXPECT_FALSE(L->isVisible());
    Colonnes(2);
    EXPECT_FALSE(L->isVisible());
  }
  EXPECT_TRUE(L->isVisible());
  EXPECT_EQ(L->TotalColCount(), 2);
  // Without the flag the list stays shown and nothing is returned.
  EXPECT_FALSE(L->SupprimerColonnes(false));
  EXPECT_TRUE(L->isVisible());
}

TEST_F(KxSkinListe, SimulatedClicksSelectExactlyTheVisibleRowsGiven) {
  Colonnes(3);
  L->InitialiserNombreLignes(50, 0, 0);
  L->resize(320, 300);
  FFenetre->show();
  const QPoint pointeur = QCursor::pos();
  L->SimulerClicLignes({2, 5});
  EXPECT_EQ(L->NombreLignesSelectionnees(), 2u);
  EXPECT_TRUE(L->Liste().LaLigneEstSelectionnee(2));
  EXPECT_TRUE(L->Liste().LaLigneEstSelectionnee(5));
  EXPECT_EQ(QCursor::pos(), pointeur);
  // Below the view, or past the rows: nothing.
  L->SimulerClicLigne(40);
  L->SimulerClicLigne(60);
  EXPECT_EQ(L->NombreLignesSelectionnees(), 2u);
  // One row alone replaces the selection.
  L->SimulerClicLigne(3);
  EXPECT_EQ(L->NombreLignesSelectionnees(), 1u);
  EXPECT_TRUE(L->Liste().LaLigneEstSelectionnee(3));
}

TEST_F(KxSkinListe, TheColourFunctionsAnswerByTheListAndItsSkin) {
  desktop::widgets::TZkTStringList seule;
  EXPECT_EQ(TKxSkinListe::GetKxSkinListeFromZktStringList(&seule), nullptr);
  EXPECT_EQ(TKxSkinListe::GetKxSkinListeFromZktStringList(&L->Liste()), L);
  EXPECT_EQ(TKxSkinListe::GetKxSkinListeMere(L->Liste().viewport()), L);
  EXPECT_EQ(TKxSkinListe::GetCouleurRepetitionsCumul(&seule), 0x808080);
  EXPECT_EQ(TKxSkinListe::GetCouleurCelluleTitre(&seule), 0xFFFFFF);
  EXPECT_EQ(TKxSkinListe::GetCouleurFontTotale(&seule), 0xFFFFFF);
  EXPECT_EQ(std::u16string(TKxSkinListe::GetJeuxCouleurs(&seule).Nom), u"Souris");
  // A skinned list without skin data: gray.
  EXPECT_EQ(TKxSkinListe::GetCouleurNonEditable(&L->Liste()), 0x808080);
  EXPECT_EQ(TKxSkinListe::GetCouleurFontTotaleNote(&L->Liste(), false), 0x808080);
  EXPECT_EQ(L->CouleurNonEditable(), 0x808080);
  desktop::widgets::TKxbsSkinData skin;
  const core::TJeuxCouleurs& j = core::kJeuxCouleurs[0];
  skin.SetSkinJeuxCouleurs(j);
  L->SetKxSkinData(&skin);
  const QObject* i = &L->Liste();
  EXPECT_EQ(TKxSkinListe::GetCouleurNonEditable(i), j.CouleurLegere);
  EXPECT_EQ(TKxSkinListe::GetCouleurCelluleTotaleNote(i, true), j.CouleurMoyen2);
  EXPECT_EQ(TKxSkinListe::GetCouleurCelluleTotaleNote(i, false), j.CouleurLegere);
  EXPECT_EQ(TKxSkinListe::GetCouleurFontTotaleNote(i, true), 0xFFFFFF);
  EXPECT_EQ(TKxSkinListe::GetCouleurFontTotaleNote(i, false), 0);
  EXPECT_EQ(TKxSkinListe::GetCouleurCelluleTotale(i), j.CouleurFoncee);
  EXPECT_EQ(TKxSkinListe::GetCouleurCelluleTitre(i), j.CouleurLight);
  EXPECT_EQ(TKxSkinListe::GetCouleurFontTitre(i), j.CouleurFoncee);
  EXPECT_EQ(TKxSkinListe::GetCouleurRepetitionsCumul(i), j.CouleurMoyen1);
  EXPECT_EQ(std::u16string(TKxSkinListe::GetJeuxCouleurs(i).Nom), std::u16string(j.Nom));
  struct Cas {
    Integer Niveau;
    core::Cardinal Nombre;
    Integer Couleur;
  } cas[] = {{3, 3, j.CouleurLight}, {4, 3, j.CouleurLight}, {2, 3, j.CouleurClaire}, {1, 3, j.CouleurMoyen2},
             {1, 4, j.CouleurFoncee}, {0, 4, j.CouleurSombre}, {0, 5, 0xFFFFFF}, {6, 3, 0xFFFFFF}};
  for (const Cas& c : cas)
    EXPECT_EQ(TKxSkinListe::GetCouleurSelonNiveau(i, c.Niveau, c.Nombre), c.Couleur) << c.Niveau << "/" << c.Nombre;
  L->SetNombreNiveaux(2);
  EXPECT_EQ(TKxSkinListe::GetCouleurSelonNiveau(i, 1, 0xFFFFFFFF), j.CouleurClaire);
  L->SetKxSkinData(nullptr);
}

TEST_F(KxSkinListe, TheSkinRecoloursTheListAndItsCursorPictures) {
  L->SetNombreTris(1);
  const QImage olive = L->Curseur(1)->ImageCurseur();
  EXPECT_EQ(L->Color(), core::kJeuxCouleursOlive.CouleurMoyen1);
  EXPECT_EQ(L->Liste().FixedColor, core::kJeuxCouleursOlive.CouleurLight);
  desktop::widgets::TKxbsSkinData skin;
  const core::TJeuxCouleurs& j = core::kJeuxCouleurs[0];
  ASSERT_NE(std::u16string(j.Nom), std::u16string(core::kJeuxCouleursOlive.Nom));
  skin.SetSkinJeuxCouleurs(j);
  L->SetKxSkinData(&skin);
  EXPECT_EQ(L->Color(), j.CouleurMoyen1);
  EXPECT_EQ(L->Liste().FixedColor, j.CouleurLight);
  EXPECT_EQ(L->Liste().CouleurFontFixe(), j.CouleurFoncee);
  EXPECT_EQ(L->Liste().CouleurTrait(), j.CouleurMoyen1);
  EXPECT_EQ(L->Liste().CreateColor, 0xFFFFFF);
  EXPECT_EQ(L->PanelDroite().Couleur(), j.CouleurMoyen1);
  // The picture, from the reference colours to the skin's, pixel by pixel.
  QImage attendue = desktop::widgets::ChargerBitmapDepuisRessource("TriCurseur").Image;
  ASSERT_TRUE(skin.ChangeCouleurBitmap(attendue, core::kJeuxCouleursOlive, nullptr, false));
  EXPECT_EQ(desktop::widgets::tests::ComparerImages(L->Curseur(1)->ImageCurseur(), attendue), "");
  EXPECT_NE(desktop::widgets::tests::ComparerImages(L->Curseur(1)->ImageCurseur(), olive), "");
  // A cursor made after the skin is recoloured at once.
  L->SetNombreTris(2);
  EXPECT_EQ(desktop::widgets::tests::ComparerImages(L->Curseur(2)->ImageCurseur(), attendue), "");
  L->SetKxSkinData(nullptr);
}

TEST_F(KxSkinListe, TheSizesAddTheDressingToTheCells) {
  Colonnes(3, 50);
  L->InitialiserNombreLignes(4, 0, 0);
  // Three columns of 50 with two lines between them, the right panel, 1.
  EXPECT_EQ(L->LargeurTotale(), 1 + 150 + 2 + 17);
  EXPECT_EQ(L->LargeurHabillage(), 1 + 2 + 17);
  // Five rows of 24 with four lines, the bottom panel.
  EXPECT_EQ(L->HauteurTotale(), 1 + 120 + 4 + 17);
  EXPECT_EQ(L->GetHauteurTotaleTheorique(5), L->HauteurTotale());
  L->SetNombreTris(1);
  EXPECT_EQ(L->HauteurTotale(), 1 + 120 + 4 + 17 + 14);
  L->SetScrollBars(desktop::rules::TScrollStyle::ssNone);
  L->LibelleExtraction().SetVisible(false);
  L->LibelleSelection().SetVisible(false);
  EXPECT_EQ(L->LargeurTotale(), 1 + 150 + 2 + 1);
  EXPECT_EQ(L->HauteurTotale(), 1 + 120 + 4 + 1 + 14);
  const platform::TRect z = L->ZoneLibreBas();
  desktop::rules::TListZkTDrawInfo d;
  L->CalcDrawInfo(d);
  EXPECT_EQ(z.Top, d.ListBoundaryY + d.EffectiveVertLineWidth);
  EXPECT_EQ(z.Bottom, d.ListHeight);
}

TEST_F(KxSkinListe, TheViewIsClampedSoThatItStaysFull) {
  Colonnes(3);
  L->InitialiserNombreLignes(30, 0, 0);
  L->SetTopRow(29);
  L->AjusterDebutAffichage();
  desktop::rules::TListZkTDrawInfo d;
  L->CalcDrawInfo(d);
  EXPECT_LT(L->TopRow(), 29);
  EXPECT_EQ(d.LastFullVisibleRow, 30);
  // One row up would leave the last row out of view.
  L->SetTopRow(L->TopRow() - 1);
  L->AjusterDebutAffichage();
  L->CalcDrawInfo(d);
  EXPECT_LT(d.LastFullVisibleRow, 30);
}

TEST_F(KxSkinListe, TheInnerListsEventsReachTheOwnerWithTheSkinnedListAsSender) {
  Colonnes(3);
  L->InitialiserNombreLignes(5, 0, 0);
  int requetes = 0, selections = 0;
  TKxSkinListe* emetteur = nullptr;
  EXPECT_TRUE(L->Liste().SurRequeteSuppression(L->Liste(), {1, 1}));
  L->SurRequeteSuppression = [&](TKxSkinListe& s, desktop::rules::TListCoord) {
    emetteur = &s;
    ++requetes;
    return false;
  };
  EXPECT_FALSE(L->Liste().SurRequeteSuppression(L->Liste(), {1, 1}));
  L->SurSelection = [&](TKxSkinListe& s) {
    emetteur = &s;
    ++selections;
  };
  L->Liste().SurSelection(L->Liste());
  EXPECT_EQ(emetteur, L);
  EXPECT_EQ(requetes + selections, 2);
  EXPECT_EQ(L->Liste().SurParseur(L->Liste(), u"x"), -1);
  // The ghost's text, with the skinned list as Sender; cleared, none.
  EXPECT_FALSE(L->Liste().Glisser().SurAccederInfoFantome);
  L->SetSurAccederInfoFantome([&](TKxSkinListe& s, desktop::rules::TListCoord c) {
    emetteur = &s;
    return QString::number(c.Y);
  });
  ASSERT_TRUE(L->Liste().Glisser().SurAccederInfoFantome);
  EXPECT_EQ(L->Liste().Glisser().SurAccederInfoFantome({1, 4}), "4");
  L->SetSurAccederInfoFantome(nullptr);
  EXPECT_FALSE(L->Liste().Glisser().SurAccederInfoFantome);
  EXPECT_TRUE(L->Liste().Colonnes().TerminerCreation());
  // The counters follow the inner list's information.
  L->AjouterSelection(3);
  L->Liste().SurAfficherInfos(L->Liste());
  EXPECT_EQ(L->LibelleExtraction().Caption(), "5");
  EXPECT_EQ(L->LibelleSelection().Caption(), "1");
}

TEST_F(KxSkinListe, TheChildrensDragEventsReachTheListInItsCoordinates) {
  Colonnes(3);
  QPoint survol, depot;
  QObject* source = reinterpret_cast<QObject*>(1);
  int survols = 0, depots = 0;
  L->OnDragOver = [&](TKxSkinListe& s, QObject* src, QPoint p, bool& accepte) {
    EXPECT_EQ(&s, L);
    source = src;
    survol = p;
    ++survols;
    accepte = true;
  };
  L->OnDragDrop = [&](TKxSkinListe&, QObject*, QPoint p) {
    depot = p;
    ++depots;
  };
  QMimeData donnees;
  donnees.setText(QStringLiteral("x"));
  QWidget* vue = L->Liste().viewport();
  ASSERT_TRUE(vue->acceptDrops());
  QDragEnterEvent entre(QPoint(10, 12), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(vue, &entre);
  EXPECT_EQ(survols, 1) << "enter";
  EXPECT_TRUE(entre.isAccepted());
  survols = 0;
  QDragMoveEvent survole(QPoint(10, 12), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(vue, &survole);
  EXPECT_EQ(survols, 1);
  EXPECT_TRUE(survole.isAccepted());
  EXPECT_EQ(survol, vue->mapTo(L, QPoint(10, 12)));
  EXPECT_EQ(source, nullptr);  // no drag under way: Qt gives no source
  QDropEvent lache(QPointF(10, 12), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(vue, &lache);
  EXPECT_EQ(depots, 1);
  EXPECT_EQ(depot, QPoint(10, 12));
  // The side panels relay as well (Qt delivers moves after an accepted enter).
  QDragEnterEvent panneau(QPoint(3, 3), Qt::MoveAction, &donnees, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&L->PanelDroite(), &panneau);
  EXPECT_EQ(survol, L->PanelDroite().mapTo(L, QPoint(3, 3)));
}

// The end of a drag that the inner list (or the list itself) started comes
// as the list's OnEndDrag, with the drop's widget and the source's point.
TEST_F(KxSkinListe, TheEndOfAChildsDragIsTheListsEndDrag) {
  Colonnes(3);
  std::vector<std::pair<QObject*, QPoint>> fins;
  L->OnEndDrag = [&](TKxSkinListe& s, QObject* cible, QPoint p) {
    EXPECT_EQ(&s, L);
    fins.push_back({cible, p});
  };
  QWidget ailleurs;
  desktop::widgets::TEvenementFinGlisser depose(&ailleurs, QPoint(7, 9));
  QCoreApplication::sendEvent(L->Liste().viewport(), &depose);
  desktop::widgets::TEvenementFinGlisser annule(nullptr, QPoint(1, 2));
  QCoreApplication::sendEvent(L, &annule);
  EXPECT_EQ(fins, (std::vector<std::pair<QObject*, QPoint>>{{&ailleurs, QPoint(7, 9)}, {nullptr, QPoint(1, 2)}}));
}

TEST_F(KxSkinListe, TheBottomRightCornerIsCutOnlyWhileBothSidePanelsShow) {
  // The control's pixels where the rounded corner cuts, against its parent's.
  auto coinCoupe = [this] {
    FFenetre->setStyleSheet(QString());
    QPalette p = FFenetre->palette();
    p.setColor(QPalette::Window, Qt::red);
    FFenetre->setPalette(p);
    FFenetre->setAutoFillBackground(true);
    const QImage image = FFenetre->grab(L->geometry()).toImage();
    // One pixel in from the corner: the outline helper leaves the very last
    // row and column of a square corner out.
    return image.pixelColor(image.width() - 2, image.height() - 2) == QColor(Qt::red);
  };
  EXPECT_TRUE(coinCoupe());
  L->SetScrollBars(desktop::rules::TScrollStyle::ssHorizontal);
  EXPECT_FALSE(coinCoupe());
}

}  // namespace KxSkinListe_test
