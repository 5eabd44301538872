#include "business/people/VlqNoteDEleve.h"

#include <gtest/gtest.h>

#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/people/EssaiBasePeople_test.h"

namespace business::people::vlq_note_d_eleve_test {
namespace {

using essai::kDerniere;
using essai::kPremiere;
using essai::Ligne;

class Notes : public essai::TFixtureBase {};

TEST_F(Notes, CountsAndLastDatesIncludeBothEnds) {
  const Cardinal sans = Eleve(u"SANS"), e = Eleve(u"AVEC");
  const TDateTime a = kPremiere + 10, b = kPremiere + 40;
  NoteDatee(e, a);
  NoteDatee(e, b);
  NoteDatee(sans + 10, b);  // not his
  struct Cas {
    TDateTime Debut, Fin;
    Cardinal Nombre;
  };
  const Cas cas[] = {{a, b, 2}, {a + 1, b, 1}, {a, b - 1, 1}, {b + 1, kDerniere, 0}, {kPremiere, a, 1}};
  for (const auto& c : cas) EXPECT_EQ(NombreNotesEleveEntreLesDates(e, c.Debut, c.Fin), c.Nombre) << c.Debut;
  EXPECT_EQ(NombreNotesEleveEntreLesDates(sans, kPremiere, kDerniere), 0u);
  Base->XiEleve()->AccederParNumero(sans);
  EXPECT_EQ(DateDerniereNoteEleveCourant(kDerniere), 0.0);
  Base->XiEleve()->AccederParNumero(e);
  EXPECT_EQ(NombreNotesEleveCourantEntreLesDates(a, a), 1u);
  EXPECT_EQ(DateDerniereNoteEleveCourant(kDerniere), b);
  EXPECT_EQ(DateDerniereNoteEleveCourant(b - 1), a);
  EXPECT_EQ(DateDerniereNoteEleveCourant(a - 1), 0.0);
}

TEST_F(Notes, FindingAGradePositionsTheTableOrLeavesItOnTheNextRowOfTheIndex) {
  const Cardinal e1 = Eleve(u"UN"), e2 = Eleve(u"DEUX");
  Cardinal d1 = 0, d2 = 0;
  NoteDatee(e1, kPremiere + 1, 10, &d1);
  const Cardinal n2 = NoteDatee(e2, kPremiere + 2, 12, &d2);
  ASSERT_TRUE(ChercherNoteDEleve(d1, e1));
  EXPECT_EQ(Base->XiNoteDEleve()->ArticleCourant.NumeroEleve, e1);
  EXPECT_FALSE(ChercherNoteDEleve(d1, e2));
  EXPECT_EQ(Base->XiNoteDEleve()->NumArticleCourant, n2) << "next row of the (assignment, student) index";
}

TEST_F(Notes, WalksOfAnAssignmentAndOfAStudentPositionTheirRowsAndKeepTheCursors) {
  const Cardinal e1 = Eleve(u"UN"), e2 = Eleve(u"DEUX");
  Cardinal d = 0;
  NoteDatee(e1, kPremiere + 1, 10, &d);
  const Cardinal n2 = Ligne(Base->XiNoteDEleve(), [&](model::assessment::TypeNoteDEleve& x) {
    x.NumeroDevoir = d;
    x.NumeroEleve = e2;
    x.Note = 14;
  });
  NoteDatee(e2, kPremiere + 3, 8);
  Base->XiDevoir()->AccederParNumero(d);
  Base->XiEleve()->AccederParNumero(e1);
  Base->XiNoteDEleve()->AccederParNumero(n2);
  std::vector<Cardinal> eleves;
  ParcourirNotesDuDevoirCourantAvecEleve([&] {
    eleves.push_back(Base->XiEleve()->NumArticleCourant);
    return false;
  });
  EXPECT_EQ(eleves, (std::vector<Cardinal>{e1, e2}));
  EXPECT_EQ(Base->XiEleve()->NumArticleCourant, e1);
  EXPECT_EQ(Base->XiNoteDEleve()->NumArticleCourant, n2);
  int notes = 0;
  ParcourirNotesDEleve(e2, [&] {
    EXPECT_EQ(Base->XiNoteDEleve()->ArticleCourant.NumeroEleve, e2);
    ++notes;
    return false;
  });
  EXPECT_EQ(notes, 2);

  business::assessment::TypeTableauDeNotes serie;
  business::assessment::InitialiserTableauDeNotes(serie);
  TypeDonneesSerieNotes donnees{&serie, false, true};
  ParcourirNotesDuDevoirCourant([&] { return AjouterNoteCouranteASerie(donnees); });
  ASSERT_EQ(serie.NombreTotalNotes, 2);
  EXPECT_EQ(serie.NombreNotesFacultativesBonus, 2) << "the bonus flag carried over";
  EXPECT_EQ(serie.FTableNotes[1], 14);
  EXPECT_EQ(serie.FTableCoefficients[0], 256);
  EXPECT_EQ(serie.FTableBaremes[0], business::assessment::TCalculMoyenne::GetBaremeNotation());
  EXPECT_EQ(serie.FTableFacultatifsBonus[0], 1);
}

TEST_F(Notes, AGradeOfTheCurrentAssignmentCountsWithAClassOnItsDateAndACalculationPeriod) {
  using business::assessment::NoteAbsent;
  using business::assessment::TContextePeriodeNotation;
  const Cardinal x = Classe(u"6A"), y = Classe(u"6B"), e = Eleve(u"E");
  const TDateTime fin = kPremiere + 40;
  Ligne(Base->XiRelationClasseEleve(), [&](model::assessment::TypeRelationClasseEleve& r) {
    r.NumeroClasse = x;
    r.NumeroEleve = e;
    r.DateDebut = kPremiere;
    r.DateFin = fin;
  });
  const Cardinal service = Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
    s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
    s.NumeroClasse = x;
  });
  FServiceNotes = service;
  // An assignment of the class's service with the student's grade; its link to period 1.
  const auto devoir = [&](TDateTime ADate, model::assessment::TypeNote ANote) {
    Cardinal d = 0;
    NoteDatee(e, ADate, ANote, &d);
    Ligne(Base->XiRelationDevoirService(), [&](model::assessment::TypeRelationDevoirService& l) {
      l.NumeroDevoir = d;
      l.NumeroService = service;
      l.NumeroPeriodeNotationPrincipale = 1;
    });
    return d;
  };
  const Cardinal note = devoir(kPremiere + 10, 12), absent = devoir(kPremiere + 11, NoteAbsent);
  const Cardinal horsClasse = devoir(fin + 5, 12);
  Cardinal sansNote = 0;
  NoteDatee(e + 50, kPremiere + 12, 12, &sansNote);  // someone else's grade only
  struct Cas {
    const char* Nom;
    Cardinal Devoir;
    bool Note, UneNote;
  };
  const Cas cas[] = {{"a grade", note, true, true},
                     {"a special mark", absent, false, true},
                     {"no class on its date", horsClasse, false, false},
                     {"no grade of his", sansNote, false, false}};
  Base->XiEleve()->AccederParNumero(e);
  for (const auto& c : cas) {
    Base->XiDevoir()->AccederParNumero(c.Devoir);
    EXPECT_EQ(EleveCourantANoteAuDevoirCourant(), c.Note) << c.Nom;
    EXPECT_EQ(EleveCourantAUneNoteAuDevoirCourant(0), c.UneNote) << c.Nom;
    EXPECT_EQ(EleveCourantAUneNoteAuDevoirCourant(x), c.UneNote) << c.Nom;
    EXPECT_FALSE(EleveCourantAUneNoteAuDevoirCourant(y)) << c.Nom << ": another class";
  }
  // Outside the calculation period.
  auto& calcul = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
  calcul.ChoixNotation = business::assessment::TypeChoixNotation::ParPeriode;
  calcul.NumeroPeriodeNotation = 2;
  Base->XiDevoir()->AccederParNumero(note);
  EXPECT_FALSE(EleveCourantANoteAuDevoirCourant());
  EXPECT_FALSE(EleveCourantAUneNoteAuDevoirCourant(0));
  calcul.NumeroPeriodeNotation = 1;
  EXPECT_TRUE(EleveCourantANoteAuDevoirCourant());
}

}  // namespace
}  // namespace business::people::vlq_note_d_eleve_test

