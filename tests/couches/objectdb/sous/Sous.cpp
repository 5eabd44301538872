#include "objectdb/NetBase.h"
#include "core/Permis.h"
