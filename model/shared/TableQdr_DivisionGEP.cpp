// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_DivisionGEP.h"

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeDivisionGEP);
