#pragma once
// The timetable grid's service as the business objects reach it, and the
// placing of an imported time of day in the grid.
#include "business/assessment/BaseVlqCourante.h"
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

}  // namespace business::assessment
