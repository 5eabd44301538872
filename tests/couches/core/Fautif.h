#pragma once
#include <vector>
#include "core/Permis.h"
#include "objectdb/NetBase.h"
