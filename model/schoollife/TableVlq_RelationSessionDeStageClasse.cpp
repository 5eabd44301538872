// The session-class links are all in their header.
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeRelationSessionDeStageClasse);
