// The national-format absences are all in their header.
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeAbsenceFormatGEP);
