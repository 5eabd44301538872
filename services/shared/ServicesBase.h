#pragma once
// A service over an in-memory base: the base whose tables it changes, and
// the checks every operation starts with.
#include "objectdb/BaseXi.h"
#include "services/shared/ServiceInvocable.h"

namespace services::shared {

class TServicesBase : public TServiceInvocable {
 public:
  TServicesBase(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi)
      : TServiceInvocable(AListeProxies), FBaseXi(ABaseXi) {}
  objectdb::TBaseXi* BaseXi() const { return FBaseXi; }

  // EExceptionArticleInexistant when ATable has no row ANumero (0 included);
  // the default-row result when the table refuses to change, or delete, it.
  static void VerifierModifiable(objectdb::TXiClientServeur_& ATable, Cardinal ANumero);
  static void VerifierSupprimable(objectdb::TXiClientServeur_& ATable, Cardinal ANumero);
  // Raises TResultatBaseArticleParDefaut for ATable as EResultat.
  [[noreturn]] static void DeclencherExceptionArticleParDefaut(objectdb::TXiClientServeur_& ATable);

 protected:
  objectdb::TBaseXi* FBaseXi;
};

}  // namespace services::shared
