#include "web/pages/LecturePublication.h"

#include "web/pages/ContexteAppel.h"
#include "web/pages/VlqHttpDonneesDivers.h"

namespace web::pages {

// A request handler outside the producers has no call context: the served base.
core::Cardinal IdentOngletPublication(model::shared::TypeGenreOngletInternet AOnglet) {
  return TVlqHttpDivers::GetOngletPublication(BaseServie(), static_cast<core::Cardinal>(AOnglet));
}

bool ValeurBooleennePublication(core::Cardinal AIdentPere, const core::String& ANom, core::Cardinal AIndice) {
  return TVlqHttpDivers::GetBooleenPublication(BaseServie(), AIdentPere, ANom, AIndice);
}

}  // namespace web::pages
