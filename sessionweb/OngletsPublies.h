#pragma once
// Whether a space's tab is published, asked on every function call of the
// guardians', students' and companies' spaces. The answer is remembered per
// (space, tab) in a hook the publication table owns: any change the table
// tells its hooks of, an emptying and a rollback included, forgets it all,
// so the remembered answer is always the table's own. Main thread only.
#include "model/schoollife/TableVlq_PublicationSurInternet.h"

namespace sessionweb {

bool OngletPublieMemorise(model::schoollife::TXiPublicationSurInternet& ATable, webserver::TypeGenreEspace AGenreEspace,
                          model::shared::TypeGenreOngletInternet AOnglet);

}  // namespace sessionweb
