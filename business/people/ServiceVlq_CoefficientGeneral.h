#pragma once
// Coefficient sets of students and general coefficients of teaching
// services. Writes go through IServiceRelationEleveJeuCoefficient and
// IServiceCoefficientGeneral from the current base's proxies: true on no
// result or a result that is no error, false on an error result, a missing
// service or any exception, and nothing gets out.
//
// A standard period stands for the first trimester: the sets and
// coefficients of any standard period are recorded under it; a user period
// has rows of its own.
#include "business/assessment/Type_Note.h"
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

// The set of the student table's current student for the period (1 to 6
// read period 1), 0 when none; the student-set table is left on the row found.
Cardinal JeuCoefficientDeLEleveCourant(Cardinal ANumeroPeriodeNotation);
// The same search without the period's replacement.
bool ChercherRelationEleveJeuCoefficientDeLEleveCourant(Cardinal ANumeroPeriodeNotation);
// Gives the student set AJeu for the period: a student without a row gets
// one (even for set 0), a row changes to a non-zero set, and set 0 deletes
// an existing row (true whatever the deletion answered).
bool AffecterJeuCoefficientALEleve(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                   Cardinal ANumeroPeriodeNotation);

// Whether a general-coefficient row applies to the current teaching
// service (its attached service when it has one); the coefficient table is
// then on that row. A simulation ignores the set, the class and the period;
// a group service answers for its parts only when they share one row. The
// service cursor is restored.
bool CoefficientGeneralDuService(Cardinal ANumeroSimulation, Cardinal ANumeroJeuCoefficient,
                                 Cardinal ANumeroPeriodeNotation);
// Sets the current service's own general coefficient (256 = 1.00: no row)
// for the period; a group service sets each of its parts. Nothing for a
// period excluded for the class. True when every write succeeded.
bool ModifierCoefficientGeneralDuServiceCourant(Cardinal ACoefficient, Cardinal ANumeroPeriodeNotation);
bool ModifierCoefficientGeneralDuServiceNumero(Cardinal ANumeroService, Cardinal ACoefficient,
                                               Cardinal ANumeroPeriodeNotation);
// The weight of a service in a general average for the coefficient set
// (0: the class's own coefficients) and the period: its row's coefficient,
// 1.00 without one.
business::assessment::TypeNote CoefficientGeneralDuServiceNumero(Cardinal ANumeroService,
                                                                 Cardinal ANumeroJeuCoefficient,
                                                                 Cardinal ANumeroPeriodeNotation);

// The wrappers. A creation puts its table (the students' sets, the general
// coefficients) on the created row, and answers false when it cannot.
bool CreerRelationEleveJeuCoefficient(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                      Cardinal ANumeroPeriodeNotation);
bool ModifierJeuCoefficientDEleve(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                  Cardinal ANumeroPeriodeNotation);
bool SupprimerRelationEleveJeuCoefficient(Cardinal ANumero);
bool CreerCoefficientGeneral(Cardinal ANumeroMatiere, Cardinal ANumeroSimulation, Cardinal ANumeroJeuCoefficient,
                             Cardinal ANumeroClasse, Cardinal ACoefficient, Cardinal ANumeroPeriodeNotation);
bool ModifierValeurCoefficientGeneral(Cardinal ANumero, Cardinal ACoefficient);
bool ModifierValeurCoefficientGeneralCourant(Cardinal ACoefficient);
bool SupprimerCoefficientGeneral(Cardinal ANumero);
bool SupprimerCoefficientGeneralCourant();

}  // namespace business::people
