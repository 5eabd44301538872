#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read. Only the fields up to the marking period are laid out, in their
// stored order, and only the period is a declared reference, so that a
// period still holding sets cannot be deleted. The label, the index, the
// other references and the lookups come with that work.
#include "model/assessment/TableVlq_PeriodeNotation.h"

namespace model::assessment {
class TXiClasse;
}  // namespace model::assessment

namespace model::assessment {

struct TypeJeuCoefficient {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroPeriodeNotation = 0;  // TXiPeriodeNotation, required
};
QUORVEL_DECRIRE_RECORD(TypeJeuCoefficient, Ident, NumeroClasse, NumeroPeriodeNotation)

class TXiJeuCoefficient : public TXiProvisoireDePeriode<TypeJeuCoefficient, false> {
 public:
  TXiJeuCoefficient(TXiClasse* /*ATableClasse*/, TXiPeriodeNotation* ATablePeriodeNotation)
      : TXiProvisoireDePeriode(ATablePeriodeNotation) {}
};

}  // namespace model::assessment
