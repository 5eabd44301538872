#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiResponsable;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuCivilite;

class TRequetesVisuResponsable : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuResponsable(model::shared::TXiResponsable* /*ATableResponsable*/,
                           model::queries::TRequetesVisuCivilite* /*ARequetesVisuCivilite*/) {}
};

}  // namespace model::queries
