// The contacts are all in their header.
#include "model/schoollife/TableVlq_Communication.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeCommunication);
