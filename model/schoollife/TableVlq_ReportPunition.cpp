// The postponements are all in their header.
#include "model/schoollife/TableVlq_ReportPunition.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeReportPunition);
