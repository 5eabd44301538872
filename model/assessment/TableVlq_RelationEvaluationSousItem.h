#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEvaluation;
}  // namespace model::assessment
namespace model::shared {
class TXiCompetence;
class TXiSousItem;
}  // namespace model::shared

namespace model::assessment {

struct TypeRelationEvaluationSousItem {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEvaluationSousItem, Ident)

class TXiRelationEvaluationSousItem : public objectdb::TXiProvisoire<TypeRelationEvaluationSousItem> {
 public:
  TXiRelationEvaluationSousItem(model::shared::TXiCompetence* /*ATableCompetence*/,
                                model::assessment::TXiEvaluation* /*ATableEvaluation*/,
                                model::shared::TXiSousItem* /*ATableSousItem*/) {}
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEvaluationSousItem);
