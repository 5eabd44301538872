#pragma once
// What a teacher edition of the base shows: the teacher's services and what
// they hang on, marked visible in memory only. The marks are never sent to
// the database server; they last until the next extraction or reload.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {


// Sets Visible on the current service when it is not set (in memory).
bool RendreVisibleServiceCourant();
// The current service's class prepared and shown, its group shown, the
// service shown; then the same for the service it depends on: a
// sub-service's father, the service a subject service is attached to, a
// part service's group service. The service table is left where it was.
void RendreVisibleServiceEtDependances();
// Hides every service and every named class and group, then shows the
// teacher's services with their dependencies; with AAvecClassesDuProfPrincipal
// also every service of the classes he is main teacher of, with
// AAvecClassesExtraites every service of the visible classes.
void ExtraireServicesDuProfesseur(Cardinal ANumeroProfesseur, bool AAvecClassesDuProfPrincipal,
                                  bool AAvecClassesExtraites);

}  // namespace business::people
