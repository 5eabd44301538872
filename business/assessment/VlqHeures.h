#pragma once
// Hours, places and weeks of the current base's timetable: hour labels
// ("08h30") split and normalised, the place of the day holding a time of
// day, annual places from date-times and back, the texts of hours and
// durations, today's week and the dates of a week set.
//
// Everything reads the grid, the hour labels and the year of the current
// base (BaseVlq). Before the grid is sized (no grid, or 0 places a day) the
// places are 0 and the labels empty; without labels a label is empty and
// its time 0; without a year the week domain is empty and its dates 0.
// Today comes from the injected clock.
#include "business/assessment/BaseVlqCourante.h"
#include "core/Domaine.h"

namespace model::params {
class TParametresAnnee;
}

namespace business::assessment {

using core::Integer;
using core::Int64;
using core::String;
using core::StringView;
using core::TypeDomaine;

// Hour labels.

// Splits at the first "h": the hours before it, the minutes after it (0 when
// nothing follows); without "h" the whole text is the hours. Both 0 when
// either part is no integer.
void DecomposerLibelleHeure(StringView ALibelle, Integer& AHeures, Integer& AMinutes);
// The label's time of day; 0 for an empty label or one that is no time
// (minutes past 59, a negative part). Hours past 23 give 1.0, the day's end.
TDateTime StrHeureEnDate(StringView ALibelle);
// "8h30" becomes "08h30", "08:30" becomes "08h30"; other lengths are left.
void NormaliserLibelleHeure(String& ALibelle);

// Places of the day (0 .. places a day - 1).

// The place holding the time of day of ADateHeure, to the minute: 0 before
// the first place, the last place at or after the end of the last place, -1
// in a gap the labels leave between two places.
Integer PlaceDuJourDeLHeure(TDateTime ADateHeure);
// The start label of the place; for the place count (the day's end) the end
// label of the last place.
String StrLibelleHeureDebutPlace(Cardinal APlace);
// Where the place ends: the start label of the next place, or the end label
// of the last place for the last place and for the day's end.
String StrLibelleHeureFinPlaceSuivante(Cardinal APlace);
// The start label of the annual place's place of the day.
String StrLibelleHeurePlaceDuJour(Cardinal APlaceAnnuelle);
// The label at which the place before the annual place ends: the start label
// of its place of the day, or, at the start of a day, the end label of the
// day's last place.
String StrLibelleHeureFinPlace(Cardinal APlaceAnnuelle);
// The first (ASecond false: shown on screen) or second (shown in print)
// flag of the label starting the place; for the day's end, of the last
// place's end label.
bool IndicateurLibelleHeureDePlace(Cardinal APlace, bool ASecond);

// Annual places.

// The date of the annual place at the time its place starts (AFin false) or
// ends (AFin true).
TDateTime DateHeureDePlaceAnnuelle(Cardinal APlaceAnnuelle, bool AFin);
// Days since the first day of week 1 times the places a day, plus the place
// of the time of day; negative before week 1.
Integer PlaceAnnuelleDeDateHeure(TDateTime ADateHeure);

// Durations.

// ANombrePlaces places as hours and minutes ("1h30", "1 234h00").
String StrDureeEnPlaces(Integer ANombrePlaces);
String StrDureeEnMinutes(Integer AMinutes);
Int64 DureeEnMinutesDePlaces(Integer ANombrePlaces);
// The time part of ADuree: "1h05" from an hour, else "45min".
String StrDureeDeDateHeure(TDateTime ADuree);

// Weeks.

// The one-week domain of today's week in that year: week 1 before the year,
// the last week (at most 52) after it. Empty without a year.
void DomaineSemaineCourante(const model::params::TParametresAnnee* AAnnee, TypeDomaine& ADomaine);
// Stores the current base's week of today as the process-wide current week.
void InitialiserDomaineSemaineCourante();
const TypeDomaine& DomaineDeLaSemaineCourante();
// The first day of the domain's first week and the last day of its last
// week, kept within the year; both the year's last date for an empty domain.
void DatesDuDomaine(const model::params::TParametresAnnee* AAnnee, const TypeDomaine& ADomaine, TDateTime& ADateDebut,
                    TDateTime& ADateFin);
void DatesDuDomaineDansLaBaseCourante(const TypeDomaine& ADomaine, TDateTime& ADateDebut, TDateTime& ADateFin);

}  // namespace business::assessment
