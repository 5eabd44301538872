#include "objectdb/CollectionsJournalisees.h"

#include <string>

#include "core/Listes.h"

namespace objectdb {

namespace {
// The ascending values without their repeats; raises when not ascending.
std::vector<uint32_t> ValeursUniques(const std::vector<uint32_t>& a, const char* AClasse) {
  for (size_t i = 1; i < a.size(); ++i)
    if (a[i] < a[i - 1])
      throw core::ERangeError(std::string("Liste non triée en argument de ") + AClasse + ".AssignSorted");
  std::vector<uint32_t> uniques;
  uniques.reserve(a.size());
  for (size_t i = 0; i < a.size(); ++i)
    if (i == 0 || a[i] != a[i - 1]) uniques.push_back(a[i]);
  return uniques;
}
}  // namespace

void TEnsemble_Transactionnel::AssignSorted(const std::vector<uint32_t>& a) {
  const std::vector<uint32_t> uniques = ValeursUniques(a, "TEnsemble_Transactionnel");
  Clear();
  FItems.Assigner(uniques.data(), uniques.size());
}

void TEnsembleNumeros_Transactionnel::AssignSorted(const std::vector<uint32_t>& a) {
  const std::vector<uint32_t> uniques = ValeursUniques(a, "TEnsembleNumeros_Transactionnel");
  Clear();
  FItems.Assigner(uniques.data(), uniques.size());
}

}  // namespace objectdb
