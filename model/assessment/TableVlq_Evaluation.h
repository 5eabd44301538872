#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiService;
}  // namespace model::assessment

namespace model::assessment {

struct TypeEvaluation {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeEvaluation, Ident)

class TXiEvaluation : public objectdb::TXiProvisoire<TypeEvaluation> {
 public:
  explicit TXiEvaluation(model::assessment::TXiService* /*ATableService*/) {}
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeEvaluation);
