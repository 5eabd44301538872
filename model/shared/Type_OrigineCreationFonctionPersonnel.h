#pragma once
// Who made a staff function: a user (0), or the base for one of the five
// built-in functions. The ordinals are stored and must stay as they are.
#include "model/shared/Type_GenreFonctionPersonnel.h"

namespace model::shared {

enum class TypeOrigineCreationFonctionPersonnel : core::Byte {
  OCFP_Utilisateur,
  OCFP_Professeur,
  OCFP_AssistanteSociale,
  OCFP_Proviseur,
  OCFP_Surveillant,
  OCFP_CPE
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationFonctionPersonnel, OCFP_Utilisateur, OCFP_Professeur, OCFP_AssistanteSociale,
                     OCFP_Proviseur, OCFP_Surveillant, OCFP_CPE)

// The label of an origin ("Utilisateur", "Professeur", ...), which is also the
// name of the built-in function; empty past the last value. Translated once,
// at the first call.
String LibelleOrigineCreationFonctionPersonnel(TypeOrigineCreationFonctionPersonnel AOrigine);

// The kind of the built-in function of an origin (FP_Autre for a user's,
// FP_Aucune past the last value).
TypeGenreFonctionPersonnel GenreFonctionDOrigineCreation(TypeOrigineCreationFonctionPersonnel AOrigine);

}  // namespace model::shared
