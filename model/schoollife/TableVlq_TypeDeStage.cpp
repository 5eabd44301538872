// The internship kinds are all in their header.
#include "model/schoollife/TableVlq_TypeDeStage.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeTypeDeStage);
