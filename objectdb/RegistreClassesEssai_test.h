#pragma once
// The class registry as start-up leaves it, for the length of a test: a
// reset of the process context empties the registry, and the command aliases
// are declared only at start-up. A test that relies on them, or that resets
// the context, holds one, so that no test depends on the order they run in.
#include "objectdb/CommandesModification.h"

namespace objectdb::essai {

class TRegistreClassesDemarrage {
 public:
  TRegistreClassesDemarrage() { TCommandeModification::DeclarerClassesCommandes(); }
  ~TRegistreClassesDemarrage() { TCommandeModification::DeclarerClassesCommandes(); }
  TRegistreClassesDemarrage(const TRegistreClassesDemarrage&) = delete;
  TRegistreClassesDemarrage& operator=(const TRegistreClassesDemarrage&) = delete;
};

}  // namespace objectdb::essai
