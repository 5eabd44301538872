#pragma once
// The teachers' and levels' meta-subject rows kept up by the services: a
// deleted teaching service takes the rows it was the last to need, a class
// changing level carries its meta-subjects' level rows and rebuilds its
// teachers' rows, a subject changing meta-subject has its teachers' rows
// recomputed, and a deleted meta-subject or level takes the teachers' rows
// that name it.

namespace services::product {

void InstallerEtapesMetaMatieresVlq();

}  // namespace services::product
