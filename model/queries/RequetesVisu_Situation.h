#pragma once
// The guardians' list of the same name as pages show it.
#include "model/queries/RequetesVisu_ListeResponsable.h"
#include "model/shared/TableQdr_Situation.h"

namespace model::queries {

class TRequetesVisuSituation : public TRequetesVisuListeResponsable<model::shared::TXiSituation> {
 public:
  using TRequetesVisuListeResponsable::TRequetesVisuListeResponsable;
};

}  // namespace model::queries
