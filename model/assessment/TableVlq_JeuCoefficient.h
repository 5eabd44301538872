#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiPeriodeNotation;
}  // namespace model::assessment

namespace model::assessment {

struct TypeJeuCoefficient {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeJeuCoefficient, Ident)

class TXiJeuCoefficient : public objectdb::TXiProvisoire<TypeJeuCoefficient> {
 public:
  TXiJeuCoefficient(model::assessment::TXiClasse* /*ATableClasse*/,
                    model::assessment::TXiPeriodeNotation* /*ATablePeriodeNotation*/) {}
};

}  // namespace model::assessment
