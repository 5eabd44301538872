#pragma once
// The timetable grid's service as the business objects reach it, and the
// placing of an imported time of day in the grid.
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ParcoursVlq.h"
#include "model/schoollife/Type_GenreAbsence.h"
#include "model/contracts/Contrats.h"

namespace business::assessment {

using model::contracts::GetServiceParametresGrille;

// The grid service of the current base, from its service proxies; nil
// without a proxy list. A list without the service raises as the
// contract's accessor does.
core::TRef<model::contracts::IServiceParametresGrille> GetServiceParametresGrille();

// The place of ADateHeure's time of day in a day running from
// AHeureDebutJournee to AHeureFinJournee (times of day only): 0 before the
// start; after the end, the places of a day when the start is earlier than
// the end, else 0; in between, with h hours and m minutes elapsed since the
// start, m div the place's minutes + h x the places per sequence. Without
// a grid, 0.
core::Integer PlaceDansLaJourneeGEP(TDateTime AHeureFinJournee, TDateTime AHeureDebutJournee, TDateTime ADateHeure);

// Converts the current imported row into a lateness or an absence of the
// grid, then deletes it whatever the creation gave; a row starting before
// the first week or ending more than 364 days after its first day is left
// as it is. Failed service calls are ignored. The day runs from the start
// label of place 0 to that of the place after the day's last.
void ConvertirAbsenceFormatGEPCourante();

// The walks over the imported rows make each row the current row of its
// table and restore the table's cursor after; the rows are gathered first,
// so a callback may delete the row it is on. The first callback answering
// true stops the walk, which answers true.

// Every imported row, in the order of the table's first index (idents).
bool ParcourirAbsencesFormatGEP(const TRappelParcours& ARappel);
// The current student's rows of AGenre: those starting from ADateDebut, in
// start order, up to the first whose start day is after ADateFin; then,
// when ADateDebut is above 0, those started before it and ending from it,
// in end order, up to the first whose end day is after ADateFin.
bool ParcourirAbsencesFormatGEPDeLEleveCourant(model::schoollife::TypeGenreAbsence AGenre,
                                               const TRappelParcours& ARappel, TDateTime ADateFin,
                                               TDateTime ADateDebut);
// The latenesses of the current student's lateness rows of that walk.
Cardinal NombreRetardsFormatGEPDeLEleve(TDateTime ADateFin, TDateTime ADateDebut);

}  // namespace business::assessment
