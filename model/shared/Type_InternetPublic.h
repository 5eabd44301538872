#pragma once
// The audiences an item of the web spaces is published to; a set of them
// is stored as one byte.
#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenreInternetPublic : core::Byte {
  InternetPublic_Classe,
  InternetPublic_Groupe,
  InternetPublic_Professeur,
  InternetPublic_Parent,
  InternetPublic_Eleve,
  InternetPublic_MaitreDeStage,
  InternetPublic_Inspecteur,
  InternetPublic_Personnel
};
QUORVEL_DECRIRE_ENUM(TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Groupe,
                     InternetPublic_Professeur, InternetPublic_Parent, InternetPublic_Eleve,
                     InternetPublic_MaitreDeStage, InternetPublic_Inspecteur, InternetPublic_Personnel)

using TypeListeInternetPublics = core::TEnsemble<TypeGenreInternetPublic, 0, 7>;

}  // namespace model::shared
