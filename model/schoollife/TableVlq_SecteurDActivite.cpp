// The business sectors are all in their header.
#include "model/schoollife/TableVlq_SecteurDActivite.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeSecteurDActivite);
