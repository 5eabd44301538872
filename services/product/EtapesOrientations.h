#pragma once
// The level and option deletions of the shared layer take the guidance rows
// that name them: a level's orientation links, an option's specialty links,
// through the guidance services.

namespace services::product {

void InstallerEtapesOrientationsVlq();

}  // namespace services::product
