#include "desktop/rules/ListeAbstraite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "desktop/rules/EtatSaisie.h"

namespace desktop::rules::liste_abstraite_test {

using core::Integer;
using platform::TRect;

// A list in a 400 x 300 client with a sunken border and no vertical bar;
// the clock is the test's.
class ListeFenetre : public TListeAbstraite {
 public:
  explicit ListeFenetre(int64_t* AHorloge = nullptr)
      : TListeAbstraite(AHorloge ? THorlogeMs([AHorloge] { return *AHorloge; }) : THorlogeMs()) {}
  TFenetreListe Fenetre() const override { return {true, Largeur + 4, Largeur, Hauteur, false, 0}; }
  void InvaliderRect(const TRect& R) override { Invalides.push_back(R); }
  Integer Largeur = 400, Hauteur = 300;
  std::vector<TRect> Invalides;
};

TEST(ListeAbstraiteModele, CountsOfZeroKeepOneRowAndDropTheFixedColumns) {
  ListeFenetre l;
  int changements = 0;
  struct Compte : ListeFenetre {
    int* N;
    explicit Compte(int* n) : N(n) {}
    void RowCountChanged() override { ++*N; }
  } c(&changements);
  c.SetRowCount(0);
  EXPECT_EQ(c.RowCount(), 1);
  EXPECT_EQ(c.FixedRows(), 1);
  c.SetRowCount(1);  // unchanged, still notified
  EXPECT_EQ(changements, 2);
  l.SetRightFixedCols(1);
  l.SetColCount(0);
  EXPECT_EQ(l.ColCount(), 0);
  EXPECT_EQ(l.FixedCols(), 0);
  EXPECT_EQ(l.RightFixedCols(), 0);
}

TEST(ListeAbstraiteModele, BadCountsAndIndexesFailWithTheirMessages) {
  struct Cas {
    const char* nom;
    std::function<void(TListeAbstraite&)> action;
    const char* message;
  };
  const std::vector<Cas> cas = {
      {"five fixed of five", [](TListeAbstraite& l) { l.SetFixedCols(5); }, kMsgColonnesFixes},
      {"right fixed past the count", [](TListeAbstraite& l) { l.SetRightFixedCols(5); }, kMsgColonnesFixes},
      {"negative fixed", [](TListeAbstraite& l) { l.SetFixedCols(-1); }, kMsgIndiceHorsLimites},
      {"fixed rows past the count", [](TListeAbstraite& l) { l.SetFixedRows(6); }, kMsgLignesFixes},
      {"width past the count", [](TListeAbstraite& l) { l.DefinirLargeurColonne(5, 30); }, kMsgIndiceHorsLimites},
      {"height past the count", [](TListeAbstraite& l) { l.DefinirHauteurLigne(5, 30); }, kMsgIndiceHorsLimites},
      {"removing too many", [](TListeAbstraite& l) { l.InsererOuSupprimer(3, -3, true); }, kMsgTropSupprimees},
      {"current cell outside", [](TListeAbstraite& l) { l.DeplacerCourant(5, 1, true); }, kMsgIndiceHorsLimites},
  };
  for (const Cas& c : cas) {
    ListeFenetre l;
    try {
      c.action(l);
      ADD_FAILURE() << c.nom << ": no failure";
    } catch (const EInvalidListOperation& e) {
      EXPECT_STREQ(e.what(), c.message) << c.nom;
    }
    // Nothing was lost.
    EXPECT_EQ(l.ColCount(), 5) << c.nom;
    EXPECT_EQ(l.RowCount(), 5) << c.nom;
    EXPECT_EQ(l.FixedCols(), 1) << c.nom;
    EXPECT_EQ(l.FixedRows(), 1) << c.nom;
  }
  ListeFenetre l;
  l.SetFixedRows(5);  // equal to the row count is allowed
  EXPECT_EQ(l.FixedRows(), 5);
}

TEST(ListeAbstraiteModele, SizeArraysHoldTheirCountFirstAndTheMinimumWidth) {
  ListeFenetre l;
  EXPECT_TRUE(l.TableLargeurs().empty());
  l.DefinirLargeurColonne(2, 3);
  EXPECT_EQ(l.LargeurColonne(2), 5);
  EXPECT_EQ(l.TableLargeurs(), (std::vector<Integer>{5, 64, 64, 5, 64, 64}));
  EXPECT_EQ(l.TabStops(), (std::vector<Integer>{5, 1, 1, 1, 1, 1}));
  l.SetColCount(7);
  EXPECT_EQ(l.TableLargeurs(), (std::vector<Integer>{7, 64, 64, 5, 64, 64, 64, 64}));
  l.InsererOuSupprimer(1, -2, false);
  EXPECT_EQ(l.TableLargeurs(), (std::vector<Integer>{5, 64, 64, 64, 64, 64}));
  EXPECT_EQ(l.ColCount(), 5);
  l.SetDefaultColWidth(40);
  EXPECT_TRUE(l.TableLargeurs().empty());
  EXPECT_EQ(l.LargeurColonne(3), 40);
}

TEST(ListeAbstraiteModele, SkinnedColoursAreHonouredOnlyOnASkinnedList) {
  ListeFenetre l;
  l.SetCouleurSelection(0x123456);
  EXPECT_EQ(l.CouleurSelection(), kclHighlight);
  l.Color = 0x00FF00;
  EXPECT_EQ(l.CouleurHorsListe(), 0x00FF00);
  l.EstKxSkinListe = true;
  l.SetCouleurSelection(0x123456);
  EXPECT_EQ(l.CouleurSelection(), 0x123456);
}

TEST(ListeAbstraiteModele, DataRowsAreShownFromTheAskedRow) {
  ListeFenetre l;
  l.InitialiserNombreLignes(0, 0, 0);
  EXPECT_EQ(l.RowCount(), 1);
  l.InitialiserNombreLignes(10, 0, 3);
  EXPECT_EQ(l.RowCount(), 11);
  EXPECT_EQ(l.TopLeft().Y, 3);
}

// ---- geometry ----

TEST(ListeAbstraiteGeometrie, FixedAndFullGeometryOfTheClient) {
  ListeFenetre l;
  TListZkTDrawInfo d;
  l.CalcDrawInfo(d);
  EXPECT_EQ(d.FixedBoundaryX, 65);
  EXPECT_EQ(d.FixedBoundaryY, 25);
  EXPECT_EQ(d.CoinFixeDroitX, 400);
  EXPECT_EQ(d.ListBoundaryX, 325);
  EXPECT_EQ(d.LastFullVisibleCol, 4);
  EXPECT_EQ(d.ListBoundaryY, 125);
  EXPECT_EQ(d.LastFullVisibleRow, 4);
}

TEST(ListeAbstraiteGeometrie, PointsOutsideTheClientOrPastTheLastColumnMapToNoCell) {
  ListeFenetre l;
  struct Cas {
    Integer x, y;
    TListCoord attendu;
  };
  for (const Cas& c : std::vector<Cas>{{-1, 10, kAucuneCellule},
                                       {10, -1, kAucuneCellule},
                                       {400, 10, kAucuneCellule},
                                       {10, 300, kAucuneCellule},
                                       {350, 10, kAucuneCellule},  // past the last column
                                       {10, 200, kAucuneCellule},  // below the last row
                                       {10, 10, {0, 0}},
                                       {64, 24, {0, 0}},  // the line belongs to the cell before
                                       {65, 25, {1, 1}},
                                       {324, 124, {4, 4}}}) {
    EXPECT_EQ(l.MouseCoord(c.x, c.y), c.attendu) << c.x << "," << c.y;
  }
}

TEST(ListeAbstraiteGeometrie, CellRectsOutOfViewAreZeroAndThePartialColumnIsClipped) {
  ListeFenetre l;
  l.SetColCount(10);
  l.SetRowCount(100);
  l.SetTopRow(10);
  EXPECT_EQ(l.CellRect(1, 5), (TRect{}));
  EXPECT_EQ(l.CellRect(1, 10), (TRect{65, 25, 129, 49}));
  EXPECT_EQ(l.CellRect(0, 0), (TRect{0, 0, 64, 24}));
  // Columns 1 to 5 fit; 6 begins at 390 and is cut at the client's edge.
  EXPECT_EQ(l.CellRect(6, 10), (TRect{390, 25, 400, 49}));
  EXPECT_EQ(l.CellRect(8, 12), (TRect{}));
}

// ---- painting ----

class PeintreTrace : public IPeintreListe {
 public:
  struct Remplissage {
    TRect r;
    TCouleurListe c;
  };
  void Ligne(Integer X1, Integer Y1, Integer X2, Integer Y2, TCouleurListe C, Integer) override {
    Lignes.push_back({{X1, Y1, X2, Y2}, C});
  }
  bool RectVisible(const TRect& R) const override {
    return R.Right > Clip.Left && R.Left < Clip.Right && R.Bottom > Clip.Top && R.Top < Clip.Bottom;
  }
  void RemplirRect(const TRect& R, TCouleurListe C) override { Remplissages.push_back({R, C}); }
  void Pinceau(TCouleurListe, TCouleurListe) override {}
  void BordClair(const std::vector<platform::TPoint>&) override {}
  TRect Clip{0, 0, 10000, 10000};
  std::vector<Remplissage> Lignes, Remplissages;
};

TEST(ListeAbstraitePeinture, EachAreaWalksTheOwnersRowsOnce) {
  ListeFenetre l;
  l.SetRowCount(21);
  std::vector<std::string> trace;
  l.SurSauverPointeurs = [&](TListeAbstraite&) { trace.push_back("sauver"); };
  l.SurAccederAuPremier = [&](TListeAbstraite&, TListCoord c) { trace.push_back("premier " + std::to_string(c.Y)); };
  l.SurAvancer = [&](TListeAbstraite&, TListCoord c) { trace.push_back("avancer " + std::to_string(c.Y)); };
  l.SurRestaurerPointeurs = [&](TListeAbstraite&) { trace.push_back("restaurer"); };
  PeintreTrace p;
  l.Peindre(p);
  // Rows 1 to 11 show, in the left fixed column and in the scrolling cells.
  std::vector<std::string> zone = {"sauver", "premier 1"};
  for (int r = 2; r <= 11; ++r) zone.push_back("avancer " + std::to_string(r));
  zone.push_back("restaurer");
  std::vector<std::string> attendu = zone;
  attendu.insert(attendu.end(), zone.begin(), zone.end());
  EXPECT_EQ(trace, attendu);
}

TEST(ListeAbstraitePeinture, OnlyCellsMeetingTheClipAreDrawn) {
  struct Comptee : ListeFenetre {
    std::vector<TListCoord> Dessinees;
    void DrawCell(Integer c, Integer r, TRect&, TListZkTDrawState) override { Dessinees.push_back({c, r}); }
  } l;
  l.SetRowCount(1000000);
  PeintreTrace p;
  p.Clip = {70, 30, 120, 40};
  l.Peindre(p);
  EXPECT_EQ(l.Dessinees, (std::vector<TListCoord>{{1, 1}}));
}

TEST(ListeAbstraitePeinture, SelectionAndLineColoursFollowTheSkin) {
  ListeFenetre l;
  l.SetCouleurSelection(0x0000FF);
  l.DefinirSelection({1});
  PeintreTrace p;
  l.Peindre(p);
  bool selection = false;
  for (const auto& f : p.Remplissages)
    if (f.r == TRect{65, 25, 129, 49}) selection = f.c == kclHighlight;
  EXPECT_TRUE(selection);
  // Scrolling lines silver; grey on a silver list; the list's colour without goVertLine.
  auto couleurVerticale = [](ListeFenetre& liste) {
    PeintreTrace t;
    liste.Peindre(t);
    for (const auto& ligne : t.Lignes)
      if (ligne.r.Left == 129 && ligne.r.Top == 25) return ligne.c;
    return TCouleurListe{-1};
  };
  EXPECT_EQ(couleurVerticale(l), 0xC0C0C0);
  l.Color = 0xC0C0C0;
  EXPECT_EQ(couleurVerticale(l), 0x808080);
  l.Color = 0x00FFFF;
  l.SetOptions(static_cast<TListOptions>(l.Options() & ~goVertLine));
  EXPECT_EQ(couleurVerticale(l), 0x00FFFF);
}

TEST(ListeAbstraitePeinture, TheCreationRowAndTheAreaOutsideTheCells) {
  ListeFenetre l;
  l.SetRowCount(6);
  l.SetFixedRows(2);
  l.SetZkTOptions(AvecCreation);
  PeintreTrace p;
  l.Peindre(p);
  TCouleurListe creation = 0, hors = 0, dessous = 0;
  for (const auto& f : p.Remplissages) {
    if (f.r == TRect{65, 25, 129, 49}) creation = f.c;
    if (f.r == TRect{325, 0, 400, 150}) hors = f.c;
    if (f.r == TRect{0, 150, 400, 300}) dessous = f.c;
  }
  EXPECT_EQ(creation, 0xFFFF80);
  EXPECT_EQ(hors, kclWindow);
  EXPECT_EQ(dessous, kclWindow);
}

TEST(ListeAbstraitePeinture, TheCreationCaptionTakesTheLongFormWhenItFits) {
  ListeFenetre l;
  l.SetRowCount(6);
  l.SetFixedRows(2);
  l.SetZkTOptions(AvecCreation);
  l.CreateBitmap = TCreateBitmap::cbNone;
  l.LibelleCreationCourt = u"Nouveau";
  l.LibelleCreationLong = u"Nouvel élément";
  TRect r;
  core::String texte;
  auto largeur = [](const core::String& s) { return static_cast<Integer>(s.size()) * 7; };
  EXPECT_FALSE(l.LibelleCreation(largeur, 0, 0, r, texte));  // not skinned
  l.EstKxSkinListe = true;
  ASSERT_TRUE(l.LibelleCreation(largeur, 0, 0, r, texte));
  EXPECT_EQ(texte, u"< Nouvel élément >");
  EXPECT_EQ(r, (TRect{0, 25, 324, 49}));
  l.Largeur = 100;
  ASSERT_TRUE(l.LibelleCreation(largeur, 0, 0, r, texte));
  EXPECT_EQ(texte, u"< Nouveau >");
}

// ---- input, selection, scrolling ----

class ListeAbstraiteEntrees : public ::testing::Test {
 protected:
  void SetUp() override { L.SetRowCount(101); }
  std::vector<Integer> Selection() const { return L.LignesSelectionnees().VersTableau(); }
  Integer YLigne(Integer ARow) const { return 25 + (ARow - 1) * 25 + 5; }
  int64_t Horloge = 0;
  ListeFenetre L{&Horloge};
};

TEST_F(ListeAbstraiteEntrees, DownSelectsTheCurrentRowFirstThenMoves) {
  L.KeyDown(VK_DOWN, 0);
  EXPECT_EQ(Selection(), (std::vector<Integer>{1}));
  EXPECT_EQ(L.Current().Y, 1);
  L.KeyDown(VK_DOWN, 0);
  EXPECT_EQ(Selection(), (std::vector<Integer>{2}));
  EXPECT_EQ(L.Current().Y, 2);
}

TEST_F(ListeAbstraiteEntrees, PagesStopAtTheEnds) {
  L.DefinirSelection({95});
  L.KeyDown(VK_NEXT, 0);
  EXPECT_EQ(Selection(), (std::vector<Integer>{100}));
  EXPECT_EQ(L.Current().Y, 100);
  EXPECT_EQ(L.TopLeft().Y, L.CalcTopLeftMax({4, 100}).Y);
  L.DefinirSelection({5});
  L.KeyDown(VK_PRIOR, 0);
  EXPECT_EQ(Selection(), (std::vector<Integer>{1}));
  EXPECT_EQ(L.TopLeft().Y, 1);
}

TEST_F(ListeAbstraiteEntrees, DeleteAsksOnlyWithASelectionAndDeletesOnlyWhenAgreed) {
  L.SetZkTOptions(AvecMultiSelec | AvecSuppression);
  int demandes = 0, suppressions = 0;
  bool pendant = false;
  L.SurRequeteSuppression = [&](TListeAbstraite& l, TListCoord c) {
    ++demandes;
    pendant = l.SuppressionClavier();
    EXPECT_EQ(c, (TListCoord{1, 3}));
    return false;
  };
  L.SurSuppression = [&](TListeAbstraite&) { ++suppressions; };
  L.KeyDown(VK_DELETE, 0);
  EXPECT_EQ(demandes, 0);
  L.DefinirSelection({3});
  L.KeyDown(VK_DELETE, 0);
  EXPECT_EQ(demandes, 1);
  EXPECT_TRUE(pendant);
  EXPECT_EQ(suppressions, 0);
  EXPECT_FALSE(L.SuppressionClavier());
  L.SurRequeteSuppression = nullptr;
  L.KeyDown(VK_DELETE, 0);
  EXPECT_EQ(suppressions, 1);
}

TEST_F(ListeAbstraiteEntrees, TypeAheadRestartsAfterASecond) {
  std::vector<core::String> recherches;
  L.SurParseur = [&](TListeAbstraite&, const core::String& s) {
    recherches.push_back(s);
    return Integer{-1};
  };
  L.KeyPress(u'a');
  Horloge = 900;
  L.KeyPress(u'b');
  Horloge = 2400;
  L.KeyPress(u'b');
  Horloge = 5000;
  L.KeyPress(VK_BACK);
  L.KeyPress(u'-');  // not fed
  EXPECT_EQ(recherches, (std::vector<core::String>{u"a", u"ab", u"b", u""}));
}

TEST_F(ListeAbstraiteEntrees, TypeAheadSelectsTheAnsweredRow) {
  L.SurParseur = [](TListeAbstraite&, const core::String&) { return Integer{40}; };
  L.KeyPress(u'x');
  EXPECT_EQ(Selection(), (std::vector<Integer>{40}));
  EXPECT_EQ(L.Current().Y, 40);
  EXPECT_EQ(L.ChaineParseur(), u"x");
}

TEST_F(ListeAbstraiteEntrees, ShiftClickExtendsFromTheSelectionToTheClickedRow) {
  struct Cas {
    Integer ligne;
    std::vector<Integer> attendu;
  };
  for (const Cas& c : std::vector<Cas>{{8, {3, 4, 5, 6, 7, 8}}, {1, {1, 2, 3, 4, 5}}, {4, {3, 4, 5}}}) {
    L.DefinirSelection({3, 4, 5});
    L.MouseDown(TBoutonSouris::mbLeft, ssShift, 100, YLigne(c.ligne));
    EXPECT_EQ(Selection(), c.attendu) << c.ligne;
  }
}

TEST_F(ListeAbstraiteEntrees, AClickOnARefusedRowKeepsTheSelection) {
  L.DefinirSelection({3});
  L.SurRequeteSelection = [](TListeAbstraite&, TListCoord c) { return c.Y != 6; };
  L.MouseDown(TBoutonSouris::mbLeft, 0, 100, YLigne(6));
  EXPECT_EQ(Selection(), (std::vector<Integer>{3}));
  L.MouseDown(TBoutonSouris::mbLeft, 0, 100, YLigne(7));
  EXPECT_EQ(Selection(), (std::vector<Integer>{7}));
}

TEST_F(ListeAbstraiteEntrees, TheContextMenuOpensOnlyOverASelectedRow) {
  L.DefinirSelection({3});
  EXPECT_FALSE(L.MenuContextuelPermis(100, YLigne(4)));
  EXPECT_TRUE(L.MenuContextuelPermis(100, YLigne(3)));
}

TEST_F(ListeAbstraiteEntrees, ABorderDraggedBelowTwoPixelsKeepsTheWidth) {
  L.SetOptions(static_cast<TListOptions>(L.Options() | goColSizing));
  // Column 1 spans 65 to 128; its border zone is 7 pixels around 129.
  L.MouseDown(TBoutonSouris::mbLeft, 0, 127, 10);
  ASSERT_EQ(L.ListState(), TListState::gsColSizing);
  L.MouseMove(0, 64, 10);
  L.MouseUp(TBoutonSouris::mbLeft, 0, 64, 10);
  EXPECT_EQ(L.LargeurColonne(1), 64);
  L.MouseDown(TBoutonSouris::mbLeft, 0, 129, 10);
  L.MouseMove(0, 68, 10);
  L.MouseUp(TBoutonSouris::mbLeft, 0, 68, 10);
  EXPECT_EQ(L.LargeurColonne(1), 5);
  EXPECT_EQ(L.ListState(), TListState::gsNormal);
}

TEST_F(ListeAbstraiteEntrees, ThumbTrackingScrollsOnlyAtTheReleaseWithoutTheOption) {
  L.SetOptions(static_cast<TListOptions>(L.Options() & ~goThumbTracking));
  L.ModifyScrollBar(1, SB_THUMBTRACK, 16384);
  EXPECT_EQ(L.TopLeft().Y, 1);
  L.ModifyScrollBar(1, SB_THUMBPOSITION, 16384);
  const Integer max = L.CalcTopLeftMax({4, 100}).Y;
  EXPECT_EQ(L.TopLeft().Y, 1 + static_cast<Integer>(16384LL * (max - 1) / kMaxPouce));
  EXPECT_EQ(L.PositionPouce(1), static_cast<Integer>((L.TopLeft().Y - 1) * 32767LL / (max - 1)));
  L.ModifyScrollBar(1, SB_BOTTOM, 0);
  EXPECT_EQ(L.TopLeft().Y, max);
  EXPECT_EQ(L.PositionPouce(1), kMaxPouce);
}

TEST(ListeAbstraiteColonneUnique, TheOnlyColumnScrollsByPixelsWithinItsWidth) {
  ListeFenetre l;
  l.SetFixedCols(0);
  l.SetColCount(1);
  l.DefinirLargeurColonne(0, 1000);
  std::vector<Integer> decalages;
  l.OnColOffSetChange = [&](TListeAbstraite&, Integer o) { decalages.push_back(o); };
  l.ModifyScrollBar(0, SB_LINEDOWN, 0);
  l.ModifyScrollBar(0, SB_PAGEDOWN, 0);
  l.ModifyScrollBar(0, SB_BOTTOM, 0);
  l.ModifyScrollBar(0, SB_PAGEDOWN, 0);  // already at the end: no change
  l.ModifyScrollBar(0, SB_LINEUP, 0);
  EXPECT_EQ(decalages, (std::vector<Integer>{8, 408, 600, 592}));
  EXPECT_EQ(l.PositionPouce(0), 592);
  // The cell follows the offset.
  EXPECT_EQ(l.MouseCoord(10, 30), (TListCoord{0, 1}));
}

TEST_F(ListeAbstraiteEntrees, WheelAndClampInView) {
  EXPECT_TRUE(L.MouseWheel(false));
  EXPECT_EQ(L.TopLeft().Y, 1);
  L.MouseWheel(true);
  EXPECT_EQ(L.TopLeft().Y, 2);
  L.ClampInView({1, 60});
  EXPECT_EQ(L.TopLeft().Y, L.CalcTopLeftMax({1, 60}).Y);
  L.ClampInView({1, 10});
  EXPECT_EQ(L.TopLeft().Y, 10);
  L.DefinirSelection({90});
  L.AfficherLigneSelectionnee();
  EXPECT_EQ(L.TopLeft().Y, L.CalcTopLeftMax({1, 90}).Y);
}

TEST_F(ListeAbstraiteEntrees, NewSelectionsRepaintTheRowsOfBothSets) {
  L.DefinirSelection({2});
  L.Invalides.clear();
  L.DefinirSelection({4});
  EXPECT_EQ(L.Invalides, (std::vector<TRect>{{0, 50, 325, 75}, {0, 100, 325, 125}}));
}

TEST_F(ListeAbstraiteEntrees, AClickWhileAnEditRunsOnlyEndsIt) {
  struct Champ : IChampSaisieCourant {
    bool sorti = false;
    bool EstVisible() const override { return true; }
    void SortirSiPossible(bool) override { sorti = true; }
  } champ;
  ChampsSaisieSimpleCourant = &champ;
  L.MouseDown(TBoutonSouris::mbLeft, 0, 100, YLigne(3));
  ChampsSaisieSimpleCourant = nullptr;
  EXPECT_TRUE(champ.sorti);
  EXPECT_TRUE(Selection().empty());
}

// A list that does not describe its columns: the cycles only set the mode
// and hand the rest to the owner through the events.
class ListeSansColonnes : public ListeFenetre {
 public:
  void Click() override { ++Clics; }
  void DblClick() override { ++DoubleClics; }
  void EffacerHint() override { ++HintsEffaces; }
  int Clics = 0, DoubleClics = 0, HintsEffaces = 0;
};

class ListeAbstraiteCycles : public ::testing::Test {
 protected:
  void SetUp() override {
    L.SetRowCount(8);
    L.SetFixedRows(2);  // row 1 is the creation row
    L.SetZkTOptions(AvecCreation | AvecModification | AvecSuppression);
    L.SurRequeteCreation = [this](TListeAbstraite&, TListCoord) { return Accord; };
    L.SurRequeteModification = [this](TListeAbstraite&, TListCoord) { return Accord; };
    L.SurModification = [this](TListeAbstraite&) { ++Modifications; };
    L.SurSelection = [this](TListeAbstraite&) { ++Notifications; };
  }
  static Integer Y(Integer ARow) { return ARow * 25 + 5; }
  bool Cycle() const { return (L.Options() & goEditing) && !(L.Options() & goRangeSelect); }
  ListeSansColonnes L;
  bool Accord = true;
  int Modifications = 0, Notifications = 0;
};

TEST_F(ListeAbstraiteCycles, APressOnTheCreationRowEntersTheModeOnlyWhenAgreed) {
  L.DefinirSelection({3});
  Accord = false;
  L.MouseDown(TBoutonSouris::mbLeft, 0, 140, Y(1));
  EXPECT_EQ(L.Clics, 1);
  EXPECT_EQ(L.ModeState(), 0);
  EXPECT_FALSE(Cycle());
  EXPECT_EQ(L.NombreLignesSelectionnees(), 1u);

  Accord = true;
  L.MouseDown(TBoutonSouris::mbLeft, 0, 140, Y(1));
  EXPECT_EQ(L.Clics, 2);
  EXPECT_EQ(L.ModeState(), AvecCreation);
  EXPECT_TRUE(Cycle());
  EXPECT_EQ(L.Current(), (TListCoord{2, 1}));
  EXPECT_EQ(L.NombreLignesSelectionnees(), 0u);
  // The mode stays through a release, until a press on a data cell.
  L.MouseUp(TBoutonSouris::mbLeft, 0, 140, Y(1));
  EXPECT_EQ(L.ModeState(), AvecCreation);
  L.MouseDown(TBoutonSouris::mbLeft, 0, 140, Y(4));
  EXPECT_EQ(L.ModeState(), AvecSuppression);  // the press arms a drag to delete
  EXPECT_FALSE(Cycle());
  L.MouseUp(TBoutonSouris::mbLeft, 0, 140, Y(4));
  EXPECT_EQ(L.ModeState(), 0);
}

TEST_F(ListeAbstraiteCycles, ADoubleClickOnADataRowModifiesOnlyWhenAgreed) {
  Accord = false;
  L.MouseDown(TBoutonSouris::mbLeft, ssDouble, 140, Y(5));
  EXPECT_EQ(L.DoubleClics, 1);
  EXPECT_EQ(Modifications, 0);
  EXPECT_EQ(L.ModeState(), 0);

  Accord = true;
  L.DefinirSelection({1, 2});
  Notifications = 0;
  L.MouseDown(TBoutonSouris::mbLeft, ssDouble, 140, Y(6));
  EXPECT_EQ(Modifications, 1);
  EXPECT_EQ(L.DoubleClics, 2);
  EXPECT_EQ(L.ModeState(), AvecModification);
  EXPECT_TRUE(Cycle());
  EXPECT_EQ(L.LignesSelectionnees().VersTableau(), (std::vector<Integer>{5}));
  EXPECT_EQ(L.Current(), (TListCoord{2, 6}));
  EXPECT_GE(Notifications, 1);
  L.MouseDown(TBoutonSouris::mbLeft, 0, 140, Y(6));
  EXPECT_EQ(L.ModeState(), AvecSuppression);
}

TEST_F(ListeAbstraiteCycles, TheEditedCellIsTheOneReportedAndPressesOnlyTakeTheFocus) {
  L.DefinirEnEdition(true, {2, 4});
  EXPECT_TRUE(L.EnEdition());
  EXPECT_TRUE(L.IsCellEnEdition(2, 4));
  EXPECT_FALSE(L.IsCellEnEdition(1, 1));  // the current cell is not the edited one
  L.MouseDown(TBoutonSouris::mbLeft, 0, 140, Y(6));
  EXPECT_EQ(L.NombreLignesSelectionnees(), 0u);
  L.DefinirEnEdition(false, {2, 4});
  EXPECT_FALSE(L.IsCellEnEdition(2, 4));
  EXPECT_EQ(L.CellEnEdition(), kAucuneCellule);
  // During creation the edit runs on no reported cell.
  L.DefinirEnEdition(true);
  EXPECT_TRUE(L.EnEdition());
  EXPECT_FALSE(L.IsCellEnEdition(L.Current().X, L.Current().Y));
}

TEST_F(ListeAbstraiteCycles, HintsSwitchedOffKeepTheirSettingUntilSwitchedBackOn) {
  for (bool montre : {true, false}) {
    L.ShowHint = montre;
    L.HintsEffaces = 0;
    L.BasculerHint(true);  // already on: nothing
    EXPECT_EQ(L.ShowHint, montre);
    L.BasculerHint(false);
    L.BasculerHint(false);
    EXPECT_FALSE(L.ShowHint);
    EXPECT_TRUE(L.HintDesactive());
    EXPECT_EQ(L.HintsEffaces, 1);
    L.BasculerHint(true);
    EXPECT_EQ(L.ShowHint, montre);
    EXPECT_FALSE(L.HintDesactive());
  }
}

}  // namespace desktop::rules::liste_abstraite_test
