#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
class TXiJeuCoefficient;
class TXiPeriodeNotation;
}  // namespace model::assessment

namespace model::assessment {

struct TypeRelationEleveJeuCoefficient {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEleveJeuCoefficient, Ident)

class TXiRelationEleveJeuCoefficient : public objectdb::TXiProvisoire<TypeRelationEleveJeuCoefficient> {
 public:
  TXiRelationEleveJeuCoefficient(model::assessment::TXiEleve* /*ATableEleve*/,
                                 model::assessment::TXiJeuCoefficient* /*ATableJeuCoefficient*/,
                                 model::assessment::TXiPeriodeNotation* /*ATablePeriodeNotation*/) {}
};

}  // namespace model::assessment
