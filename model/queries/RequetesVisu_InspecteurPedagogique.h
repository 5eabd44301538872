#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiInspecteurPedagogique;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuCivilite;

class TRequetesVisuInspecteurPedagogique : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuInspecteurPedagogique(model::shared::TXiInspecteurPedagogique* /*ATableInspecteurPedagogique*/,
                                     model::queries::TRequetesVisuCivilite* /*ARequetesVisuCivilite*/) {}
};

}  // namespace model::queries
