// The diary's categories are all in their header.
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
