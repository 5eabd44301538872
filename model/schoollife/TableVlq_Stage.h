#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiEntreprise;
class TXiOffreDeStage;
class TXiSessionDeStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiSujetDeStage;
}  // namespace model::shared

namespace model::schoollife {

struct TypeStage {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeStage, Ident)

class TXiStage : public objectdb::TXiProvisoire<TypeStage> {
 public:
  TXiStage(model::assessment::TXiEleve* /*ATableEleve*/,
           model::schoollife::TXiEntreprise* /*ATableEntreprise*/,
           model::schoollife::TXiOffreDeStage* /*ATableOffreDeStage*/,
           model::schoollife::TXiSessionDeStage* /*ATableSessionDeStage*/,
           model::shared::TXiSujetDeStage* /*ATableSujetDeStage*/) {}
};

}  // namespace model::schoollife
