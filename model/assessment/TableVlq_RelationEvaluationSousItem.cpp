// The table's generic code, compiled once for every unit that uses it.
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationEvaluationSousItem);
