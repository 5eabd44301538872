#include "desktop/rules/CyclesEditionListe.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <vector>

namespace desktop::rules::cycles_edition_liste_test {

using T = TypeToucheDeValidation;

// One scripted answer of an edit routine: its final key and whether to go on,
// or a failure.
struct Reponse {
  T Touche;
  bool Continuer = true;
  bool Echec = false;
};

// A list of four grid columns showing column numbers 1..4 in order, with row 0
// the creation row and rows 1..3 data rows.
class ListeFactice : public IListeEnEdition {
 public:
  core::Integer NbCol = 4, NbLig = 4;
  std::vector<bool> Editables{true, true, true, true};
  std::vector<core::Integer> Ordre{1, 2, 3, 4};
  std::vector<core::Integer> Grille{0, 1, 2, 3};  // per number − 1
  std::deque<Reponse> Script;
  std::deque<bool> ReponsesCreation;
  std::vector<TListCoord> Editees;
  std::vector<TZkTOptions> Modes;
  TListCoord FCourant{2, 3};
  int NbTerminerEdition = 0, NbTerminerCreation = 0;
  TCyclesEdition* Cycles = nullptr;
  std::vector<bool> EtatPendantEdition;

  core::Integer ColCount() const override { return NbCol; }
  core::Integer RowCount() const override { return NbLig; }
  core::Integer FixedRows() const override { return 1; }
  core::Integer LigneCreation() const override { return 0; }
  core::Integer NbColonnes() const override { return NbCol; }
  const std::vector<core::Integer>& OrdreCreation() const override { return Ordre; }
  core::Integer ColonneGrille(core::Integer N) const override { return Grille[static_cast<size_t>(N - 1)]; }
  bool EditableEnGrille(core::Integer C) const override { return Editables[static_cast<size_t>(C)]; }
  void AppliquerProcedureEdition(core::Integer C, core::Integer R, T& ATouche, bool& AContinuer) override {
    Editees.push_back({C, R});
    if (Cycles) EtatPendantEdition.push_back(Cycles->IsCellEnEdition(C, R) || Cycles->EnEdition());
    if (Script.empty()) {
      ATouche = T::tvAucune;
      AContinuer = false;
      return;
    }
    const Reponse r = Script.front();
    Script.pop_front();
    if (r.Echec) throw std::runtime_error("routine");
    ATouche = r.Touche;
    AContinuer = r.Continuer;
  }
  bool TerminerCreation() override {
    ++NbTerminerCreation;
    if (ReponsesCreation.empty()) return false;
    const bool r = ReponsesCreation.front();
    ReponsesCreation.pop_front();
    return r;
  }
  void TerminerEdition() override { ++NbTerminerEdition; }
  void PlacerCourant(TListCoord C) override { FCourant = C; }
  TListCoord Courant() const override { return FCourant; }
  void ViderSelection() override {}
  void SelectionnerSeule(core::Integer) override {}
  void DefinirMode(TZkTOptions M) override { Modes.push_back(M); }
};

class CyclesEdition : public ::testing::Test {
 protected:
  ListeFactice L;
  TCyclesEdition C{L};
  void SetUp() override { L.Cycles = &C; }
};

TEST(CyclesEditionOffsets, DefaultOffsetsByKeyAndCycle) {
  struct Cas {
    T Touche;
    TListCoord Modification, Creation;
  };
  const Cas cas[] = {
      {T::tvAucune, {0, 0}, {0, 0}},           {T::tvRetour, {0, 1}, {1, 0}},
      {T::tvFlecheBas, {0, 1}, {0, 0}},        {T::tvPageBas, {0, 1}, {0, 0}},
      {T::tvFlecheHaut, {0, -1}, {0, 0}},      {T::tvPageHaut, {0, -1}, {0, 0}},
      {T::tvTabulationArriere, {-1, 0}, {0, 0}}, {T::tvDebut, {-1, 0}, {0, 0}},
      {T::tvFlecheGauche, {-1, 0}, {0, 0}},    {T::tvTabulationAvant, {1, 0}, {0, 0}},
      {T::tvFin, {1, 0}, {0, 0}},              {T::tvFlecheDroite, {1, 0}, {0, 0}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Touche));
    EXPECT_EQ(OffsetSuivantParDefaut(c.Touche, false), c.Modification);
    EXPECT_EQ(OffsetSuivantParDefaut(c.Touche, true), c.Creation);
  }
}

