#include "web/pages/LecturePublication.h"

#include "web/pages/VlqHttpDonneesDivers.h"

namespace web::pages {

core::Cardinal IdentOngletPublication(model::shared::TypeGenreOngletInternet AOnglet) {
  return TVlqHttpDivers::GetOngletPublication(static_cast<core::Cardinal>(AOnglet));
}

bool ValeurBooleennePublication(core::Cardinal AIdentPere, const core::String& ANom, core::Cardinal AIndice) {
  return TVlqHttpDivers::GetBooleenPublication(AIdentPere, ANom, AIndice);
}

}  // namespace web::pages
