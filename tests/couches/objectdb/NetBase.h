#pragma once
#include "core/Permis.h"
