#include "business/assessment/VlqCalcul.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "business/assessment/ContexteCalculMoyenne.h"
#include "core/ExceptionsRTL.h"
#include "core/FormatNombres.h"

namespace business::assessment::vlq_calcul_test {
namespace {

constexpr TypeNote G(core::Cardinal AEntier, core::Cardinal ACentiemes = 0) {
  return ConstruireNote(AEntier, ACentiemes);
}
constexpr TypeNote Vingt = G(20);

class VlqCalculTest : public ::testing::Test {
 protected:
  void SetUp() override { Reinitialiser(); }
  void TearDown() override { Reinitialiser(); }
  static void Reinitialiser() {
    TContexteCalculMoyenne::Reinitialiser();
    core::ReinitialiserFormatNombres();
  }
};

// --- Grade values

TEST_F(VlqCalculTest, ArithmeticKeepsHundredthsWithinARangeAndNeverFails) {
  struct Cas {
    const char* nom;
    std::function<TypeNoteLongue()> calcul;
    TypeNoteLongue attendu;
  };
  const Cas cas[] = {
      {"12.75 + 8.50 carries", [] { return AdditionnerNotes(G(12, 75), G(8, 50)); }, G(21, 25)},
      {"200 + 100 does not wrap", [] { return AdditionnerNotes(G(200), G(100)); }, 76800},
      {"long sum", [] { return AdditionnerNotesLongues(76800, G(0, 99)); }, 76800 + 99},
      {"12.25 - 8.50", [] { return SoustraireNotes(G(12, 25), G(8, 50)); }, G(3, 75)},
      {"8.50 - 12.25 swaps", [] { return SoustraireNotes(G(8, 50), G(12, 25)); }, G(3, 75)},
      {"long difference", [] { return SoustraireNotesLongues(76800, G(0, 1)); }, ConstruireNoteLongue(299, 99)},
      {"1.99 / 2 rounds up and carries", [] { return DiviserNoteLongueParEntier(G(1, 99), 2); }, G(1)},
      {"10 / 3", [] { return DiviserNoteLongueParEntier(G(10), 3); }, G(3, 33)},
      {"20 / 3", [] { return DiviserNoteLongueParEntier(G(20), 3); }, G(6, 67)},
      {"x / 1", [] { return DiviserNoteLongueParEntier(76801, 1); }, 76801},
      {"x / 0", [] { return DiviserNoteLongueParEntier(G(12), 0); }, 65534},
      {"15 / 20", [] { return DiviserNotesLongues(G(15), G(20)); }, G(0, 75)},
      {"2 / 3", [] { return DiviserNotesLongues(G(2), G(3)); }, G(0, 67)},
      {"19.99 / 20 rounds to 1.00", [] { return DiviserNotesLongues(G(19, 99), G(20)); }, G(1)},
      {"x / 0.00", [] { return DiviserNotesLongues(G(15), 0); }, 65534},
      {"12.34 x 1.50 exactly", [] { return MultiplierNoteLongueParCoefficient(G(12, 34), G(1, 50)); }, G(18, 51)},
      {"0.33 x 0.33 truncated", [] { return MultiplierNoteLongueParCoefficient(G(0, 33), G(0, 33)); }, G(0, 10)},
      {"300 x 20 in 32 bits", [] { return MultiplierNoteLongueParCoefficient(76800, Vingt); },
       ConstruireNoteLongue(6000, 0)},
      {"12.50 x 2 through reals", [] { return MultiplierNotes(G(12, 50), G(2)); }, G(25)},
      {"0.33 x 0.33 through reals", [] { return MultiplierNotes(G(0, 33), G(0, 33)); }, G(0, 10)},
      {"14.29 x 1.00 through reals", [] { return MultiplierNotes(G(14, 29), G(1)); }, G(14, 29)},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.calcul(), c.attendu) << c.nom;
}

// The product is computed in integers except on its truncation boundaries:
// it must read as the product of the reals for every grade, hundredths above
// 99 included, by the usual coefficients and by random values.
TEST_F(VlqCalculTest, ProductsReadAsTheProductOfTheReals) {
  const auto parLesReels = [](TypeNote a, TypeNote b) {
    return ReelEnNoteLongueNonSignee(NoteNonSigneeEnReel(a) * NoteNonSigneeEnReel(b));
  };
  std::vector<TypeNote> facteurs;
  for (core::Cardinal c = 0; c <= 300; ++c) facteurs.push_back(static_cast<TypeNote>(c));  // 0.00 to 1.44 and more
  for (core::Cardinal e = 1; e <= 10; ++e)
    for (core::Cardinal h : {0u, 1u, 25u, 33u, 50u, 67u, 75u, 99u, 255u}) facteurs.push_back(G(e, h));
  facteurs.push_back(0xFFFF);
  int ecarts = 0;
  for (core::Cardinal a = 0; a <= 0xFFFF; a += 3)
    for (const TypeNote b : facteurs)
      if (MultiplierNotes(static_cast<TypeNote>(a), b) != parLesReels(static_cast<TypeNote>(a), b) && ++ecarts <= 5)
        ADD_FAILURE() << a << " x " << b;
  std::mt19937 gen(11);
  for (int i = 0; i < 200000; ++i) {
    const auto a = static_cast<TypeNote>(gen()), b = static_cast<TypeNote>(gen());
    if (MultiplierNotes(a, b) != parLesReels(a, b) && ++ecarts <= 5) ADD_FAILURE() << a << " x " << b;
  }
  EXPECT_EQ(ecarts, 0);
}

TEST_F(VlqCalculTest, BonusPointsStayWithinZeroAndTheCurrentScale) {
  struct Cas {
    TypeNote note, bonus, attendu;
  };
  const Cas cas[] = {
      {G(18, 50), G(2), G(20)},
      {G(15), AjouterSigneMoins(G(16)), 0},
      {G(15), AjouterSigneMoins(G(2, 50)), G(12, 50)},
      {NoteAbsent, G(2), NoteAbsent},
      {G(12), NoteDispense, G(12)},
      {G(12), G(1, 75), G(13, 75)},
  };
  for (const Cas& c : cas) EXPECT_EQ(AppliquerBonusMalus(c.note, c.bonus), c.attendu) << c.note << " " << c.bonus;
  // The scale is read at each call.
  TContexteCalculMoyenne::FixerBareme(G(10));
  EXPECT_EQ(AppliquerBonusMalus(G(8), G(3)), G(10));
}

TEST_F(VlqCalculTest, TheGradingConstantsFollowTheCurrentBase) {
  EXPECT_EQ(TCalculMoyenne::GetBaremeNotation(), Vingt);
  EXPECT_EQ(TCalculMoyenne::GetNoteMoyenne(), G(10));
  EXPECT_EQ(TCalculMoyenne::GetNoteDeuxCinquieme(), G(8));
  EXPECT_EQ(TCalculMoyenne::GetNoteTroisCinquieme(), G(12));
  EXPECT_EQ(TCalculMoyenne::GetMaxValNote(), 20);
  TContexteCalculMoyenne::FixerBareme(G(12));
  EXPECT_EQ(TCalculMoyenne::GetNoteMoyenne(), G(6));
  EXPECT_EQ(TCalculMoyenne::GetNoteDeuxCinquieme(), G(4, 80));
  EXPECT_EQ(TCalculMoyenne::GetNoteTroisCinquieme(), G(7, 20));
  EXPECT_EQ(TCalculMoyenne::GetMaxValNote(), 12);
  TContexteCalculMoyenne::FixerBareme(G(15));
  EXPECT_EQ(TCalculMoyenne::GetNoteMoyenne(), G(7, 50));
  TContexteCalculMoyenne::Reinitialiser();
  EXPECT_EQ(TCalculMoyenne::GetBaremeNotation(), Vingt);
}

TEST_F(VlqCalculTest, MarksAndTheSignedReading) {
  struct Cas {
    TypeNote note;
    bool estUneNote, renseignee;
    int signe;
    double reel;
  };
  const Cas cas[] = {
      {0, true, true, 1, 0},
      {G(12, 50), true, true, 1, 12.5},
      {AjouterSigneMoins(G(1, 50)), true, true, -1, -1.5},
      {NoteVide, false, false, 0, 0},
      {NoteSansValeur, false, false, 0, 0},
      {NoteAbsent, false, true, 0, 0},
      {NoteNonRendu, false, true, 0, 0},
      {Marque(-8), true, true, -1, -129.48},  // hundredths byte 248 read as is
      {G(130), true, true, -1, -2},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(EstUneNote(c.note), c.estUneNote) << c.note;
    EXPECT_EQ(EstNoteRenseignee(c.note), c.renseignee) << c.note;
    EXPECT_EQ(SigneNote(c.note), c.signe) << c.note;
    EXPECT_DOUBLE_EQ(NoteEnReel(c.note), c.reel) << c.note;
  }
  EXPECT_EQ(PartieEntiereNote(G(12, 50)), 12);
  EXPECT_EQ(CentiemesNote(G(12, 50)), 50);
  EXPECT_EQ(PartieEntiereNoteLongue(76850), 300u);
  EXPECT_EQ(CentiemesNoteLongue(76850), 50u);
  EXPECT_EQ(RetirerSigneMoins(AjouterSigneMoins(G(3))), G(3));
}

TEST_F(VlqCalculTest, RealsConvertToTheHundredthWithTheirTolerance) {
  struct Cas {
    double x;
    TypeNote note;
    TypeNoteLongue longue;
  };
  const Cas cas[] = {
      {12.29, G(12, 29), G(12, 29)},
      {-1.5, AjouterSigneMoins(G(1, 50)), AjouterSigneMoins(G(1, 50))},
      {0.9999, G(1), G(1)},
      {0.996, G(0, 99), G(0, 99)},
      // Only 16 bits are kept: stored values rely on it.
      {300.0, static_cast<TypeNote>(76800), 76800},
      {-300.25, static_cast<TypeNote>((76800 + 25) | 0x8000), ((76800 + 25) & 0xFFFF) | 0x8000},
      {std::nan(""), 0, 0},
      {1e300, 0, 0},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ReelEnNote(c.x), c.note) << c.x;
    EXPECT_EQ(ReelEnNoteLongue(c.x), c.longue) << c.x;
  }
  EXPECT_DOUBLE_EQ(NoteEnReel(ReelEnNote(-1.5)), -1.5);
  EXPECT_EQ(ReelEnNoteNonSignee(1.5), G(1, 50));
  EXPECT_EQ(ReelEnNoteLongueNonSignee(300.5), 76850u);
  EXPECT_DOUBLE_EQ(NoteNonSigneeEnReel(AjouterSigneMoins(G(1, 50))), 129.5);
  EXPECT_DOUBLE_EQ(NoteLongueEnReel(76850), 300.5);
}

TEST_F(VlqCalculTest, DisplayTextOfGradesAndCoefficients) {
  struct Cas {
    TypeNote note;
    bool deuxChiffres, court;
    const char16_t* point;
    const char16_t* virgule;
  };
  const Cas cas[] = {
      {NoteInapte, false, true, u"DI", u"DI"},
      {NoteInapte, false, false, u"Inap", u"Inap"},
      {NoteAbsent, false, true, u"AB", u"AB"},
      {NoteAbsent, true, false, u"Abs", u"Abs"},
      {NoteDispense, false, false, u"Disp", u"Disp"},
      {NoteNonNote, false, true, u"NN", u"NN"},
      {NoteNonRendu, false, true, u"NN", u"NN"},
      {NoteNonRendu, false, false, u"N.Rdu", u"N.Rdu"},
      {NoteSansValeur, false, false, u"", u""},
      {NoteVide, true, true, u"", u""},
      {G(12, 50), false, false, u"12.50", u"12,50"},
      {G(5, 50), true, false, u"05.50", u"05,50"},
      {G(99, 99), false, false, u"99.99", u"99,99"},
      {G(105, 25), false, false, u"105.3", u"105,3"},
      {G(127, 99), true, false, u"128.0", u"128,0"},
      {AjouterSigneMoins(G(1, 50)), false, false, u"-1.50", u"-1,50"},
  };
  for (const Cas& c : cas) {
    core::FormatNombres().SeparateurDecimal = u'.';
    EXPECT_EQ(NoteEnChaine(c.note, c.deuxChiffres, c.court), c.point) << c.note;
    core::FormatNombres().SeparateurDecimal = u',';
    EXPECT_EQ(NoteEnChaine(c.note, c.deuxChiffres, c.court), c.virgule) << c.note;
  }
  EXPECT_EQ(CoefficientEnChaine(G(1, 50), true), u"1,50");
  EXPECT_EQ(CoefficientEnChaine(G(1, 50), false), u"2");
  EXPECT_EQ(CoefficientEnChaine(NoteSansValeur, true), u"");
  EXPECT_EQ(CoefficientEnChaine(NoteVide, false), u"");
}

TEST_F(VlqCalculTest, TypedTextGivesAMarkOrANumberOrFails) {
  struct Cas {
    const char16_t* texte;
    bool lu;
    TypeNote note;
  };
  const Cas cas[] = {
      {u"", true, NoteSansValeur},
      {u"a", true, NoteAbsent},
      {u"Absent", true, NoteAbsent},
      {u"d", true, NoteDispense},
      {u"N.Not", true, NoteNonNote},
      {u"nt", true, NoteNonNote},
      {u"I", true, NoteInapte},
      {u"N.Rdu", true, NoteNonRendu},
      {u"nu", true, NoteNonRendu},
      {u"12,5", true, G(12, 50)},
      {u"-1,5", true, AjouterSigneMoins(G(1, 50))},
      {u"NN", false, 0},
      // Accents are significant in the comparison.
      {u"\u00e0", false, 0},
      {u"x", false, 0},
      {u"12.5", false, 0},
  };
  for (const Cas& c : cas) {
    if (c.lu)
      EXPECT_EQ(ChaineEnNote(c.texte), c.note);
    else
      EXPECT_THROW(ChaineEnNote(c.texte), core::EConvertError);
  }
  core::FormatNombres().SeparateurDecimal = u'.';
  EXPECT_EQ(ChaineEnNote(u"12.5"), G(12, 50));
  EXPECT_THROW(ChaineEnNote(u"12,5"), core::EConvertError);
  EXPECT_EQ(ChaineEnCoefficient(u"1.5"), G(1, 50));
  EXPECT_EQ(ChaineEnCoefficient(u""), NoteSansValeur);
  EXPECT_EQ(ChaineEnCoefficient(u"deux"), NoteSansValeur);
}

// --- Series

struct Entree {
  TypeNote note;
  TypeNote coefficient = G(1);
  bool facultative = false, bonus = false, siSuperieure = false;
  TypeNote bareme = Vingt;
  bool ramener = false;
};

Entree Facultative(TypeNote n) { return {.note = n, .facultative = true}; }
Entree Bonus(TypeNote n) { return {.note = n, .bonus = true}; }
Entree SiSup(TypeNote n) { return {.note = n, .siSuperieure = true}; }
Entree Sur(TypeNote n, TypeNote bareme) { return {.note = n, .bareme = bareme}; }

TypeTableauDeNotes Serie(const std::vector<Entree>& AEntrees) {
  TypeTableauDeNotes t;
  InitialiserTableauDeNotes(t);
  for (const Entree& e : AEntrees)
    AjouterNote(e.note, e.coefficient, e.facultative, e.bonus, e.siSuperieure, e.bareme, e.ramener, t);
  return t;
}

TypeTableauDeNotes Serie(std::initializer_list<Entree> AEntrees) { return Serie(std::vector<Entree>(AEntrees)); }

TEST_F(VlqCalculTest, AppendingKeepsTheCounters) {
  TypeTableauDeNotes t = Serie({{G(12)},
                                {NoteAbsent, G(3)},
                                Facultative(G(9)),
                                Bonus(G(15)),
                                {.note = G(11), .facultative = true, .bonus = true},
                                Sur(G(30), G(40)),
                                Sur(NoteDispense, G(10))});
  EXPECT_EQ(t.NombreTotalNotes, 7);
  EXPECT_EQ(t.NombreNotes, 2);
  EXPECT_EQ(t.NombreNotesFacultativesNotes, 2);
  EXPECT_EQ(t.NombreNotesFacultativesBonus, 2);
  EXPECT_EQ(t.NombreNotesSurBaremeAutreQue20, 2);
  EXPECT_EQ(t.NombreMaxNotes, 10);  // 5, then 5 more at the sixth entry
  EXPECT_EQ(t.GetCoefficient(2), 0);  // a mark weighs nothing
  EXPECT_EQ(t.GetBareme(6), G(40));
  EXPECT_TRUE(t.GetFacultatifNote(3));
  EXPECT_FALSE(t.GetFacultatifBonus(3));

  // A scale other than E is judged against the scale in force when appending.
  TContexteCalculMoyenne::FixerBareme(G(40));
  AjouterNote(G(10), G(1), false, false, false, G(40), false, t);
  EXPECT_EQ(t.NombreNotesSurBaremeAutreQue20, 2);

  TypeTableauDeNotes copie;
  CopierTableauDeNotes(t, copie);
  t.SetNote(1, G(1));
  EXPECT_EQ(copie.GetNote(1), G(12));
  EXPECT_EQ(copie.NombreTotalNotes, 8);
  CopierTableauDeNotes(copie, copie);
  EXPECT_EQ(copie.NombreTotalNotes, 8);
  ViderTableauDeNotes(copie);
  EXPECT_TRUE(copie.EstVide());
  EXPECT_EQ(copie.NombreTotalNotes, 0);
}

TEST_F(VlqCalculTest, AFullSeriesTakesNoMoreEntriesRatherThanWrapItsCounters) {
  TypeTableauDeNotes t;
  InitialiserTableauDeNotes(t);
  for (int i = 0; i < 0xFFFF; ++i) AjouterNote(G(10), G(1), false, false, false, Vingt, false, t);
  AjouterNote(G(20), G(1), false, false, false, Vingt, false, t);
  EXPECT_EQ(t.NombreTotalNotes, 0xFFFF);
  EXPECT_EQ(t.NombreNotes, 0xFFFF);
  EXPECT_EQ(t.NombreMaxNotes, 0xFFFF);
  EXPECT_EQ(t.GetNote(0xFFFF), G(10));
  EXPECT_EQ(CalculerMoyenne(t, true, G(1), G(1), TypeArrondi::PasDArrondi), G(10));
}

TEST_F(VlqCalculTest, ExtractingFiltersByKindAndByTheMiddleOfEachScale) {
  const TypeTableauDeNotes source = Serie(
      {{G(12)}, SiSup(G(8)), Facultative(G(9)), Bonus(G(9)), Bonus(G(16)), Sur(G(6), G(10)), {.note = NoteAbsent}});
  struct Cas {
    const char* nom;
    OptionsExtraction options;
    std::vector<TypeNote> attendues;
  };
  const Cas cas[] = {
      {"all", {OptionExtraction::Toutes}, {G(12), G(8), G(9), G(9), G(16), G(6), NoteAbsent}},
      {"normal", {OptionExtraction::Normales}, {G(12), G(8), G(6), NoteAbsent}},
      {"normal above 10", {OptionExtraction::Normales, OptionExtraction::AppliquerSiSuperieureA10},
       {G(12), G(6), NoteAbsent}},
      {"optional", {OptionExtraction::Facultatives}, {G(9)}},
      {"bonus above the middle", {OptionExtraction::BonusAuDessusDuMilieu}, {G(16)}},
  };
  for (const Cas& c : cas) {
    TypeTableauDeNotes dest;
    ExtraireNotes(source, dest, c.options);
    std::vector<TypeNote> notes;
    for (int i = 1; i <= dest.NombreTotalNotes; ++i) notes.push_back(dest.GetNote(i));
    EXPECT_EQ(notes, c.attendues) << c.nom;
  }
  // Appending to a filled series recomputes its counters.
  TypeTableauDeNotes dest = Serie({Facultative(G(3))});
  ExtraireNotes(source, dest, {OptionExtraction::Toutes});
  EXPECT_EQ(dest.NombreTotalNotes, 8);
  EXPECT_EQ(dest.NombreNotesFacultativesNotes, 2);
  EXPECT_EQ(dest.NombreNotes, 3);
  EXPECT_EQ(dest.GetCoefficient(8), 0);
}

// A series with room for every entry is filled at once, a smaller one entry
// by entry as it grows: both hold the same entries and counters.
TEST_F(VlqCalculTest, ExtractingIntoASeriesWithRoomKeepsWhatAppendingGives) {
  const auto entrees = [](const TypeTableauDeNotes& t) {
    std::vector<std::vector<int>> r;
    for (core::Integer i = 1; i <= t.NombreTotalNotes; ++i)
      r.push_back({t.GetNote(i), t.GetCoefficient(i), t.GetBareme(i), t.GetFacultatifBonus(i), t.GetFacultatifNote(i),
                   t.GetSiSuperieureA10(i), t.GetRamenerSur20(i)});
    r.push_back({t.NombreTotalNotes, t.NombreNotes, t.NombreNotesFacultativesNotes, t.NombreNotesFacultativesBonus,
                 t.NombreNotesSurBaremeAutreQue20});
    return r;
  };
  std::mt19937 gen(5);
  for (int essai = 0; essai < 500; ++essai) {
    std::vector<Entree> v;
    for (int k = 0, n = 6 + static_cast<int>(gen() % 30); k < n; ++k) {
      Entree e{.note = G(gen() % 21, gen() % 100), .coefficient = G(gen() % 3, 50)};
      if (gen() % 5 == 0) e.note = gen() % 2 ? NoteAbsent : NoteDispense;
      if (gen() % 4 == 0) e.bareme = G(10);
      e.siSuperieure = gen() % 6 == 0;
      e.ramener = gen() % 3 == 0;
      if (essai % 4 == 0 && gen() % 8 == 0) (gen() % 2 ? e.facultative : e.bonus) = true;
      v.push_back(e);
    }
    TypeTableauDeNotes source = Serie(v);
    // A mark set over a counted entry keeps its coefficient, which appending drops.
    source.SetNote(1 + static_cast<core::Integer>(gen() % v.size()), NoteAbsent);
    for (const OptionsExtraction options :
         {OptionsExtraction{OptionExtraction::Normales},
          OptionsExtraction{OptionExtraction::Normales, OptionExtraction::AppliquerSiSuperieureA10}}) {
      TypeTableauDeNotes avecPlace, petite;
      InitialiserTableauDeNotes(avecPlace);
      avecPlace.SetNombreMaxNotes(static_cast<core::Word>(v.size()));
      InitialiserTableauDeNotes(petite);
      ASSERT_LT(petite.NombreMaxNotes, v.size());
      ExtraireNotes(source, avecPlace, options);
      ExtraireNotes(source, petite, options);
      EXPECT_EQ(entrees(avecPlace), entrees(petite)) << "case " << essai;
    }
  }
}

TEST_F(VlqCalculTest, SumsWeightGradesAndTheirScales) {
  const TypeTableauDeNotes t =
      Serie({{G(10)}, {.note = G(14), .coefficient = G(2)}, Bonus(G(16)), {.note = G(5), .bareme = G(10), .ramener = true}});
  EXPECT_EQ(SommeDesNotes(t, false), G(45));
  // 10 + 28 + (16 - 10) + 10 (5/10 brought to 20)
  EXPECT_EQ(SommeDesNotes(t, true), G(54));
  EXPECT_EQ(SommeDesCoefficients(t), G(4));
  EXPECT_EQ(SommeDesBaremes(t, false), G(70));
  EXPECT_EQ(SommeDesBaremes(t, true), G(80));
}

struct CasMoyenne {
  const char* nom;
  std::vector<Entree> entrees;
  bool nette;
  TypeNote attendue;
  TypeNote haute = G(1), basse = G(1);
  TypeArrondi arrondi = TypeArrondi::PasDArrondi;
};

TEST_F(VlqCalculTest, AveragesOfSeries) {
  const Entree quinzeCoef2{.note = G(15), .coefficient = G(2)};
  const CasMoyenne cas[] = {
      {"empty", {}, true, NoteSansValeur},
      {"optional below the mean is dropped", {{G(12)}, quinzeCoef2, Facultative(G(9))}, true, G(14)},
      {"optional above the mean counts", {{G(12)}, quinzeCoef2, Facultative(G(18))}, true, G(15)},
      {"raw ignores flags and coefficients", {{G(12)}, quinzeCoef2, Facultative(G(9))}, false, G(12)},
      {"bonus adds its excess, no weight", {{G(10)}, {G(14)}, Bonus(G(16))}, true, G(15)},
      {"bonus below the middle adds nothing", {{G(10)}, {G(14)}, Bonus(G(8))}, true, G(12)},
      {"only bonus grades average plainly", {Bonus(G(12)), Bonus(G(16))}, true, G(14)},
      {"only optional grades average plainly", {Facultative(G(9)), Facultative(G(13))}, true, G(11)},
      {"single entry below 10, net", {SiSup(G(8))}, true, NoteSansValeur},
      {"single entry below 10, raw", {SiSup(G(8))}, false, G(8)},
      {"single entry on another scale", {Sur(G(30), G(40))}, false, G(15)},
      {"single entry above the scale is bounded when net", {{G(25)}}, true, G(20)},
      {"single entry above the scale stays when raw", {{G(25)}}, false, G(25)},
      {"normal grade below 10 dropped when net", {SiSup(G(8)), {G(14)}}, true, G(14)},
      {"normal grade below 10 kept when raw", {SiSup(G(8)), {G(14)}}, false, G(11)},
      {"marks in a series weigh nothing", {{G(12)}, {NoteAbsent}, {G(14)}}, true, G(13)},
      {"marks in a raw series weigh nothing", {{G(12)}, {NoteAbsent}, {G(14)}}, false, G(13)},
      {"one real mark repeated", {{NoteAbsent}, {NoteAbsent}, {NoteVide}}, true, NoteAbsent},
      {"two different marks", {{NoteAbsent}, {NoteDispense}}, true, NoteSansValeur},
      {"empty marks", {{NoteVide}, {NoteSansValeur}}, false, NoteVide},
      {"grades on their scales weigh by them", {Sur(G(15), G(20)), Sur(G(30), G(40))}, true, G(15)},
      {"5/10 with 15/20", {Sur(G(5), G(10)), Sur(G(15), G(20))}, true, G(13, 33)},
      {"5/10 with 15/20 raw", {Sur(G(5), G(10)), Sur(G(15), G(20))}, false, G(13, 33)},
      {"brought to the scale weighs like a grade on it",
       {{.note = G(5), .bareme = G(10), .ramener = true}, {G(15)}},
       true,
       G(12, 50)},
      {"extra weight on the highest", {{G(8)}, {G(12)}, {G(16)}}, true, G(13), G(2)},
      {"no weight on the lowest", {{G(8)}, {G(12)}, {G(16)}}, true, G(14, 67), G(2), G(0)},
      {"rounding of the net average", {{G(12)}, {G(13)}}, true, G(13), G(1), G(1), TypeArrondi::PointLePlusProche},
      {"raw is never rounded", {{G(12)}, {G(13)}}, false, G(12, 50), G(1), G(1), TypeArrondi::PointLePlusProche},
  };
  for (const CasMoyenne& c : cas) {
    const TypeTableauDeNotes t = Serie(c.entrees);
    EXPECT_EQ(CalculerMoyenne(t, c.nette, c.haute, c.basse, c.arrondi), c.attendue) << c.nom;
  }
}

TEST_F(VlqCalculTest, AveragingLeavesTheSeriesAsItWas) {
  const TypeTableauDeNotes t = Serie({{G(8)}, {G(12)}, {G(16)}, Facultative(G(18)), Bonus(G(15))});
  const TypeTableauDeNotes avant = t;
  EXPECT_EQ(CalculerMoyenne(t, true, G(3), G(0, 50), TypeArrondi::DemiPointSuperieur),
            CalculerMoyenne(avant, true, G(3), G(0, 50), TypeArrondi::DemiPointSuperieur));
  EXPECT_EQ(t.FTableCoefficients, avant.FTableCoefficients);
  EXPECT_EQ(t.NombreTotalNotes, avant.NombreTotalNotes);
}

TEST_F(VlqCalculTest, RoundingModesThenTheBound) {
  struct Cas {
    TypeNote note;
    TypeArrondi mode;
    TypeNote attendue;
  };
  const Cas cas[] = {
      {G(12, 1), TypeArrondi::DemiPointSuperieur, G(12, 50)},
      {G(12, 1), TypeArrondi::PointSuperieur, G(13)},
      {G(12, 1), TypeArrondi::DixiemePointSuperieur, G(12, 10)},
      {G(12), TypeArrondi::DemiPointSuperieur, G(12)},
      {G(12), TypeArrondi::PointSuperieur, G(12)},
      {G(12, 10), TypeArrondi::DixiemePointSuperieur, G(12, 10)},
      {G(12, 25), TypeArrondi::DemiPointLePlusProche, G(12, 50)},
      {G(12, 24), TypeArrondi::DemiPointLePlusProche, G(12)},
      {G(12, 75), TypeArrondi::DemiPointLePlusProche, G(13)},
      {G(12, 50), TypeArrondi::PointLePlusProche, G(13)},
      {G(11, 50), TypeArrondi::PointLePlusProche, G(12)},
      {G(12, 49), TypeArrondi::PointLePlusProche, G(12)},
      {G(12, 24), TypeArrondi::DixiemePointLePlusProche, G(12, 20)},
      {G(12, 5), TypeArrondi::DixiemePointLePlusProche, G(12, 10)},
      {G(12, 34), TypeArrondi::PasDArrondi, G(12, 34)},
      {G(12, 34), static_cast<TypeArrondi>(7), G(12, 34)},
      {G(19, 99), TypeArrondi::PointSuperieur, G(20)},
      {G(19, 80), TypeArrondi::DemiPointSuperieur, G(20)},
      {G(20, 1), TypeArrondi::PointSuperieur, G(20)},
      {G(20, 50), TypeArrondi::PasDArrondi, G(20)},
      {NoteAbsent, TypeArrondi::PointSuperieur, NoteAbsent},
      {Marque(-31), TypeArrondi::PasDArrondi, Marque(-31)},
      // Below -31 the value is an ordinary one, above E unsigned.
      {Marque(-32), TypeArrondi::PasDArrondi, G(20)},
  };
  for (const Cas& c : cas) {
    TypeNote n = c.note;
    AppliquerArrondi(n, c.mode);
    EXPECT_EQ(n, c.attendue) << c.note << " mode " << static_cast<int>(c.mode);
  }
}

TEST_F(VlqCalculTest, HighestAndLowestChoicesAndTheirTies) {
  struct Cas {
    const char* nom;
    std::vector<Entree> entrees;
    core::Integer haute, basse;
  };
  const Cas cas[] = {
      {"equal grades", {{G(15)}, {G(15)}}, 2, 1},
      {"equal grades, larger coefficient first", {{G(15), G(2)}, {G(15)}}, 1, 1},
      {"equal grades, larger coefficient last", {{G(15)}, {G(15), G(2)}}, 2, 2},
      {"ratios tie to the hundredth", {Sur(G(15, 50), Vingt), Sur(G(15, 60), Vingt), Sur(G(5), G(40))}, 2, 3},
      {"bonus skipped beside normal grades", {{G(12)}, Bonus(G(19)), {G(8)}}, 1, 3},
      {"only marks", {{NoteAbsent}}, -1, -1},
      {"empty", {}, -1, -1},
  };
  for (const Cas& c : cas) {
    const TypeTableauDeNotes t = Serie(c.entrees);
    EXPECT_EQ(IndiceNoteLaPlusHaute(t), c.haute) << c.nom;
    EXPECT_EQ(IndiceNoteLaPlusBasse(t), c.basse) << c.nom;
  }
  // One entry both highest and lowest takes both factors.
  TypeTableauDeNotes t = Serie({{G(12)}});
  AppliquerCoefficientsNoteHauteEtBasse(t, G(2), G(1, 50));
  EXPECT_EQ(t.GetCoefficient(1), G(3));
  TypeTableauDeNotes sansNormale = Serie({Facultative(G(12))});
  AppliquerCoefficientsNoteHauteEtBasse(sansNormale, G(2), G(2));
  EXPECT_EQ(sansNormale.GetCoefficient(1), G(1));
}

// Both factors at once give what the two choices made one after the other
// give: the highest's factor first, then the lowest chosen on the changed
// coefficients.
TEST_F(VlqCalculTest, BothFactorsActAsTheTwoChoicesInTurn) {
  const auto pasAPas = [](TypeTableauDeNotes t, TypeNote AHaute, TypeNote ABasse) {
    const auto multiplier = [&t](core::Integer i, TypeNote AFacteur) {
      if (i >= 1) t.SetCoefficient(i, static_cast<TypeNote>(MultiplierNotes(t.GetCoefficient(i), AFacteur)));
    };
    if (t.NombreNotes == 0) return t;  // the factors apply beside normal grades only
    multiplier(IndiceNoteLaPlusHaute(t), AHaute);
    multiplier(IndiceNoteLaPlusBasse(t), ABasse);
    return t;
  };
  const auto coefficients = [](const TypeTableauDeNotes& t) {
    std::vector<TypeNote> r;
    for (core::Integer i = 1; i <= t.NombreTotalNotes; ++i) r.push_back(t.GetCoefficient(i));
    return r;
  };
  // Equal grades: the highest, the last, takes coefficient 2 and so becomes
  // the lowest as well, the larger coefficient winning that tie.
  TypeTableauDeNotes egales = Serie({{G(15)}, {G(15)}});
  AppliquerCoefficientsNoteHauteEtBasse(egales, G(2), G(1, 50));
  EXPECT_EQ(coefficients(egales), (std::vector<TypeNote>{G(1), G(3)}));
  std::mt19937 gen(11);
  for (int essai = 0; essai < 2000; ++essai) {
    std::vector<Entree> entrees;
    for (int k = 0, n = static_cast<int>(gen() % 6); k < n; ++k) {
      Entree e{.note = G(gen() % 4 + 10, gen() % 3), .coefficient = G(gen() % 3, (gen() % 2) * 50)};
      if (gen() % 4 == 0) e.bareme = G(10);
      if (gen() % 5 == 0) e.note = gen() % 2 ? NoteAbsent : G(gen() % 4 + 10);
      if (gen() % 6 == 0) e.bonus = true;
      entrees.push_back(e);
    }
    const TypeTableauDeNotes t = Serie(entrees);
    const TypeNote haute = G(gen() % 3, 50), basse = G(gen() % 2, 50);
    TypeTableauDeNotes ensemble = t;
    AppliquerCoefficientsNoteHauteEtBasse(ensemble, haute, basse);
    EXPECT_EQ(coefficients(ensemble), coefficients(pasAPas(t, haute, basse))) << "case " << essai;
  }
}

TEST_F(VlqCalculTest, Statistics) {
  const TypeTableauDeNotes t = Serie({{G(8)}, {G(12)}, {G(16)}});
  EXPECT_EQ(NoteLaPlusHaute(t), G(16));
  EXPECT_EQ(NoteLaPlusBasse(t), G(8));
  EXPECT_EQ(NombreDeNotesEntre(t, G(10), G(14)), 1);
  EXPECT_DOUBLE_EQ(PourcentageDeNotesEntre(t, G(10), G(14), 2), 33.33);
  EXPECT_DOUBLE_EQ(PourcentageDeNotesEntre(t, G(10), G(14), 0), 33);
  EXPECT_DOUBLE_EQ(PourcentageDeNotesEntre(t, G(8), G(16), 2), 100);
  EXPECT_DOUBLE_EQ(PourcentageDeNotesEntre(Serie({Facultative(G(12))}), G(0), G(20), 2), 0);

  EXPECT_EQ(NoteLaPlusHaute(Serie({})), NoteSansValeur);
  EXPECT_EQ(NoteLaPlusBasse(Serie({})), NoteVide);
  EXPECT_EQ(NoteLaPlusHaute(Serie({{NoteAbsent}})), 0);
  EXPECT_EQ(NoteLaPlusBasse(Serie({{NoteAbsent}})), NoteVide);

  // On other scales the ratios decide and the grade comes back on its own scale.
  const TypeTableauDeNotes echelles = Serie({Sur(G(18), Vingt), Sur(G(10), G(40)), Sur(G(30), G(40))});
  EXPECT_EQ(NoteLaPlusHaute(echelles), G(18));
  EXPECT_EQ(NoteLaPlusBasse(echelles), G(10));
  EXPECT_EQ(NoteLaPlusBasse(Serie({Sur(G(40), G(40))})), Vingt);
  EXPECT_EQ(NombreDeNotesEntre(echelles, G(5), G(15)), 2);  // 10/40 and 30/40 are 5.00 and 15.00
  EXPECT_EQ(RangDeLaNote(G(9), G(10), echelles), 1);        // 0.90 against 0.90, 0.25, 0.75
  EXPECT_EQ(RangDeLaNote(G(5), G(10), echelles), 3);

  const TypeTableauDeNotes rangs = Serie({{G(16)}, {G(14)}, {G(14)}, {G(9)}});
  EXPECT_EQ(RangDeLaNote(G(14), Vingt, rangs), 2);
  EXPECT_EQ(RangDeLaNote(G(17), Vingt, rangs), 1);
  EXPECT_EQ(RangDeLaNote(G(9), Vingt, rangs), 4);
  EXPECT_EQ(RangDeLaNote(NoteAbsent, Vingt, rangs), 0);
}

TEST_F(VlqCalculTest, MeanDeviationsAboveAndBelow) {
  TypeNote sup = 1, inf = 1;
  CalculerEcartsMoyens(Serie({{G(8)}, {G(12)}, {G(16)}, {G(18)}, {NoteAbsent}}), sup, inf, G(12),
                       TypeArrondi::PasDArrondi);
  EXPECT_EQ(sup, G(5));
  EXPECT_EQ(inf, G(4));
  CalculerEcartsMoyens(Serie({{G(12)}, {G(13, 50)}}), sup, inf, G(12), TypeArrondi::PointSuperieur);
  EXPECT_EQ(sup, G(2));
  EXPECT_EQ(inf, 0);
  CalculerEcartsMoyens(Serie({{G(12)}}), sup, inf, NoteAbsent, TypeArrondi::PasDArrondi);
  EXPECT_EQ(sup, 0);
  EXPECT_EQ(inf, 0);
}

TEST_F(VlqCalculTest, RawAverageIsTheExactMeanInHundredthsHalvesUp) {
  std::mt19937 aleatoire(2024);
  const TypeNote baremes[] = {G(10), Vingt, G(40), G(100)};
  for (int essai = 0; essai < 2000; ++essai) {
    const TypeNote E = baremes[aleatoire() % 4];
    TContexteCalculMoyenne::FixerBareme(E);
    const core::Cardinal maxCentiemes = PartieEntiereNote(E) * 100u;
    const int n = 1 + static_cast<int>(aleatoire() % 40);
    TypeTableauDeNotes t;
    InitialiserTableauDeNotes(t);
    uint64_t somme = 0;
    for (int i = 0; i < n; ++i) {
      const core::Cardinal centiemes = aleatoire() % (maxCentiemes + 1);
      somme += centiemes;
      const TypeNote coefficient = G(aleatoire() % 5, aleatoire() % 100);
      AjouterNote(G(centiemes / 100, centiemes % 100), coefficient, false, false, false, E, false, t);
    }
    const uint64_t moyenne = (2 * somme + n) / (2 * static_cast<uint64_t>(n));
    ASSERT_EQ(CalculerMoyenne(t, false, G(1), G(1), TypeArrondi::PasDArrondi),
              G(static_cast<core::Cardinal>(moyenne / 100), moyenne % 100))
        << "essai " << essai;
  }
}

}  // namespace
}  // namespace business::assessment::vlq_calcul_test
