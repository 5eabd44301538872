// The punishments are all in their header.
#include "model/schoollife/TableVlq_Punition.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypePunition);
