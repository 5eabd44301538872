#pragma once
// Half-days and the closed dates of the school year, per half-day.
#include <algorithm>
#include <array>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::params {

using core::Byte;
using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;

enum class TypeDemiJournee : Byte { Matin, ApresMidi };
QUORVEL_DECRIRE_ENUM(TypeDemiJournee, Matin, ApresMidi)
inline constexpr int kNombreDemiJournees = 2;

// Free half-days, [half-day][timetable day 0..6].
using TypeDemiJoursLibres = std::array<std::array<bool, 7>, kNombreDemiJournees>;

// Closed dates of each half-day, each list sorted and without duplicates.
class TArrayDemiJourOfTDateTime {
 public:
  const std::vector<TDateTime>& Dates(TypeDemiJournee ADemiJournee) const {
    return FDates[static_cast<size_t>(ADemiJournee)];
  }
  // Adds the date at its sorted place (nothing when present), or removes it.
  void ModifierJourFermeture(TypeDemiJournee ADemiJournee, bool AOnAjoute, TDateTime AValeur) {
    auto& l = FDates[static_cast<size_t>(ADemiJournee)];
    const auto it = std::lower_bound(l.begin(), l.end(), AValeur);
    if (AOnAjoute) {
      if (it == l.end() || *it != AValeur) l.insert(it, AValeur);
    } else {
      l.erase(std::remove(l.begin(), l.end(), AValeur), l.end());
    }
  }
  void Assign(const TArrayDemiJourOfTDateTime& ASrc) { FDates = ASrc.FDates; }
  friend bool operator==(const TArrayDemiJourOfTDateTime&, const TArrayDemiJourOfTDateTime&) = default;

 private:
  std::array<std::vector<TDateTime>, kNombreDemiJournees> FDates;
};

}  // namespace model::params
