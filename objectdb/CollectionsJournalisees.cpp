#include "objectdb/CollectionsJournalisees.h"

#include "core/Listes.h"

namespace objectdb {

void TEnsemble_Transactionnel::AssignSorted(const std::vector<uint32_t>& a) {
  for (size_t i = 1; i < a.size(); ++i)
    if (a[i] < a[i - 1])
      throw core::ERangeError("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  Clear();
  std::vector<uint32_t> uniques;
  uniques.reserve(a.size());
  for (size_t i = 0; i < a.size(); ++i)
    if (i == 0 || a[i] != a[i - 1]) uniques.push_back(a[i]);
  FItems.Assigner(uniques.data(), uniques.size());
}

}  // namespace objectdb
