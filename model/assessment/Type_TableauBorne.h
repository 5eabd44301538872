#pragma once
// A static array indexed from Min to Max (DatesConseil[1..3]...), whose
// description keeps those bounds: the stored formats and the field texts
// number the elements as the rows declare them.
#include <cstddef>

#include "core/DescriptionTypes.h"

namespace model::assessment {

template <class T, int Min, int Max>
struct TTableauBorne {
  static_assert(Max >= Min, "empty range");
  static constexpr int kMin = Min;
  static constexpr int kMax = Max;
  static constexpr std::size_t kNombre = static_cast<std::size_t>(Max - Min + 1);

  T Elements[kNombre]{};
  T& operator[](int AIndice) { return Elements[static_cast<std::size_t>(AIndice - Min)]; }
  const T& operator[](int AIndice) const { return Elements[static_cast<std::size_t>(AIndice - Min)]; }
  friend bool operator==(const TTableauBorne&, const TTableauBorne&) = default;

  friend const core::TDescriptionType& QuorvelDescriptionDe(TTableauBorne*) {
    static const core::TDescriptionType d = [] {
      core::TDescriptionType r = core::detail::TableauStatique(
          "array", sizeof(TTableauBorne), core::DescriptionSiConnue<T>(), static_cast<core::Integer>(kNombre), nullptr);
      r.Min = Min;
      r.Max = Max;
      return r;
    }();
    return d;
  }
};

}  // namespace model::assessment
