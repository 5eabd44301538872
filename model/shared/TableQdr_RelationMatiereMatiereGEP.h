#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiMatiere;
class TXiMatiereGEP;
}  // namespace model::shared

namespace model::shared {

struct TypeRelationMatiereMatiereGEP {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationMatiereMatiereGEP, Ident)

class TXiRelationMatiereMatiereGEP : public objectdb::TXiProvisoire<TypeRelationMatiereMatiereGEP> {
 public:
  TXiRelationMatiereMatiereGEP(model::shared::TXiMatiere* /*ATableMatiere*/,
                               model::shared::TXiMatiereGEP* /*ATableMatiereGEP*/) {}
};

}  // namespace model::shared
