// The internship offers are all in their header.
#include "model/schoollife/TableVlq_OffreDeStage.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeOffreDeStage);
