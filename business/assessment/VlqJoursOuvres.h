#pragma once
// The working-day calendar of the current base: a day is worked when it
// lies in the school year, falls on a weekday the grid opens and, when
// asked, is no public holiday (whole days, as EstUnJourFerie reads them).
// Without a grid or a year no day is worked.
#include "business/assessment/BaseVlqCourante.h"
#include "model/params/Type_DemiJournee.h"

namespace business::assessment {

bool EstJourOuvre(bool AAvecFerie, TDateTime ADate);
// The half-day of the date is open in the weekly grid (an open weekday, the
// half-day not free) and, when asked, the date is no holiday.
bool EstDemiJourneeOuvree(model::params::TypeDemiJournee ADemiJournee, bool AAvecFerie, TDateTime ADate);
// The annual place's date is no holiday and its weekday is open.
bool PlaceAnnuelleEstOuvree(Cardinal APlaceAnnuelle);
// The date (time dropped) when it is a worked day, holidays counted; 0 for
// 0. Otherwise the nearest worked day of the year (the later one of two
// equally near), once the reason is shown when AAvecMessage: a holiday, a
// day the grid does not open, a day outside the year. 0 when the year has
// no worked day.
TDateTime AjusterDateTravaillee(bool AAvecMessage, TDateTime ADate);

}  // namespace business::assessment
