#include "desktop/rules/ColonnesListe.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/BoiteMessage.h"
#include "objectdb/Xi.h"

namespace desktop::rules::colonnes_liste_test {

using core::Integer;
using core::String;

// A grid whose width changes flow to its columns, as the toolkit list does.
class Grille : public TListeAbstraite {
 public:
  TColonnesListe* Colonnes = nullptr;
  void ColWidthsChanged() override {
    if (Colonnes) Colonnes->LargeursGrilleChangees();
    TListeAbstraite::ColWidthsChanged();
  }
  void ColumnMoved(Integer AFrom, Integer ATo) override {
    if (Colonnes) Colonnes->ColonneDeplacee(AFrom, ATo);
  }
};

class ColonnesListe : public ::testing::Test {
 protected:
  void SetUp() override {
    G.Colonnes = &C;
    G.SetFixedCols(0);
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, Integer, Integer, Integer, bool) {
      Messages.push_back(AMessage);
      return core::mrOk;
    };
  }
  void TearDown() override { core::ReinitialiserRoutinesMessages(); }
  void TroisColonnes() {
    for (const char16_t* nom : {u"Nom", u"Classe", u"Age"})
      C.DefinirColonne(nom, 40 + 10 * C.TotalColCount(), TZkTDrawCellProc(nullptr), nullptr, nullptr, nullptr);
  }
  std::vector<Integer> Affichage() const {
    std::vector<Integer> v;
    for (Integer r = 1; r <= G.ColCount(); ++r) v.push_back(C.NumeroColonneAffichee(r));
    return v;
  }
  std::vector<Integer> Ordre() const {
    std::vector<Integer> v;
    for (Integer r = 1; r <= C.TotalColCount(); ++r) v.push_back(C.NumeroColonneOrdre(r));
    return v;
  }

  Grille G;
  TColonnesListe C{G};
  std::vector<String> Messages;
};

TEST_F(ColonnesListe, AddingThenRemovingRenumbers) {
  TroisColonnes();
  EXPECT_EQ(G.ColCount(), 3);
  EXPECT_EQ(C.OrdreCreation(), (std::vector<Integer>{1, 2, 3}));
  for (Integer n = 1; n <= 3; ++n) {
    EXPECT_EQ(C.Colonne(n)->Numero, n);
    EXPECT_EQ(G.LargeurColonne(n - 1), C.Colonne(n)->Largeur);
  }
  EXPECT_TRUE(C.SupprimerColonne(2));
  EXPECT_FALSE(C.SupprimerColonne(0));
  EXPECT_FALSE(C.SupprimerColonne(3));
  EXPECT_EQ(G.ColCount(), 2);
  EXPECT_EQ(C.NumeroColonneParNom(u"Age"), 2);
  EXPECT_EQ(C.OrdreCreation(), (std::vector<Integer>{1, 2}));
  EXPECT_EQ(G.LargeurColonne(1), 60);
}

TEST_F(ColonnesListe, NamesAreCaseSensitiveAndBadNamesWarnButCreate) {
  TroisColonnes();
  EXPECT_EQ(C.NumeroColonneParNom(u"Nom"), 1);
  EXPECT_EQ(C.NumeroColonneParNom(u"nom"), -1);
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(C.DefinirColonne(u"", 30, TZkTDrawCellProc(nullptr), nullptr, nullptr, nullptr), 4u);
  EXPECT_EQ(C.DefinirColonne(u"Nom", 30, TZkTDrawCellProc(nullptr), nullptr, nullptr, nullptr), 5u);
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0], u"ATTENTION : impossible de g\u00e9rer une colonne nomm\u00e9e '' ");
  EXPECT_EQ(Messages[1], u"ATTENTION : la colonne nomm\u00e9e 'Nom' existe d\u00e9j\u00e0 ");
  EXPECT_EQ(G.ColCount(), 5);
}

