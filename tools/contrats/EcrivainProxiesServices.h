#pragma once
// The data services' share of the contract generator: for every data-service
// contract, what its services' DefinirProxies needs beyond the contract's
// descriptor (which already carries the parameters' travel declarations):
// the local-only second interfaces to register beside it, and whether the
// registration is skipped when the list already holds a proxy of the
// contract (the schema's "option proxyrecense", off by default).
#include <string>
#include <utility>
#include <vector>

namespace proxiesservices {

struct Contrat {
  std::string Nom;
  std::vector<std::pair<std::string, std::string>> Locales;  // name, GUID
  bool ProxyRecense = false;
};

// Writes SORTIE/services/shared/DefinitionsProxiesGenerees.cpp.
void EcrireProxiesServices(const std::vector<Contrat>& AContrats, const std::string& ASortie);

}  // namespace proxiesservices
