#pragma once
// The upkeep of the catalogue of list columns (business/assessment's
// VlqInfosColonnes) after a base load, with the conditions of its rights
// read from the connected user: A, whether he administers the single
// server profile; E, A and the base's ENT management active; T, no current
// teacher; R, T and right 79 of his group's rights.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

// The four conditions above, installed for the catalogue's rights.
void InstallerConditionsColonnes();
// The conditions installed, then titles, rights, display and print
// layouts, with the base of rank ARangBase current meanwhile (the rank
// before is back on every exit).
void MettreAJourColonnesApresChargement(Cardinal ARangBase);

}  // namespace business::people
