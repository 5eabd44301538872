// The places table is all in its header.
#include "model/schoollife/TableVlq_Lieu.h"
