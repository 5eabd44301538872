#include "model/queries/Requetes_CalculMoyenne.h"

namespace model::queries {

Word TRequetesCalculMoyenne::GetBaremeNotation() const {
  return FParametresNotation ? static_cast<Word>(FParametresNotation->BaremeServiceNotation() & 0xFFFF) : 0;
}

}  // namespace model::queries