TEST_F(CyclesEdition, DoubleClickOnAColumnNotEditableEditsNothingUnlessNearest) {
  L.Editables = {true, false, false, true};
  C.EditerModification({1, 2});
  EXPECT_TRUE(L.Editees.empty());
  EXPECT_EQ(L.Modes, (std::vector<TZkTOptions>{AvecModification, 0}));
  EXPECT_EQ(L.NbTerminerEdition, 0);

  C.EditerAuPlusProche = true;
  C.EditerModification({1, 2});
  ASSERT_EQ(L.Editees.size(), 1u);
  EXPECT_EQ(L.Editees[0], (TListCoord{3, 2}));
  // Nothing editable at or after: the nearest before.
  L.Editables = {true, false, false, false};
  L.Editees.clear();
  C.EditerModification({2, 2});
  ASSERT_EQ(L.Editees.size(), 1u);
  EXPECT_EQ(L.Editees[0], (TListCoord{0, 2}));
}

TEST_F(CyclesEdition, ModificationEndsAtTheEdges) {
  struct Cas {
    const char* Nom;
    TListCoord Depart;
    std::vector<Reponse> Script;
    std::vector<TListCoord> Attendues;
  };
  const Cas cas[] = {
      {"Enter down to the last data row", {1, 2}, {{T::tvRetour}, {T::tvRetour}, {T::tvRetour}},
       {{1, 2}, {1, 3}}},
      {"Tab on the last editable column skips the hidden one", {1, 1}, {{T::tvTabulationAvant}, {T::tvTabulationAvant}},
       {{1, 1}, {3, 1}}},
      {"Up on the first data row", {0, 1}, {{T::tvFlecheHaut}}, {{0, 1}}},
      {"Shift+Tab skips back", {3, 2}, {{T::tvTabulationArriere}, {T::tvTabulationArriere}, {T::tvTabulationArriere}},
       {{3, 2}, {1, 2}, {0, 2}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    L.Editables = {true, true, false, true};
    L.Editees.clear();
    L.NbTerminerEdition = 0;
    L.Script.assign(c.Script.begin(), c.Script.end());
    C.EditerModification(c.Depart);
    EXPECT_EQ(L.Editees, c.Attendues);
    EXPECT_EQ(L.NbTerminerEdition, 1);
    EXPECT_EQ(L.Modes.back(), 0);
    EXPECT_FALSE(C.EnEdition());
  }
}

TEST_F(CyclesEdition, CreationAsksToEndOnTheLastColumnAndPutsTheCellBack) {
  L.Ordre = {2, 1, 3, 4};
  const std::vector<Reponse> passe(4, Reponse{T::tvRetour});
  L.Script.assign(passe.begin(), passe.end());
  L.Script.insert(L.Script.end(), passe.begin(), passe.end());
  L.ReponsesCreation = {true, false};
  C.EditerCreation({0, 0});
  const std::vector<TListCoord> unePasse{{1, 0}, {0, 0}, {2, 0}, {3, 0}};
  std::vector<TListCoord> attendues = unePasse;
  attendues.insert(attendues.end(), unePasse.begin(), unePasse.end());
  EXPECT_EQ(L.Editees, attendues);
  EXPECT_EQ(L.NbTerminerCreation, 2);
  EXPECT_EQ(L.FCourant, (TListCoord{2, 3}));
  EXPECT_EQ(L.Modes, (std::vector<TZkTOptions>{AvecCreation, 0}));
}

TEST_F(CyclesEdition, CreationOverNoEditableColumnEndsAtOnce) {
  L.Editables = {false, true, false, true};
  L.Grille = {0, -1, 2, -1};  // 2 and 4 hidden
  L.ReponsesCreation = {true, true, true};
  C.EditerCreation({0, 0});
  EXPECT_TRUE(L.Editees.empty());
  EXPECT_EQ(L.NbTerminerCreation, 0);
  EXPECT_EQ(L.Modes.back(), 0);
}

TEST_F(CyclesEdition, CreationStopsAtANumberBeyondTheCount) {
  L.Ordre = {1, 0, 3, 4};
  L.Script = {{T::tvRetour}, {T::tvRetour}};
  C.EditerCreation({0, 0});
  EXPECT_EQ(L.Editees, (std::vector<TListCoord>{{0, 0}}));
  EXPECT_EQ(L.NbTerminerCreation, 1);
}

TEST_F(CyclesEdition, AFailingRoutineRestoresTheStateAndPassesOn) {
  L.Script = {{T::tvRetour}, {T::tvRetour, true, true}};
  EXPECT_THROW(C.EditerModification({0, 1}), std::runtime_error);
  EXPECT_EQ(L.EtatPendantEdition, (std::vector<bool>{true, true}));
  EXPECT_FALSE(C.EnEdition());
  EXPECT_EQ(C.CellEnEdition(), kAucuneCellule);
  EXPECT_FALSE(C.EnEditionDirecte());
  EXPECT_EQ(L.Modes.back(), 0);

  L.Script = {{T::tvRetour, true, true}};
  EXPECT_THROW(C.EditerCreation({0, 0}), std::runtime_error);
  EXPECT_FALSE(C.EnEdition());
  EXPECT_EQ(L.FCourant, (TListCoord{0, 2}));
  EXPECT_EQ(L.Modes.back(), 0);
}

TEST(GlisserListe, ZoneModesDelaysColoursAndRelease) {
  EXPECT_FALSE(HorsZoneAppui(5, -6));
  EXPECT_TRUE(HorsZoneAppui(-6, 0));
  EXPECT_TRUE(HorsZoneAppui(0, 7));
  EXPECT_EQ(ModeGlisser(AvecSuppression | AvecDeplacement, false), AvecSuppression);
  EXPECT_EQ(ModeGlisser(AvecSuppression | AvecDeplacement, true), AvecDeplacement);
  EXPECT_EQ(ModeGlisser(AvecSuppression, true), 0);
  EXPECT_EQ(DelaiGlisserMs(AvecSuppression), 400);
  EXPECT_EQ(DelaiGlisserMs(AvecDeplacement), 10);
  struct Cas {
    bool SurListe;
    TZkTOptions Mode;
    TCouleurListe Fond;
  };
  for (const auto& c : {Cas{true, AvecSuppression, 0x800000}, Cas{false, AvecSuppression, 0x0000FF},
                        Cas{true, AvecDeplacement, 0x800000}, Cas{false, AvecDeplacement, 0x008000}}) {
    const auto couleurs = AccederCouleursFantomeParDefaut(c.SurListe, c.Mode);
    EXPECT_EQ(couleurs.Fond, c.Fond);
    EXPECT_EQ(couleurs.Forme, 0xFFFFFF);
  }
  EXPECT_FALSE(SuppressionAuRelacher(false, 10, 10, 100, 50));
  EXPECT_TRUE(SuppressionAuRelacher(true, 10, 10, 100, 50));
  EXPECT_TRUE(SuppressionAuRelacher(false, 100, 10, 100, 50));
  EXPECT_TRUE(SuppressionAuRelacher(false, 10, -1, 100, 50));
}

}  // namespace desktop::rules::cycles_edition_liste_test
