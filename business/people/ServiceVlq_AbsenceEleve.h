#pragma once
// The student absences' service: its accessor and the Boolean wrappers of
// the business objects, each reaching the service in the current base's
// proxy list: true on no result or a result that is no error, false on an
// error result, a missing base or service or anything raised; nothing gets
// out. The array wrapper continues past an element's error; the creation
// leaves the absence table on the new row.
//
// Beside them, the grid tests the absence counts share: whether an annual
// place is worked, whether a weekly place lies in a free half-day, and the
// last worked day before a date; and the per-week cache of the absences,
// freed when the base closes.
#include <vector>

#include "business/people/CadreObjetsVlq.h"
#include "core/EvenementsMulticast.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"

namespace business::people {

using model::contracts::GetServiceAbsenceEleve;
using model::schoollife::TypeAbsenceEleve;

bool CreerAbsenceEleve(const TypeAbsenceEleve& AAbsenceEleve, bool AffecterStatutMotif);
bool ModifierAbsenceEleve(Cardinal ANumero, const TypeAbsenceEleve& AAbsenceEleve);
bool ModifierAbsenceCourante(const TypeAbsenceEleve& AAbsenceEleve);
bool ModifierPlaceFinAbsenceEleve(Cardinal ANumero, Cardinal APlaceFin);
bool ModifierPlaceFinAbsenceCourante(Cardinal APlaceFin);
bool ModifierDJBulletinAbsenceEleve(Cardinal ANumero, Cardinal ADJ);
bool ModifierDJBulletinAbsenceCourante(Cardinal ADJ);
bool ModifierNumeroProfesseurAbsenceEleve(Cardinal ANumero, Cardinal ANumeroProfesseur);
bool ConvertirAbsencesSuivantJoursOuvres(bool ActualiserDJBulletin);
bool SupprimerAbsenceEleve(Cardinal ANumero, bool AvecModificationAbsenceRepas);
bool SupprimerAbsenceCourante(bool AvecModificationAbsenceRepas);
bool SupprimerTableauAbsenceEleve(const TCardinalDynArray& ATableau);

// The place's date is an open weekday of the year, no public holiday, and
// its half-day is not free. False before the grid is sized.
bool PlaceAnnuelleTravaillee(Cardinal APlaceAnnuelle);
// The free-half-day flag of the timetable place's day and half-day.
bool EtatDemiJourneeDePlace(Cardinal APlace);
// Going back from the day before ADate (today for 0) over holidays and
// closed weekdays, not before the year's first date; ADate itself when it
// is not after the first date or when the walk falls before it.
TDateTime DernierJourTravailleAvant(TDateTime ADate);

// One index array per place of the full week, sized on first use; the
// base's closing frees it, unless AGarder.
std::vector<TypeTableauIndices>& CacheSemaineAbsences();
void LibererCacheSemaineAbsences(bool AGarder);
// Frees the cache after every base closing the manager announces.
void AbonnerLiberationCacheSemaineAbsences(core::TMulticastEventsManager& AEvenements);

}  // namespace business::people
