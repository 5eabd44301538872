#pragma once
// The department and country deletions of the shared layer leave the places
// that name them without department or country, through the places service.

namespace services::product {

void InstallerEtapesLieuxVlq();

}  // namespace services::product
