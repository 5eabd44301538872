#pragma once
// DefinirProxies as the schema gives it, for any data service: a proxy built
// from the contract's description, its parameters' travel declarations
// applied (each declared table looked up by its persisted name in the
// service's base), registered under the contract's GUID with the service's
// mask; then a local-only proxy under each second interface of the
// contract. For the contracts whose schema entry says so, a list that
// already holds the contract's proxy keeps it and only the local-only
// registrations are made.
#include <initializer_list>
#include <span>

#include "objectdb/InterfacesNetBase.h"
#include "services/shared/ServiceInvocable.h"

namespace objectdb {
class TBaseXi;
}

namespace services::shared {

// What the generator writes per data-service contract.
struct TDefinitionProxiesContrat {
  TGUID Contrat;
  std::span<const TGUID> Locales;
  bool ProxyRecense;  // skip the registration when the list has the contract
};
std::span<const TDefinitionProxiesContrat> DefinitionsProxiesGenerees();
// nullptr for a contract outside the schema.
const TDefinitionProxiesContrat* DefinitionProxiesDe(const TGUID& AContrat);

// The steps above for AContrat. A declaration naming a table the base does
// not hold raises, naming the contract, the operation and the table; one
// naming a table the base holds without a stored form yet is left out (the
// number, or the row, travels as a value), as is such a table among a kind's.
void DefinirProxiesDuContrat(TServiceInvocable& AService, const TGUID& AContrat, Cardinal AVisibilite,
                             objectdb::INetBaseDonnees& ANetBase, objectdb::TBaseXi& ABaseXi);

// The operations of a registered contract get the special authorisations
// AAutorisations (4: temporary consultation, 8: exclusive mode).
void AutoriserOperations(objectdb::TListeProxiesServicesInvocables& AListe, const TGUID& AContrat,
                         std::initializer_list<const char16_t*> AOperations, core::Integer AAutorisations);

}  // namespace services::shared
