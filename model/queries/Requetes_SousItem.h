#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiSousItem;
}  // namespace model::shared

namespace model::queries {

class TRequetesSousItem : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesSousItem(model::shared::TXiPalier* /*ATablePalier*/,
                    model::shared::TXiPilierDeCompetence* /*ATablePilierDeCompetence*/,
                    model::shared::TXiSousItem* /*ATableSousItem*/,
                    model::shared::TXiElementPilierDeCompetence* /*ATableElementPilierDeCompetence*/,
                    model::shared::TXiCompetence* /*ATableCompetence*/) {}
};

}  // namespace model::queries
