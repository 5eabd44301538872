#pragma once
// The teaching-service rules the service data service hands over to the
// business object, run on the base the service works on: the report-card
// order of a class copied to others, and a service's general coefficient
// for a period (the coefficient rows' business object).

namespace services::product {

void InstallerEtapesServicesVlq();

}  // namespace services::product
