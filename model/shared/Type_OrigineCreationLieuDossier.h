#pragma once
// Who made a case-file place: a user (0), or the base for one of the nine
// example places of an empty table (1 to 6 school life, 7 to 9
// internship). The ordinals are stored.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"
#include "model/shared/Type_GenreLieuDossier.h"

namespace model::shared {

enum class TypeOrigineCreationLieuDossier : core::Byte {
  OCLD_Utilisateur,
  OCLD_Expl_VieScolaire_Etablissement,
  OCLD_Expl_VieScolaire_CoursRecreation,
  OCLD_Expl_VieScolaire_SalleClasse,
  OCLD_Expl_VieScolaire_Gymnase,
  OCLD_Expl_VieScolaire_SalleRetenue,
  OCLD_Expl_VieScolaire_Maison,
  OCLD_Expl_Stage_College,
  OCLD_Expl_Stage_Lycee,
  OCLD_Expl_Stage_Entreprise
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationLieuDossier, OCLD_Utilisateur, OCLD_Expl_VieScolaire_Etablissement,
                     OCLD_Expl_VieScolaire_CoursRecreation, OCLD_Expl_VieScolaire_SalleClasse,
                     OCLD_Expl_VieScolaire_Gymnase, OCLD_Expl_VieScolaire_SalleRetenue, OCLD_Expl_VieScolaire_Maison,
                     OCLD_Expl_Stage_College, OCLD_Expl_Stage_Lycee, OCLD_Expl_Stage_Entreprise)

inline constexpr int kNombreLieuxDossierExemples = 9;

struct TypeLieuDossierExemple {
  TypeGenreLieuDossier GenreLieu = TypeGenreLieuDossier::LD_Stage;
  core::String Nom;  // translated
};
// The example place of an origin; an empty name for the user value and past the last.
TypeLieuDossierExemple LieuDossierExemple(TypeOrigineCreationLieuDossier AOrigine);

}  // namespace model::shared
