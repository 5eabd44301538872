#pragma once
// Who made a case-file actor: a user (0), or the base for one of the three
// example actors of an empty table. The ordinals are stored.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeOrigineCreationActeurDossier : core::Byte {
  OCAD_Utilisateur,
  OCAD_Expl_LEleve,
  OCAD_Expl_UnProfesseur,
  OCAD_Expl_UnAutreEleve
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationActeurDossier, OCAD_Utilisateur, OCAD_Expl_LEleve, OCAD_Expl_UnProfesseur,
                     OCAD_Expl_UnAutreEleve)

// The name of the example actor of an origin ("L'élève", "Un professeur",
// "Un autre élève"); empty for the user value and past the last.
core::String NomActeurDossierExemple(TypeOrigineCreationActeurDossier AOrigine);

}  // namespace model::shared
