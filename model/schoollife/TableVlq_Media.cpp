// The media are all in their header.
#include "model/schoollife/TableVlq_Media.h"

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeMedia);
