// The internship-teacher links are all in their header.
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeRelationStageProfesseur);
