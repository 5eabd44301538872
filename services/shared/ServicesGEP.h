#pragma once
// What the national-import staging services share: the shared base they
// write and the contract records read as the tables' rows (the contracts
// declare those records opaque; their layout is the row's).
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

namespace ms = model::shared;
using objectdb::TypeOptionOperationTableau;

// The reference check before a write: a missing row raises EExceptionArticleInexistant.
inline void VerifierReference(const objectdb::TXi& ATable, Cardinal ANumero, bool AZeroAutorise) {
  ATable.VerifierReference(ANumero, AZeroAutorise);
}

}  // namespace services::shared