TEST_F(ColonnesListe, DraggingTheFirstColumnToTheEndFollowsInTheOrder) {
  TroisColonnes();
  G.SetOptions(G.Options() | goColMoving);
  C.ColonneDeplacee(0, 2);
  EXPECT_EQ(Affichage(), (std::vector<Integer>{2, 3, 1}));
  EXPECT_EQ(Ordre(), (std::vector<Integer>{2, 3, 1}));
  // Back to the front: first in the order.
  C.ColonneDeplacee(2, 0);
  EXPECT_EQ(Affichage(), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(Ordre(), (std::vector<Integer>{1, 2, 3}));
}

TEST_F(ColonnesListe, MovingInTheOrderMovesTheDisplay) {
  TroisColonnes();
  C.DefinirPositionOrdreColonne(1, 3);
  EXPECT_EQ(Ordre(), (std::vector<Integer>{2, 3, 1}));
  EXPECT_EQ(Affichage(), (std::vector<Integer>{2, 3, 1}));
  C.DefinirPositionOrdreColonne(1, 1);
  EXPECT_EQ(Affichage(), (std::vector<Integer>{1, 2, 3}));
  EXPECT_EQ(G.LargeurColonne(0), 40);
}

TEST_F(ColonnesListe, GridWidthsFlowBackButNotFromTheColumns) {
  TroisColonnes();
  std::vector<Integer> changees;
  C.SurTailleColonneChangee = [&](Integer n) { changees.push_back(n); };
  C.Colonne(2)->LargeurMM = 12;
  C.ActualiserColonnes();
  EXPECT_TRUE(changees.empty());
  G.DefinirLargeurColonne(1, 77);
  EXPECT_EQ(changees, (std::vector<Integer>{2}));
  EXPECT_EQ(C.Colonne(2)->Largeur, 77);
  EXPECT_EQ(C.Colonne(2)->LargeurMM, 0);
}

TEST_F(ColonnesListe, CallbacksUseOneFormPerRole) {
  static int appelsRoutine = 0;
  int appelsMethode = 0;
  TInfoColonneCallbacks col(u"X", 20);
  col.ZktStringList = &G;
  col.SetDrawCell(static_cast<TZkTDrawCellProc>(
      [](TListeAbstraite&, Integer, Integer, platform::TRect&, TListZkTDrawState) { ++appelsRoutine; }));
  col.SetDrawCell(TZkTDrawCellProcObj(
      [&](TListeAbstraite&, Integer, Integer, platform::TRect&, TListZkTDrawState) { ++appelsMethode; }));
  platform::TRect r{};
  col.DessinerCellule(0, 1, r, 0);
  EXPECT_EQ(appelsRoutine, 0);
  EXPECT_EQ(appelsMethode, 1);
  EXPECT_FALSE(col.EditableAvecProcedureEdition());
  col.SetDrawCellEdition(
      static_cast<TZkTEditCellProc>([](TListeAbstraite&, Integer, Integer, TypeToucheDeValidation&, bool&) {}));
  EXPECT_TRUE(col.EditableAvecProcedureEdition());
  col.Editable = false;
  EXPECT_FALSE(col.EditableAvecProcedureEdition());
}

TEST_F(ColonnesListe, AMissingArticleLeavesTheCellToTheBrush) {
  TroisColonnes();
  G.SetRowCount(3);
  std::vector<Integer> dessinees;
  static_cast<TInfoColonneCallbacks*>(C.Colonne(2))
      ->SetDrawCell(TZkTDrawCellProcObj([&](TListeAbstraite&, Integer c, Integer, platform::TRect&, TListZkTDrawState) {
        if (c == 1) throw objectdb::EExceptionArticleInexistant(nullptr, 9);
        dessinees.push_back(c);
      }));
  static_cast<TInfoColonneCallbacks*>(C.Colonne(3))
      ->SetDrawCell(TZkTDrawCellProcObj([&](TListeAbstraite&, Integer c, Integer, platform::TRect&, TListZkTDrawState) {
        if (c == 2) throw std::runtime_error("autre");
        dessinees.push_back(c);
      }));
  int remplies = 0;
  platform::TRect r{};
  C.DessinerCellule(1, 2, r, 0, [&](const platform::TRect&) { ++remplies; });
  EXPECT_EQ(remplies, 1);
  EXPECT_THROW(C.DessinerCellule(2, 2, r, 0, [&](const platform::TRect&) { ++remplies; }), std::runtime_error);
  EXPECT_EQ(remplies, 1);
}

TEST_F(ColonnesListe, PixelPositionsHintsAndGroups) {
  TroisColonnes();  // widths 40, 50, 60, lines 1, bsSingle
  EXPECT_EQ(C.NomColonneALaPosition(-1), u"");
  EXPECT_EQ(C.NomColonneALaPosition(1), u"Nom");
  EXPECT_EQ(C.NomColonneALaPosition(43), u"Nom");
  EXPECT_EQ(C.NomColonneALaPosition(44), u"Classe");
  EXPECT_EQ(C.NomColonneALaPosition(5000), u"Age");
  EXPECT_EQ(C.PositionColParNom(u"Classe"), 3 + 41);
  EXPECT_EQ(C.PositionColParNom(u"?"), 3 + 41 + 51 + 61);
  EXPECT_EQ(C.LargeurTotale(10000, 17), 1 + 41 + 51 + 61 + 4);
  EXPECT_FALSE(C.LaColonneAUnHint(2));
  C.DefinirHintColonne(2, u"  la classe ");
  EXPECT_TRUE(C.LaColonneAUnHint(2));
  EXPECT_EQ(C.Colonne(2)->HintCelluleTitre(), u"la classe");

  G.SetRowCount(5);
  G.SetFixedRows(2);
  platform::TRect r{0, 24, 40, 48};
  EXPECT_EQ(C.CalcRectPeintureTitre(*C.Colonne(1), 1, r, 1), 0u);  // no table
  C.AjouterColonneDansGroupeColonnes(u"Classe", 7, 0);
  C.AjouterColonneDansGroupeColonnes(u"Age", 7, 0);
  platform::TRect g{41, 0, 91, 24};
  EXPECT_EQ(C.CalcRectPeintureTitre(*C.Colonne(2), 2, g, 0), 7u);
  EXPECT_EQ(g.Right, 91 + 61);
  // A column in no group spans both title rows.
  EXPECT_EQ(C.CalcRectPeintureTitre(*C.Colonne(1), 1, r, 1), 0u);
  EXPECT_EQ(r.Top, 24 - 25);
}

TEST_F(ColonnesListe, TheCreationCycleWalksTheColumnsThroughTheGrid) {
  TroisColonnes();
  G.SetRowCount(4);
  G.SetFixedRows(2);
  G.SetZkTOptions(AvecCreation);
  std::vector<Integer> editees;
  for (Integer n = 1; n <= 3; ++n)
    static_cast<TInfoColonneCallbacks*>(C.Colonne(n))
        ->SetDrawCellEdition(TZkTEditCellProcObj(
            [&](TListeAbstraite& l, Integer c, Integer r, TypeToucheDeValidation& t, bool&) {
              EXPECT_TRUE(l.Options() & goEditing);
              EXPECT_EQ(r, 1);
              editees.push_back(c);
              t = TypeToucheDeValidation::tvRetour;
            }));
  C.DefinirOrdreCreation(3, 1);
  C.DefinirOrdreCreation(1, 3);
  TCyclesEdition cycles(C);
  cycles.EditerCreation({0, 1});
  EXPECT_EQ(editees, (std::vector<Integer>{2, 1, 0}));
  EXPECT_TRUE(G.Options() & goRangeSelect);
  EXPECT_FALSE(G.Options() & goEditing);
}

}  // namespace desktop::rules::colonnes_liste_test
