// The internship-tutor links are all in their header.
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeRelationStageMaitreDeStage);
