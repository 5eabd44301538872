// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_ResponsableGEP.h"

QUORVEL_TABLE_CS_INSTANCIEE(model::shared::TypeResponsableGEP);
