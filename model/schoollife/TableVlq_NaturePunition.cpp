// The punishment kinds are all in their header.
#include "model/schoollife/TableVlq_NaturePunition.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeNaturePunition);
