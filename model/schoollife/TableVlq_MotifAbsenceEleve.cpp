// The table's generic code, compiled once for every unit that uses it.
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeMotifAbsenceEleve);
