#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read. Its three fields are laid out in their stored order, and only
// the period is a declared reference, so that a period still holding
// students' sets cannot be deleted. The indexes, the other references and
// the lookups come with that work.
#include "model/assessment/TableVlq_PeriodeNotation.h"

namespace model::assessment {
class TXiEleve;
class TXiJeuCoefficient;
}  // namespace model::assessment

namespace model::assessment {

struct TypeRelationEleveJeuCoefficient {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroJeuCoefficient = 0;
  Cardinal NumeroPeriodeNotation = 0;  // TXiPeriodeNotation, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationEleveJeuCoefficient, Ident, NumeroEleve, NumeroJeuCoefficient,
                       NumeroPeriodeNotation)

class TXiRelationEleveJeuCoefficient : public TXiProvisoireDePeriode<TypeRelationEleveJeuCoefficient, false> {
 public:
  TXiRelationEleveJeuCoefficient(TXiEleve* /*ATableEleve*/, TXiJeuCoefficient* /*ATableJeuCoefficient*/,
                                 TXiPeriodeNotation* ATablePeriodeNotation)
      : TXiProvisoireDePeriode(ATablePeriodeNotation) {}
};

}  // namespace model::assessment
