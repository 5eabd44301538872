// The places table is all in its header while it is provisional.
#include "model/schoollife/TableVlq_Lieu.h"
