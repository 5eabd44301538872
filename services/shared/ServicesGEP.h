#pragma once
// What the national-import staging services share: the shared base they
// write and the contract records read as the tables' rows (the contracts
// declare those records opaque; their layout is the row's).
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiQdr.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using objectdb::TypeOptionOperationTableau;

inline model::queries::TBaseXiQdr& BaseQdr(objectdb::TBaseXi* ABase) {
  return static_cast<model::queries::TBaseXiQdr&>(*ABase);
}
template <class M, class C>
const M& LigneContrat(const C& AContrat) {
  return reinterpret_cast<const M&>(AContrat);
}
// The reference check before a write: a missing row raises EExceptionArticleInexistant.
inline void VerifierReference(const objectdb::TXi& ATable, Cardinal ANumero, bool AZeroAutorise) {
  ATable.VerifierReference(ANumero, AZeroAutorise);
}

}  // namespace services::shared
