#pragma once
// Kinds of staff function, with their display labels. The ordinals are
// stored in rows and files and must stay as they are.
#include <array>
#include <cstddef>

#include "core/ChainesRessources.h"
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

using core::String;

enum class TypeGenreFonctionPersonnel : core::Byte {
  FP_Aucune,
  FP_Direction,
  FP_VieScolaire,
  FP_Encadrement,
  FP_Autre
};
QUORVEL_DECRIRE_ENUM(TypeGenreFonctionPersonnel, FP_Aucune, FP_Direction, FP_VieScolaire, FP_Encadrement, FP_Autre)

// The label of a kind ("Aucun", "Direction", ...); empty past the last value.
// Translated once, at the first call.
String LibelleGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre);

namespace detail {
// The texts of an enumeration's resource strings, read when the holder is
// made (a function's static, so once), indexed by ordinal; empty past the last.
template <std::size_t N>
class TLibellesRessources {
 public:
  explicit TLibellesRessources(const core::TRessourceChaine* const (&ATextes)[N]) {
    for (std::size_t i = 0; i < N; ++i) FLibelles[i] = core::ChargerChaine(*ATextes[i]);
  }
  String operator()(std::size_t AOrdinal) const { return AOrdinal < N ? FLibelles[AOrdinal] : String(); }

 private:
  std::array<String, N> FLibelles;
};
}  // namespace detail

}  // namespace model::shared
