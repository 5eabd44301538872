#include "core/Permis.h"
