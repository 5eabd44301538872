#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiGroupe;
}  // namespace model::assessment
namespace model::schoollife {
class TXiInternetInfosDiverses;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeInternetRelationGroupeInfosDiverses {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationGroupeInfosDiverses, Ident)

class TXiInternetRelationGroupeInfosDiverses : public objectdb::TXiProvisoire<TypeInternetRelationGroupeInfosDiverses> {
 public:
  TXiInternetRelationGroupeInfosDiverses(model::assessment::TXiGroupe* /*ATableGroupe*/,
                                         model::schoollife::TXiInternetInfosDiverses* /*ATableInternetInfosDiverses*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationGroupeInfosDiverses);
