// The diary's categories are all in their header.
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeCategorieCahierDeTexte);
