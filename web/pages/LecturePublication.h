#pragma once
// The two readers of the publication settings that a request handler uses
// outside the page producers: the node of a tab and a Boolean under a node,
// in the served base.
#include "core/Types.h"
#include "model/shared/Type_GenreOngletInternet.h"

namespace web::pages {

// The Ident of the category "Onglet" indexed by the tab's kind under the
// root category "Onglets"; 0 when missing.
core::Cardinal IdentOngletPublication(model::shared::TypeGenreOngletInternet AOnglet);
// The Boolean node of that name and index under the parent, read as the web
// client reads Booleans; false when there is no such node.
bool ValeurBooleennePublication(core::Cardinal AIdentPere, const core::String& ANom, core::Cardinal AIndice);

}  // namespace web::pages
