#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read. Only the fields up to the marking period are laid out, in their
// stored order, and only the period is a declared reference, so that a
// period still holding coefficients cannot be deleted. The coefficient, the
// indexes, the other references and the lookups come with that work.
#include "model/assessment/TableVlq_PeriodeNotation.h"

namespace model::assessment {
class TXiClasse;
class TXiJeuCoefficient;
class TXiSimulation;
}  // namespace model::assessment
namespace model::shared {
class TXiMatiere;
}  // namespace model::shared

namespace model::assessment {

struct TypeCoefficientGeneral {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroSimulation = 0;       // 0 for the real year
  Cardinal NumeroJeuCoefficient = 0;   // 0 for none
  Cardinal NumeroClasse = 0;           // 0 for no particular class
  Cardinal NumeroPeriodeNotation = 0;  // TXiPeriodeNotation, required
};
QUORVEL_DECRIRE_RECORD(TypeCoefficientGeneral, Ident, NumeroMatiere, NumeroSimulation, NumeroJeuCoefficient,
                       NumeroClasse, NumeroPeriodeNotation)

class TXiCoefficientGeneral : public TXiProvisoireDePeriode<TypeCoefficientGeneral, false> {
 public:
  TXiCoefficientGeneral(TXiClasse* /*ATableClasse*/, TXiJeuCoefficient* /*ATableJeuCoefficient*/,
                        model::shared::TXiMatiere* /*ATableMatiere*/, TXiPeriodeNotation* ATablePeriodeNotation,
                        TXiSimulation* /*ATableSimulation*/)
      : TXiProvisoireDePeriode(ATablePeriodeNotation) {}
};

}  // namespace model::assessment
