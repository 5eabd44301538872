// The punishment sessions are all in their header.
#include "model/schoollife/TableVlq_ProgrammationPunition.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeProgrammationPunition);
