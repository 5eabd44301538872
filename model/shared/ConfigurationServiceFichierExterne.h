#pragma once
// What the configuration of a base's external files may tell the
// external-files service beside the roots (the table's configuration object
// implements it too): the kinds it knows with their options, and where the
// rollback copies go. A configuration without it has no kind swept and no
// copies.
#include <vector>

#include "core/Types.h"

namespace model::shared {

class IConfigurationServiceFichierExterne {
 public:
  enum : unsigned { kASynchroniser = 1, kSuppressionFichiersObsoletes = 2, kAPublier = 4 };
  struct TGenre {
    core::Cardinal Genre = 0;
    unsigned Options = 0;
  };
  virtual ~IConfigurationServiceFichierExterne() = default;
  virtual std::vector<TGenre> GenresFichierExterne() const = 0;
  // The folder holding "_SysTransaction"; empty: no copies.
  virtual core::String GetRacineRepertoireTransaction() const = 0;
};

}  // namespace model::shared
