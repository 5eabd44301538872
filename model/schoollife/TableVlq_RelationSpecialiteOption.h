#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiSpecialite;
}  // namespace model::schoollife
namespace model::shared {
class TXiOption;
}  // namespace model::shared

namespace model::schoollife {

struct TypeRelationSpecialiteOption {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationSpecialiteOption, Ident)

class TXiRelationSpecialiteOption : public objectdb::TXiProvisoire<TypeRelationSpecialiteOption> {
 public:
  TXiRelationSpecialiteOption(model::shared::TXiOption* /*ATableOption*/,
                              model::schoollife::TXiSpecialite* /*ATableSpecialite*/) {}
};

}  // namespace model::schoollife
