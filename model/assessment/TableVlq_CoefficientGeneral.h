#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiJeuCoefficient;
class TXiPeriodeNotation;
class TXiSimulation;
}  // namespace model::assessment
namespace model::shared {
class TXiMatiere;
}  // namespace model::shared

namespace model::assessment {

struct TypeCoefficientGeneral {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeCoefficientGeneral, Ident)

class TXiCoefficientGeneral : public objectdb::TXiProvisoire<TypeCoefficientGeneral> {
 public:
  TXiCoefficientGeneral(model::assessment::TXiClasse* /*ATableClasse*/,
                        model::assessment::TXiJeuCoefficient* /*ATableJeuCoefficient*/,
                        model::shared::TXiMatiere* /*ATableMatiere*/,
                        model::assessment::TXiPeriodeNotation* /*ATablePeriodeNotation*/,
                        model::assessment::TXiSimulation* /*ATableSimulation*/) {}
};

}  // namespace model::assessment
