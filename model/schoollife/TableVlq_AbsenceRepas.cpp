// The meal absences are all in their header.
#include "model/schoollife/TableVlq_AbsenceRepas.h"
