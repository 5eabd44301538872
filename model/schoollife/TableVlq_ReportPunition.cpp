// The postponements are all in their header.
#include "model/schoollife/TableVlq_ReportPunition.h"
