#pragma once
// A year of connection days as the usage statistics hold it and the
// contracts carry it: the days 1 to 31 of each of twelve months, 32 bits a
// month (bit d for day d), 48 bytes in the stored and wire forms.
#include <array>

#include "core/DescriptionTypesMacros.h"
#include "core/Domaine.h"

namespace model::shared {

using core::TypeDomaineJours;
static_assert(TypeDomaineJours::kOctets == 4, "a month's days are held in 32 bits");
using TypeTableauAnnuel = std::array<TypeDomaineJours, 12>;

// Twelve months of days, copied whole; one month is read or written only
// through GetValeurs and SetValeurs, which ignore an index outside 0 to 11.
struct TypeTableauFixeDeDomaineJour {
  TypeTableauAnnuel FValeurs{};

  TypeDomaineJours GetValeurs(core::Integer AIndice) const {
    return AIndice < 0 || AIndice > 11 ? TypeDomaineJours() : FValeurs[static_cast<size_t>(AIndice)];
  }
  void SetValeurs(core::Integer AIndice, const TypeDomaineJours& AJours) {
    if (AIndice >= 0 && AIndice <= 11) FValeurs[static_cast<size_t>(AIndice)] = AJours;
  }
  friend bool operator==(const TypeTableauFixeDeDomaineJour&, const TypeTableauFixeDeDomaineJour&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeTableauFixeDeDomaineJour, FValeurs)

}  // namespace model::shared
