#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read. Only the fields up to the marking period are laid out, in their
// stored order, and only the period is a declared reference, so that a
// period still holding appraisals cannot be deleted. The rest of its
// fields, indexes, references and lookups come with that work.
#include "model/assessment/TableVlq_PeriodeNotation.h"

namespace model::assessment {
class TXiClasse;
class TXiEleve;
class TXiService;
}  // namespace model::assessment

namespace model::assessment {

struct TypeAppreciation {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;            // 0 for an appraisal of no one student
  Cardinal NumeroClasse = 0;
  Cardinal NumeroService = 0;          // 0 for the overall appraisal
  Cardinal NumeroPeriodeNotation = 0;  // TXiPeriodeNotation, 0 for none
};
QUORVEL_DECRIRE_RECORD(TypeAppreciation, Ident, NumeroEleve, NumeroClasse, NumeroService, NumeroPeriodeNotation)

class TXiAppreciation : public TXiProvisoireDePeriode<TypeAppreciation, true> {
 public:
  TXiAppreciation(TXiClasse* /*ATableClasse*/, TXiEleve* /*ATableEleve*/, TXiPeriodeNotation* ATablePeriodeNotation,
                  TXiService* /*ATableService*/)
      : TXiProvisoireDePeriode(ATablePeriodeNotation) {}
};

}  // namespace model::assessment
