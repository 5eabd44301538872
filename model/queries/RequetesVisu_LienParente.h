#pragma once
// The guardians' list of the same name as pages show it.
#include "model/queries/RequetesVisu_ListeResponsable.h"
#include "model/shared/TableQdr_LienParente.h"

namespace model::queries {

class TRequetesVisuLienParente : public TRequetesVisuListeResponsable<model::shared::TXiLienParente> {
 public:
  using TRequetesVisuListeResponsable::TRequetesVisuListeResponsable;
};

}  // namespace model::queries
