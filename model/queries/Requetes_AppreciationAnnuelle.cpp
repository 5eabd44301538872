#include "model/queries/Requetes_AppreciationAnnuelle.h"

namespace model::queries {

using model::assessment::TypeAppreciationAnnuelle;

core::Cardinal TRequetesAppreciationAnnuelle::TailleMax(bool AAvecService) const {
  return detail::TailleMaxTexte(*FXiAppreciationAnnuelle, &TypeAppreciationAnnuelle::Libelle,
                                [AAvecService](const TypeAppreciationAnnuelle& A) {
                                  return (A.NumeroService != 0) == AAvecService;
                                });
}

}  // namespace model::queries
