// The table's generic code, compiled once for every unit that uses it.
#include "model/assessment/TableVlq_Appreciation.h"

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeAppreciation);
