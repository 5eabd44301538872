#pragma once
// The teaching-service rules the service data service hands over to the
// business object, run on the base the service works on: the report-card
// order of a class copied to others.

namespace services::product {

void InstallerEtapesServicesVlq();

}  // namespace services::product