namespace business::people::vlq_note_d_eleve_test {
namespace {

// The assignment objects of the assessment layer get this layer's tests.
TEST_F(Notes, TheAssignmentObjectsReadGradesStudentsAndPeriodsThroughTheInstalledTests) {
  InstallerTestsDesDevoirs();
  const auto& t = business::assessment::TestsDevoirs();
  ASSERT_TRUE(t.DevoirCourantDansLaPeriodeCalcul && t.DevoirCourantConcerneLEleveCourant && t.ElevesNotesDuDevoir &&
              t.PeriodeNotationDeLaDate && t.AjouterNotesDuDevoirCourant);
  const Cardinal e1 = Eleve(u"UN"), e2 = Eleve(u"DEUX");
  Cardinal d = 0;
  NoteDatee(e1, kPremiere + 5, 10, &d);
  Ligne(Base->XiNoteDEleve(), [&](model::assessment::TypeNoteDEleve& x) {
    x.NumeroDevoir = d;
    x.NumeroEleve = e2;
    x.Note = 14;
  });
  TCardinalDynArray eleves{99};
  t.ElevesNotesDuDevoir(d, eleves);
  EXPECT_EQ(eleves.size(), 3u) << "appended after what was there";
  Base->XiDevoir()->AccederParNumero(d);
  business::assessment::TypeTableauDeNotes serie;
  business::assessment::InitialiserTableauDeNotes(serie);
  t.AjouterNotesDuDevoirCourant(serie);
  EXPECT_EQ(serie.NombreNotes, 2);
  EXPECT_NE(t.PeriodeNotationDeLaDate(business::assessment::TypeGenreNotation::Trimestrielle, kPremiere + 5), 0u);
  business::assessment::InstallerTestsDevoirs({});
}

}  // namespace
}  // namespace business::people::vlq_note_d_eleve_test
