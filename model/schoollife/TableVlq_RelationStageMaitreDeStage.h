#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiMaitreDeStage;
class TXiStage;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeRelationStageMaitreDeStage {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationStageMaitreDeStage, Ident)

class TXiRelationStageMaitreDeStage : public objectdb::TXiProvisoire<TypeRelationStageMaitreDeStage> {
 public:
  TXiRelationStageMaitreDeStage(model::schoollife::TXiMaitreDeStage* /*ATableMaitreDeStage*/,
                                model::schoollife::TXiStage* /*ATableStage*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationStageMaitreDeStage);
