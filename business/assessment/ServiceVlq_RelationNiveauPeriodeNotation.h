#pragma once
// Whether a notation period applies to a class or a group: a user period
// applies only to the classes of the levels linked to it; a standard period
// applies everywhere.
#include "core/Types.h"

namespace business::assessment {

using core::Cardinal;

// Leaves the level-period table on the row found.
bool ExisteRelationNiveauPeriodeNotation(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau);
bool PeriodeExclueDeLaClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
// 0 applies, 1 excluded, 32767 partly (some classes of the group's students
// over the calculation period linked, or none at all).
core::Word PeriodeExclueDuGroupe(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroGroupe);
// The group at that rank of the groups by name.
core::Word PeriodeExclueDuGroupeDeRang(Cardinal ANumeroPeriodeNotation, Cardinal ARang);

}  // namespace business::assessment
