#pragma once
// The guardians' list of the same name as pages show it.
#include "model/queries/RequetesVisu_ListeResponsable.h"
#include "model/shared/TableQdr_Profession.h"

namespace model::queries {

class TRequetesVisuProfession : public TRequetesVisuListeResponsable<model::shared::TXiProfession> {
 public:
  using TRequetesVisuListeResponsable::TRequetesVisuListeResponsable;
};

}  // namespace model::queries
