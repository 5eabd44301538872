// The boarding absences are all in their header.
#include "model/schoollife/TableVlq_AbsenceInternat.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeAbsenceInternat);
