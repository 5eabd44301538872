#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiCompetence;
}  // namespace model::shared

namespace model::shared {

struct TypeSousItem {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSousItem, Ident)

class TXiSousItem : public objectdb::TXiProvisoire<TypeSousItem> {
 public:
  explicit TXiSousItem(model::shared::TXiCompetence* /*ATableCompetence*/) {}
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSousItem);
