#include "services/shared/ServicesBase.h"

#include "objectdb/OrdresReseau.h"

namespace services::shared {

void TServicesBase::VerifierModifiable(objectdb::TXiClientServeur_& ATable, Cardinal ANumero) {
  ATable.VerifierReference(ANumero, false);
  if (!ATable.EstModifiable(ANumero)) DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::VerifierSupprimable(objectdb::TXiClientServeur_& ATable, Cardinal ANumero) {
  ATable.VerifierReference(ANumero, false);
  if (!ATable.EstSupprimable(ANumero)) DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::DeclencherExceptionArticleParDefaut(objectdb::TXiClientServeur_& ATable) {
  auto r = core::CreerRef<objectdb::TResultatBaseArticleParDefaut>();
  r->FTableXi = &ATable;
  r->DeclencherException();
  throw core::EResultat(TRef<core::IResultat>(r.Get()));  // not reached: the result raises itself
}

}  // namespace services::shared
