#pragma once
// The school-life rows that the school year's service brings back inside the
// year when its dates move: read from the product's tables, changed through
// their own services. Installed with the product's local services, so every
// process that runs the year service on a product base has them.
namespace services::product {

void InstallerLignesVieScolaireAnneeVlq();

}  // namespace services::product
