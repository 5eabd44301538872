#pragma once
#include <vector>
#include <objectdb/NetBase.h>
