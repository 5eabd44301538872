#pragma once
// The kitchen's daily check, one row per date in the shared tables: the
// accessor of its service and the Boolean wrappers of the counts (true on no
// result or a result that is no error, false on an error result, a missing
// base or service or anything raised; nothing gets out), the look-ups of a
// date's check, and the adjustment of the counts when a student's state set
// for a meal changes. None moves the check table's cursor.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/params/Type_GenreRepasEleve.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/Type_EtatAbsenceRepas.h"
#include "objectdb/Index.h"

namespace business::people {

using model::params::TypeGenreRepasEleve;
using model::shared::TypeControleDemiPension;
using model::shared::TypeSetEtatAbsenceRepas;

// The service in the proxy list of the base of the current rank; null
// without a base or when the list has no such service.
core::TRef<model::contracts::IServiceControleDemiPension> GetServiceControleDemiPension();

bool ModifierNombreRepasAPreparerControle(Cardinal ANumero, Cardinal ANombre, TypeGenreRepasEleve AGenreRepas);
bool ModifierNombreRepasServisControle(Cardinal ANumero, Cardinal ANombre, TypeGenreRepasEleve AGenreRepas);

// The check dated ADate into ARecord (a zeroed record and number 0 when
// none); true only when that meal has students registered or meals to
// prepare there.
bool ControleDemiPensionDeLaDate(TypeGenreRepasEleve AGenreRepas, TypeControleDemiPension& ARecord,
                                 Cardinal& ANumero, TDateTime ADate);
// The meal's lock in the check of ADate; false without a check, a base or a
// valid meal.
bool RepasVerrouille(TypeGenreRepasEleve AGenreRepas, TDateTime ADate);
// Called after a student's state set for a meal went from AAncienEtat to
// ANouvelEtat: the planned state gives a meal to prepare back or takes one
// (unless the meal is locked, and never below 0), the effective state one
// served meal (locked or not, never below 0). Nothing without a counted
// check; a refused service call leaves the counts as they were.
void AjusterControleDemiPension(TypeGenreRepasEleve AGenreRepas, TypeSetEtatAbsenceRepas AAncienEtat,
                                TypeSetEtatAbsenceRepas ANouvelEtat, TDateTime ADate);

// A search cursor over the checks in date order, from a date on, which never
// moves the table's cursor.
struct TypeIterControleDemiPension {
  objectdb::TypeXiSearch_ FSearch;

  // Before the first check dated ADate or later; false without a base.
  bool Initialiser(TDateTime ADate = 0);
  // The next check copied into AArticle with its number; false at the end.
  bool LireCourant(TypeControleDemiPension& AArticle, Cardinal& ANumero);
};

}  // namespace business::people
