// The internship sessions are all in their header.
#include "model/schoollife/TableVlq_SessionDeStage.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeSessionDeStage);
