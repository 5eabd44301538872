#pragma once
// A service that opens transactions on its base. A transaction nests in the
// base's current one; a simulation (or any transaction opened inside one)
// locks the base's local services in, so the accessors reach them instead of
// the remote ones until it ends.
#include "objectdb/InterfacesNetBase.h"
#include "services/shared/ServicesBase.h"

namespace services::shared {

class TServicesBaseTransactionnel : public TServicesBase {
 public:
  using TServicesBase::TServicesBase;

  // Nil when the base is bound to no transactional base.
  TRef<objectdb::ITransactionBase> CreerTransaction(bool APourSimulation) const {
    return FBaseXi->CreerTransaction(APourSimulation);
  }
  TRef<objectdb::ITransactionBase> CreerTransactionSimulation() const { return CreerTransaction(true); }
  // Nothing without a transaction; rolls back on an error result, commits
  // otherwise (no result, a success, a cancellation that is no error).
  static void CommitOuRollbackSelonResultat(const TRef<objectdb::ITransactionBase>& ATransaction,
                                            const TRef<core::IResultat>& AResultat);

  // The special-authorisation bits of a method: 4, allowed while the base is
  // open in temporary consultation; 8, allowed in exclusive mode.
  static bool AutoriseeEnConsultTemporaire(Integer AAutorisationsSpeciales) { return (AAutorisationsSpeciales & 4) != 0; }
  static bool AutoriseeEnModeExclusif(Integer AAutorisationsSpeciales) { return (AAutorisationsSpeciales & 8) != 0; }
};

}  // namespace services::shared
