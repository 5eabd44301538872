// The national-format absences are all in their header.
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
