#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiDocJointEtablissement;
class TXiInternetInfosDiverses;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeInternetRelationActualiteDocJointEtablissement {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationActualiteDocJointEtablissement, Ident)

class TXiInternetRelationActualiteDocJointEtablissement : public objectdb::TXiProvisoire<TypeInternetRelationActualiteDocJointEtablissement> {
 public:
  TXiInternetRelationActualiteDocJointEtablissement(model::schoollife::TXiDocJointEtablissement* /*ATableDocJointEtablissement*/,
                                                    model::schoollife::TXiInternetInfosDiverses* /*ATableInternetInfosDiverses*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationActualiteDocJointEtablissement);
