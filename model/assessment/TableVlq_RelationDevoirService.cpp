// The table's generic code, compiled once for every unit that uses it.
#include "model/assessment/TableVlq_RelationDevoirService.h"

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationDevoirService);
