#include "model/assessment/TableVlq_JourFerie.h"

namespace model::assessment {

Cardinal TXiJourFerie::GetNumeroJourFerieAyantLaDate(TDateTime ADate) const {
  const Cardinal nombre = FIndexParDateDebut->Count();
  for (Cardinal rang = 1; rang <= nombre; ++rang) {
    const Cardinal n = FIndexParDateDebut->NumeroDuRang(rang);
    const TypeJourFerie* f = Lire(n);
    // In ascending start: no later row can start before the date.
    if (f->DateDebut > ADate) break;
    if (ADate <= f->DateFin) return n;
  }
  return 0;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeJourFerie);
