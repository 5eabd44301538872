#pragma once
// The teaching-service rules the service data service hands over to the
// business object, run on the base the service works on: what follows a
// service's creation, the moves of assignments between services, the
// report-card order of a class copied to others, a service's general
// coefficient for a period (the coefficient rows' business object), and the
// part service of a group service for the class of a student joining the
// group.

namespace services::product {

void InstallerEtapesServicesVlq();

}  // namespace services::product
