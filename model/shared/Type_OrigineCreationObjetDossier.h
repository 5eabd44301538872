#pragma once
// Who made a case-file subject: a user (0), the base for the built-in mail
// subject (1, the one value named Pre), or the base for one of the example
// subjects of an empty table (2 to 19, named Expl). The ordinals are stored.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"
#include "model/shared/Type_GenreCategorieDossier.h"

namespace model::shared {

enum class TypeOrigineCreationObjetDossier : core::Byte {
  OCOD_Utilisateur,
  OCOD_Pre_Stage_EnvoieCourrier,
  OCOD_Expl_Stage_EnvoiFax,
  OCOD_Expl_Stage_VisiteEntreprise,
  OCOD_Expl_Stage_AppelTel,
  OCOD_Expl_Stage_Autres,
  OCOD_Expl_Social_AccidentParent,
  OCOD_Expl_Social_DecesFratrie,
  OCOD_Expl_Social_DecesPArent,
  OCOD_Expl_Social_Demenagement,
  OCOD_Expl_Social_Divorce,
  OCOD_Expl_Social_MaladieParent,
  OCOD_Expl_Sante_Accident,
  OCOD_Expl_Sante_Maladie,
  OCOD_Expl_Sante_Hospitalisation,
  OCOD_Expl_Comportement_ViolencePhysique,
  OCOD_Expl_Comportement_Insulte,
  OCOD_Expl_Comportement_Degradation,
  OCOD_Expl_Comportement_Incivisme,
  OCOD_Expl_Comportement_Dissipation
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationObjetDossier, OCOD_Utilisateur, OCOD_Pre_Stage_EnvoieCourrier,
                     OCOD_Expl_Stage_EnvoiFax, OCOD_Expl_Stage_VisiteEntreprise, OCOD_Expl_Stage_AppelTel,
                     OCOD_Expl_Stage_Autres, OCOD_Expl_Social_AccidentParent, OCOD_Expl_Social_DecesFratrie,
                     OCOD_Expl_Social_DecesPArent, OCOD_Expl_Social_Demenagement, OCOD_Expl_Social_Divorce,
                     OCOD_Expl_Social_MaladieParent, OCOD_Expl_Sante_Accident, OCOD_Expl_Sante_Maladie,
                     OCOD_Expl_Sante_Hospitalisation, OCOD_Expl_Comportement_ViolencePhysique,
                     OCOD_Expl_Comportement_Insulte, OCOD_Expl_Comportement_Degradation,
                     OCOD_Expl_Comportement_Incivisme, OCOD_Expl_Comportement_Dissipation)

inline constexpr int kNombreObjetsDossierInitiaux = 19;

// The row the base gives a subject of a non-user origin.
struct TypeObjetDossierInitial {
  TypeGenreCategorieDossier GenreCategorieDossier = TypeGenreCategorieDossier::CD_Comportement;
  core::Integer Couleur = 0;  // red + 256 green + 65536 blue
  bool DossierObligatoire = false;
  core::String Libelle;  // translated
};
// The built-in (1) or example (2 to 19) subject of an origin; an empty
// label for the user value and past the last.
TypeObjetDossierInitial ObjetDossierInitial(TypeOrigineCreationObjetDossier AOrigine);

}  // namespace model::shared
