#pragma once
// After the default service settings change, every subject service that was
// not personalised takes them over and is written back through
// IServiceService.Modifier of AListe; a failed write is left and the next
// service taken. Which display members a service takes depends on whether it
// has sub-services and on how many teachers those have.
#include "core/Types.h"

namespace objectdb {
class TListeProxiesServicesInvocables;
}
namespace model::params {
struct TypeParametresServiceParDefaut;
}
namespace model::assessment {
class TXiService;
struct TypeService;
}  // namespace model::assessment

namespace business::assessment {

// The members of AService the defaults decide, given what its sub-services are.
void AppliquerParametresServiceParDefaut(model::assessment::TypeService& AService,
                                         const model::params::TypeParametresServiceParDefaut& AParametres,
                                         bool AAvecSousServices, bool APlusieursProfesseurs);

void AppliquerParametresServiceParDefaut(model::assessment::TXiService& ATable,
                                         const model::params::TypeParametresServiceParDefaut& AParametres,
                                         const objectdb::TListeProxiesServicesInvocables& AListe);

}  // namespace business::assessment
