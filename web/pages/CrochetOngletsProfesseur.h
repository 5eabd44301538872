#pragma once
// The teacher profiles' service sits below the publication settings of the
// teacher space: at start-up the program registers, under the service's
// hook, the routine that marks a new profile's forbidden tabs unpublished.
#include <vector>

#include "core/InterfacesApplication.h"

namespace web::pages {

// Registers the hook; answers its GUID, which the shell removes at the end.
std::vector<core::TGUID> EnregistrerInitialisationOngletsProfesseur(core::IPersistanceParametresApplicatif&);

}  // namespace web::pages
