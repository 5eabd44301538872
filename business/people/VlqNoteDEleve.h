#pragma once
// Students' grades over the current base: the grade of a student in an
// assignment, the walks over the grades of an assignment or of a student,
// the count of a student's grades in a period (the assignment's date dates
// the grade) and the date of his last grade.
#include "business/assessment/TypeTableauDeNotes.h"
#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_NoteDEleve.h"

namespace business::people {

// Positions the grade table on that student's grade in that assignment (not
// restored): true when found; otherwise the table is on the next row of the
// (assignment, student) index.
bool ChercherNoteDEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve);
// The same grade read in place, no cursor moved; null when there is none.
const model::assessment::TypeNoteDEleve* LireNoteDEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve);
bool ParcourirNotesDuDevoirCourant(const TRappelParcours& ARappel);
// Also positions the student table on each grade's student; both come back.
bool ParcourirNotesDuDevoirCourantAvecEleve(const TRappelParcours& ARappel);
bool ParcourirNotesDEleve(Cardinal ANumeroEleve, const TRappelParcours& ARappel);
bool ParcourirNotesEleveCourant(const TRappelParcours& ARappel);
// Both days included.
Cardinal NombreNotesEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
Cardinal NombreNotesEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin);
// The latest assignment date of the current student's grades not after ADateMax; 0 when none.
TDateTime DateDerniereNoteEleveCourant(TDateTime ADateMax);
TDateTime DateDerniereNoteEleve(Cardinal ANumeroEleve, TDateTime ADateMax);

// The current student has a grade that is a number in the current
// assignment, he has a class on its date, and the assignment is in one of
// that class's calculation periods.
bool EleveCourantANoteAuDevoirCourant();
// The same for any grade, special marks included, and his class on that
// date is ANumeroClasse unless it is 0.
bool EleveCourantAUneNoteAuDevoirCourant(Cardinal ANumeroClasse);

// What the assignment statistics hand to AjouterNoteCouranteASerie.
struct TypeDonneesSerieNotes {
  business::assessment::TypeTableauDeNotes* Serie = nullptr;
  bool FacultatifNote = false;
  bool FacultatifBonus = false;
};
// Appends the current grade with coefficient 1 (256) and the base's scale.
bool AjouterNoteCouranteASerie(TypeDonneesSerieNotes& ADonnees);

// Gives the assignment business objects (TDevoir, TRelationDevoirService)
// the period, student and grade tests of this layer; the program's
// start-up calls it.
void InstallerTestsDesDevoirs();

}  // namespace business::people
