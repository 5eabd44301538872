#include "services/shared/ServicesBaseTransactionnel.h"

namespace services::shared {

void TServicesBaseTransactionnel::CommitOuRollbackSelonResultat(const TRef<objectdb::ITransactionBase>& ATransaction,
                                                                const TRef<core::IResultat>& AResultat) {
  if (!ATransaction) return;
  if (AResultat && AResultat->GetEstUneErreur()) ATransaction->Rollback();
  else ATransaction->Commit();
}

}  // namespace services::shared
