// File 3 of 3 of the product tables' stored formats, instantiated here
// beside the other parts so that they compile in parallel.
#define QUORVEL_TRANCHE_VLQ 3
#include "formats/product/NetRegistreVlq_Tranche.h"
