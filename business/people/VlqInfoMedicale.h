#pragma once
// Medical information items and students' medical files over the current
// base: the catalogue's allergies and food restrictions, what a file lists,
// and whether a regime takes its meals at the canteen. Read only; the
// cursors are not moved.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

// The items of that kind, in the catalogue's order by kind and label.
TCardinalDynArray InfosMedicalesAllergies();
TCardinalDynArray InfosMedicalesRestrictions();
// The file lists the item; false when either is 0.
bool DossierMedicalAInfo(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale);
// The regime takes a meal at school, midday or evening; false for 0 or a
// missing regime.
bool RegimeAvecCantine(Cardinal ANumeroRegime);

}  // namespace business::people
