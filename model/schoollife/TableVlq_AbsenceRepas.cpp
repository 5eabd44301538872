// The meal absences are all in their header.
#include "model/schoollife/TableVlq_AbsenceRepas.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeAbsenceRepas);
