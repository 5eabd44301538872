#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiFichierExterne;
}  // namespace model::shared

namespace model::schoollife {

struct TypeDocJointEtablissement {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeDocJointEtablissement, Ident)

class TXiDocJointEtablissement : public objectdb::TXiProvisoire<TypeDocJointEtablissement> {
 public:
  explicit TXiDocJointEtablissement(model::shared::TXiFichierExterne* /*ATableFichierExterne*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeDocJointEtablissement);
