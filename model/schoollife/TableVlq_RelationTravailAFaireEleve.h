#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiTravailAFaire;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeRelationTravailAFaireEleve {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationTravailAFaireEleve, Ident)

class TXiRelationTravailAFaireEleve : public objectdb::TXiProvisoire<TypeRelationTravailAFaireEleve> {
 public:
  TXiRelationTravailAFaireEleve(model::assessment::TXiEleve* /*ATableEleve*/,
                                model::schoollife::TXiTravailAFaire* /*ATableTravailAFaire*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationTravailAFaireEleve);
