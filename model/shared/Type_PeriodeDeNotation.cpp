#include "model/shared/Type_PeriodeDeNotation.h"

namespace model::shared {

int TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(const TypePeriodeDeNotation& a,
                                                           const TypePeriodeDeNotation& b) {
  const uint8_t oa[] = {static_cast<uint8_t>(a.GenreNotation), static_cast<uint8_t>(a.NotationTrimestrielle),
                        static_cast<uint8_t>(a.NotationSemestrielle)};
  const uint8_t ob[] = {static_cast<uint8_t>(b.GenreNotation), static_cast<uint8_t>(b.NotationTrimestrielle),
                        static_cast<uint8_t>(b.NotationSemestrielle)};
  for (int i = 0; i < 3; ++i)
    if (oa[i] != ob[i]) return oa[i] < ob[i] ? -1 : 1;
  return 0;
}

core::TComparateur_ TComparerPeriodeDeNotation::GetComparateur() {
  return [](const void* a, const void* b) {
    return ComparerPeriodesDeNotation(*static_cast<const TypePeriodeDeNotation*>(a),
                                      *static_cast<const TypePeriodeDeNotation*>(b));
  };
}

void TypePeriodeDeNotation::DeclarerAttributs(core::TDescriptionType& ADescription) {
  core::DefaultComparer<TComparerPeriodeDeNotation>(ADescription);
}

}  // namespace model::shared
