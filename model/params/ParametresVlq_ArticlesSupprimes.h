#pragma once
// The rows deleted from a base exchanged with the single-teacher edition,
// kept per table. Declared ahead of its own work: its owner creates and
// empties it; the copies themselves come with that work.
#include "objectdb/ConventionTable.h"

namespace model::params {

class TArticlesSupprimes : public objectdb::TMarqueProvisoire {
 public:
  void Vider() {}
};

}  // namespace model::params
