#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
}  // namespace model::assessment
namespace model::schoollife {
class TXiInternetInfosDiverses;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeInternetRelationClasseInfosDiverses {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationClasseInfosDiverses, Ident)

class TXiInternetRelationClasseInfosDiverses : public objectdb::TXiProvisoire<TypeInternetRelationClasseInfosDiverses> {
 public:
  TXiInternetRelationClasseInfosDiverses(model::assessment::TXiClasse* /*ATableClasse*/,
                                         model::schoollife::TXiInternetInfosDiverses* /*ATableInternetInfosDiverses*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationClasseInfosDiverses);
