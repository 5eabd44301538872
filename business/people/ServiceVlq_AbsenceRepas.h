#pragma once
// The students' meal absences: one row per student and day holding, for the
// lunch and for the dinner, the set of the absence's states (planned, not
// taken, validated). Here: the service's accessor and Boolean wrappers
// (true on no result or a result that is no error, false otherwise; nothing
// gets out), the switching of a meal's states for the student table's
// current student, the meals an absence of a student covers, and the walks
// and counts of a student's meal absences.
//
// The current student is the row under the student table's cursor. Every
// routine saves and restores the cursors it moves, except
// AccederAbsenceRepasEleveCourantALaDate (which positions the meal-absence
// table) and the creation wrapper (which leaves it on the new row).
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/params/Type_GenreRepasEleve.h"
#include "model/shared/Type_EtatAbsenceRepas.h"

namespace business::people {

using model::contracts::GetServiceAbsenceRepas;
using model::params::TypeGenreRepasEleve;
using model::shared::TypeEtatAbsenceRepas;
using model::shared::TypeSetEtatAbsenceRepas;

// Wrappers.
bool CreerAbsenceRepas(Cardinal ANumeroEleve, TDateTime ADateRepas, TypeGenreRepasEleve AGenreRepas,
                       const TypeSetEtatAbsenceRepas& AEtatRepas);
bool ModifierGenresRepasAbsenceRepas(Cardinal ANumero, TypeGenreRepasEleve AGenreRepas,
                                     const TypeSetEtatAbsenceRepas& ASetEtatRepas);
// On the row under the meal-absence table's cursor.
bool ModifierGenresRepasAbsenceRepasCourante(TypeGenreRepasEleve AGenreRepas,
                                             const TypeSetEtatAbsenceRepas& ASetEtatRepas);
bool SupprimerAbsenceRepas(Cardinal ANumero);
bool SupprimerAbsenceRepasCourante();

// Whether the meal of ADate may still change now: never after the year,
// before it unless locked, during it until the meal's place of that day
// (the half-day for lunch, the day's end for dinner) unless locked.
bool RepasEncoreModifiable(TypeGenreRepasEleve AGenreRepas, TDateTime ADate);
// Puts the meal-absence table on the current student's row of ADate; false
// (cursor unchanged) when there is none.
bool AccederAbsenceRepasEleveCourantALaDate(TDateTime ADate);
// The current student's meal of ADate is planned absent.
bool RepasPrevuAbsent(TypeGenreRepasEleve AGenreRepas, TDateTime ADate);
// The meal's states of the current student at ADate once AEtat is switched,
// with the states that follow from it.
TypeSetEtatAbsenceRepas EtatRepasApresBascule(TypeGenreRepasEleve AGenreRepas, TypeEtatAbsenceRepas AEtat,
                                              TDateTime ADate);
// Switches AEtat for the current student's meal of ADate through the
// service: the row is made, changed, or deleted when both meals end empty.
// Planning is refused on a locked meal or one whose half-board management
// is off.
void BasculerEtatRepasEleveCourant(TypeGenreRepasEleve AGenreRepas, TypeEtatAbsenceRepas AEtat, TDateTime ADate);
// For student ANumeroEleve: unplans the meal when it is planned absent.
void RetirerRepasPrevuEleve(Cardinal ANumeroEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate);
// For student ANumeroEleve: switches the planned state whatever it is.
void BasculerRepasPrevuEleve(Cardinal ANumeroEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate);

// Plans absent (AMarquer) or gives back the lunches and dinners that the
// student's absence over the annual places [APlaceDebut, APlaceFin] covers,
// on the days his regime has them. Marking leaves a meal already planned
// as it is and touches no meal whose time has passed.
void MarquerRepasDeLAbsence(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin, bool AMarquer);
// The same for a student absence, from its first place to its real end.
void MarquerRepasDeLAbsenceNumero(Cardinal ANumeroAbsence, bool AMarquer);
// The same for the absence under the student-absence table's cursor.
void MarquerRepasDeLAbsenceCourante(bool AMarquer);

// The current student's rows from the year's first day on, by date, the
// meal-absence table positioned on each in turn.
bool ParcourirAbsencesRepasEleveCourant(const TRappelParcours& ARappel);
// Those whose day's first annual place lies in [W1, W2].
bool ParcourirAbsencesRepasEleveCourantEntre(const TRappelParcours& ARappel, Cardinal W1, Cardinal W2);
// The date of the row under the meal-absence table's cursor lies in
// [ADateDebut, ADateFin].
bool AbsenceRepasCouranteEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin);
// The validated meals (a lunch and a dinner count one each) of the current
// student's rows dated in [ADateDebut, ADateFin].
Cardinal NombreRepasValidesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin);

}  // namespace business::people
