#pragma once
// The connected teacher's working selection: the classes, groups and
// services his screens offer. Rebuilt after the user's settings are read;
// process-wide, main thread only.
#include <set>

#include "business/people/CadreObjetsVlq.h"

namespace business::people {

struct TSelectionProfesseurConnecte {
  std::set<Cardinal> Classes;
  std::set<Cardinal> Groupes;
  std::set<Cardinal> Services;
};

TSelectionProfesseurConnecte& SelectionProfesseurConnecte();

// The teacher is main or second main teacher of at least one class.
bool ProfesseurEstPrincipalDUneClasse(const TBaseXiVlq& ABase, Cardinal ANumeroProfesseur);

// Emptied, then the classes, groups, parent services and services of the
// teacher's own services; with AAvecClassesPrincipal also every class he is
// main or second main teacher of, with all its services; with
// AAvecToutesClasses every class but the first row, with all its services.
// Works on the current base.
void ConstruireSelectionProfesseurConnecte(Cardinal ANumeroProfesseur, bool AAvecClassesPrincipal,
                                           bool AAvecToutesClasses);

}  // namespace business::people
