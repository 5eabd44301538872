#include "objectdb/NetBase.h"
