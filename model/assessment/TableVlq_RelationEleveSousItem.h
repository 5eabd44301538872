#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
class TXiRelationElevePilierDeCompetence;
}  // namespace model::assessment
namespace model::shared {
class TXiSousItem;
}  // namespace model::shared

namespace model::assessment {

struct TypeRelationEleveSousItem {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEleveSousItem, Ident)

class TXiRelationEleveSousItem : public objectdb::TXiProvisoire<TypeRelationEleveSousItem> {
 public:
  TXiRelationEleveSousItem(model::assessment::TXiEleve* /*ATableEleve*/,
                           model::assessment::TXiRelationElevePilierDeCompetence* /*ATableRelationElevePilierDeCompetence*/,
                           model::shared::TXiSousItem* /*ATableSousItem*/) {}
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEleveSousItem);
