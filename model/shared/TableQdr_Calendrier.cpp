#include "model/shared/TableQdr_Calendrier.h"

namespace model::shared {

Cardinal TXiCalendrier::NumeroCalendrierAffectableParDefautSauf(Cardinal ANumeroCalendrier) {
  const Cardinal n = FIndexParRang->Count();
  for (Cardinal rang = 1; rang <= n; ++rang) {
    const Cardinal numero = FIndexParRang->NumeroDuRang(rang);
    if (numero != ANumeroCalendrier) return numero;
  }
  return 0;
}

Cardinal TXiCalendrier::NumeroCalendrierDeModele(TypeModeleCalendrier AModele) {
  const TCardinalDynArray numeros = NumerosDeModele(AModele);
  return numeros.size() == 1 ? numeros[0] : 0;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeCalendrier);
