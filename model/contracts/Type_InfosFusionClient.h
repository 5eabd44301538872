#pragma once
// The merge counters of one table, as the import hands them to its caller.
#include "core/Types.h"

namespace model::contracts {

struct TypeInfosFusionClient {
  core::Integer NombreDansBaseBrisquet = 0;   // rows of the table in the teacher base
  core::Integer NombreArticlesCrees = 0;      // rows the merge created in the school base
  core::Integer NombreArticlesModifies = 0;   // rows the merge modified
  core::Integer NombreArticlesSupprimes = 0;  // rows the merge deleted
  friend bool operator==(const TypeInfosFusionClient&, const TypeInfosFusionClient&) = default;
};

}  // namespace model::contracts
