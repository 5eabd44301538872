#pragma once
// The settings of a teaching service in the calculation period: the
// period-service row the averages read, sub-subject averaging and the
// coefficient common to a service's periods. Reads only; the cursors come
// back as they were except where a comment says the row stays current.
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

// The standard periods of a notation kind, in order: the three trimesters,
// the two semesters, and with AAvecAnnee the year for the annual kind; none
// for another kind, nor for a period the base has not declared.
std::vector<Cardinal> PeriodesStandardDuGenre(business::assessment::TypeGenreNotation AGenre, bool AAvecAnnee);

// The number of the period's row for the service (a part service reads its
// group service's): 0 under TousLesDevoirs, for period 0, or without a row.
Cardinal NumeroRelationPeriodeCalcul(const business::assessment::TypePeriodeNotationCalcul& APeriode,
                                     Cardinal ANumeroService);
// That row left current in the period-service table; false without one.
bool PositionnerRelationPeriodeCalcul(const business::assessment::TypePeriodeNotationCalcul& APeriode,
                                      Cardinal ANumeroService);
// Averaged per sub-subject in the calculation period in force: the setting
// of the root of the service's tree, or of the service it is attached to; a
// group's sub-subject service asks its parts.
bool MoyenneParSousMatiereDuServiceCourant();
bool MoyenneParSousMatiereDuServiceNumero(Cardinal ANumeroService);
// The same, ARelationDuService being the service's own row for the
// calculation period in force (0 without one), already found by the caller.
bool MoyenneParSousMatiereDuServiceNumero(Cardinal ANumeroService, Cardinal ARelationDuService);
// Over the calculation's periods of the reference services (as above; a
// reference service without class through its parts): AAvec when some row
// averages per sub-subject, ASans when some does not.
void EtatsMoyenneParSousMatiereDuServiceCourant(bool& AAvec, bool& ASans);
// Makes current the service whose report-card line the service takes: a
// service that is no part is its own; a part is its own when its group
// service's row of the calculation's period refers to the class, else its
// parent. False when that row could not be made current.
bool PositionnerServiceDuBulletin(Cardinal ANumeroService);
// The coefficient shared by the calculation's periods of the service in its
// class (a group service: in each of its parts' classes): -2 without any
// row, -1 when they differ. Under AnneeComplete a class of kind Aucun or
// Multiple has no period to read, so -2.
core::Integer CoefficientCommunDuServiceCourant();
// Whether the current service's coefficients are shown: its subject
// coefficient when the calculation's periods give it one; its general
// coefficient when it is a subject service attached to none, which then
// weighs in a general average on its own.
struct TAffichageCoefficients {
  bool Matiere = false, General = false;
};
TAffichageCoefficients AffichageCoefficientsServiceCourant();

}  // namespace business::people
