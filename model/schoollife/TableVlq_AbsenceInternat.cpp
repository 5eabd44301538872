// The boarding absences are all in their header.
#include "model/schoollife/TableVlq_AbsenceInternat.h"
