#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
class TXiRelationEvaluationSousItem;
}  // namespace model::assessment

namespace model::assessment {

struct TypeRelationEvaluationEleve {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEvaluationEleve, Ident)

class TXiRelationEvaluationEleve : public objectdb::TXiProvisoire<TypeRelationEvaluationEleve> {
 public:
  TXiRelationEvaluationEleve(model::assessment::TXiEleve* /*ATableEleve*/,
                             model::assessment::TXiRelationEvaluationSousItem* /*ATableRelationEvaluationSousItem*/) {}
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEvaluationEleve);
