#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiEntreprise;
class TXiTypeDeStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiSujetDeStage;
}  // namespace model::shared

namespace model::schoollife {

struct TypeOffreDeStage {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeOffreDeStage, Ident)

class TXiOffreDeStage : public objectdb::TXiProvisoire<TypeOffreDeStage> {
 public:
  TXiOffreDeStage(model::schoollife::TXiEntreprise* /*ATableEntreprise*/,
                  model::shared::TXiSujetDeStage* /*ATableSujetDeStage*/,
                  model::schoollife::TXiTypeDeStage* /*ATableTypeDeStage*/) {}
};

}  // namespace model::schoollife
