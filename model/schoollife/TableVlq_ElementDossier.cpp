// The table's generic code, compiled once for every unit that uses it.
#include "model/schoollife/TableVlq_ElementDossier.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeElementDossier);
