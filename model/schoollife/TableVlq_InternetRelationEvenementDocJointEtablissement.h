#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiDocJointEtablissement;
}  // namespace model::schoollife
namespace model::shared {
class TXiInternetEvenement;
}  // namespace model::shared

namespace model::schoollife {

struct TypeInternetRelationEvenementDocJointEtablissement {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationEvenementDocJointEtablissement, Ident)

class TXiInternetRelationEvenementDocJointEtablissement : public objectdb::TXiProvisoire<TypeInternetRelationEvenementDocJointEtablissement> {
 public:
  TXiInternetRelationEvenementDocJointEtablissement(model::schoollife::TXiDocJointEtablissement* /*ATableDocJointEtablissement*/,
                                                    model::shared::TXiInternetEvenement* /*ATableInternetEvenement*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationEvenementDocJointEtablissement);
