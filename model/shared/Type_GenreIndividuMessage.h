#pragma once
// The kinds of recipient of a letter or a text message.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeGenreIndividuMessage : core::Byte {
  GIM_Professeur,
  GIM_Responsable,
  GIM_Eleve,
  GIM_PresidentConseil,
  GIM_Personnel,
  GIM_MaitreDeStage,
  GIM_IPR,
  GIM_RespEntreprise
};
QUORVEL_DECRIRE_ENUM(TypeGenreIndividuMessage, GIM_Professeur, GIM_Responsable, GIM_Eleve, GIM_PresidentConseil,
                     GIM_Personnel, GIM_MaitreDeStage, GIM_IPR, GIM_RespEntreprise)

}  // namespace model::shared
