#include "core/Bissection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace core {
namespace {

// Every value around a sorted index with repeats, against std::lower_bound:
// an equal item is found, an absent one belongs at its lower bound, and the
// first-equal search lands on the first of the repeats.
TEST(Bissection, FindsEqualItemsAndWhereAbsentOnesBelong) {
  const std::vector<std::vector<int>> indexes = {{}, {5}, {1, 3, 3, 3, 7, 9}, {2, 2, 2, 2}, {1, 2, 4, 8, 16, 32, 64}};
  for (const auto& index : indexes) {
    const Integer n = static_cast<Integer>(index.size());
    for (int v = -1; v <= 66; ++v) {
      const auto comparer = [&](Integer i) { return v < index[i] ? -1 : (index[i] < v ? 1 : 0); };
      const Integer borne = static_cast<Integer>(std::lower_bound(index.begin(), index.end(), v) - index.begin());
      const bool present = std::binary_search(index.begin(), index.end(), v);
      Integer p = -2;
      EXPECT_EQ(Bissection(n, comparer, p), present) << v;
      if (present)
        EXPECT_EQ(index[p], v);
      else
        EXPECT_EQ(p, borne) << v;
      Integer q = -2;
      EXPECT_EQ(Bissection<true>(n, comparer, q), present) << v;
      EXPECT_EQ(q, borne) << v;
    }
  }
}

}  // namespace
}  // namespace core
