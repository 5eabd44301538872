#pragma once
// The merge counters travel as an out parameter of the import service, so
// their class lives with the contracts; the import layer names it here.
#include "model/contracts/VlqInfosFusionClient.h"

namespace compare::import {

using model::contracts::TListeInfosFusion;
using model::contracts::TVlqInfosFusionClient;
using model::contracts::TypeInfosFusionClient;

}  // namespace compare::import
