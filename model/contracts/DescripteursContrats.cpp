#include "model/contracts/DescripteursContrats.h"

#include <algorithm>
#include <unordered_map>

namespace model::contracts {

EOperationIncomplete::EOperationIncomplete(const char* AContrat, const char* AOperation)
    : std::runtime_error(std::string("Opération non décrite: ") + AContrat + "." + AOperation) {}

void LeverOperationIncomplete(const char* AContrat, const char* AOperation) {
  throw EOperationIncomplete(AContrat, AOperation);
}

const DescripteurContrat* DescripteurDe(const core::TGUID& AGuid) {
  static const auto index = [] {
    std::unordered_map<core::TGUID, const DescripteurContrat*, platform::GuidHash> r;
    for (auto& c : Contrats()) r.emplace(c.Guid, &c);
    return r;
  }();
  auto i = index.find(AGuid);
  return i == index.end() ? nullptr : i->second;
}

}  // namespace model::contracts
