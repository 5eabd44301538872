#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiProgrammationPunition;
class TXiPunition;
class TXiReportPunition;
}  // namespace model::schoollife

namespace model::queries {

class TRequetesPunition : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesPunition(model::schoollife::TXiPunition* /*ATablePunition*/,
                    model::schoollife::TXiProgrammationPunition* /*ATableProgrammationPunition*/,
                    model::schoollife::TXiReportPunition* /*ATableReportPunition*/) {}
};

}  // namespace model::queries
