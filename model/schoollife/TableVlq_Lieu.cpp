// The places table is all in its header.
#include "model/schoollife/TableVlq_Lieu.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeLieu);
