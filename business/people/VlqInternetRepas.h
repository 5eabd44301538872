#pragma once
// The published meals of the current base.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_InternetRepas.h"

namespace business::people {

// The meal's name; "" for 0 (and for a free number). The meal table's
// cursor is left where it was.
String StrNomInternetRepasNumero(Cardinal ANumero);

}  // namespace business::people
