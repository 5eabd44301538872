#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiRelationSpecialiteOption;
}  // namespace model::schoollife
namespace model::shared {
class TXiEtablissement;
}  // namespace model::shared

namespace model::schoollife {

struct TypeRelationOptionEtablissement {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationOptionEtablissement, Ident)

class TXiRelationOptionEtablissement : public objectdb::TXiProvisoire<TypeRelationOptionEtablissement> {
 public:
  TXiRelationOptionEtablissement(model::shared::TXiEtablissement* /*ATableEtablissement*/,
                                 model::schoollife::TXiRelationSpecialiteOption* /*ATableRelationSpecialiteOption*/) {}
};

}  // namespace model::schoollife
