#pragma once
// The week set the service contracts carry is the week domain itself: the
// same 8 bytes on the wire as in the tables (see core/Domaine.h), so calls
// across the link use the domain's own serializer.
#include "core/Domaine.h"

namespace model::contracts {

using TypeDomaineHebdomadaire = core::TypeDomaine;

}  // namespace model::contracts
