#pragma once
// The categories of letters, text messages and their templates (absences,
// punishments, councils...). Rows keep the ordinal in a 32-bit integer.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeCategorieMessage : core::Byte {
  CM_AbsenceEtRetard,
  CM_Absence,
  CM_Retard,
  CM_Devoir,
  CM_Retenue,
  CM_Exclusion,
  CM_TIG,
  CM_AutrePunition,
  CM_Punition,
  CM_Sanction,
  CM_Divers,
  CM_AbsenceRepas,
  CM_AbsenceInternat,
  CM_Stage,
  CM_Infirmerie,
  CM_DemandePourRemplacement,
  CM_Remplacement,
  CM_Conseil,
  CM_SessionConseil,
  CM_Rencontre,
  CM_ResponsableSansEleve,
  CM_MaitreDeStageSansEleve,
  CM_MotDePasse
};
QUORVEL_DECRIRE_ENUM(TypeCategorieMessage, CM_AbsenceEtRetard, CM_Absence, CM_Retard, CM_Devoir, CM_Retenue,
                     CM_Exclusion, CM_TIG, CM_AutrePunition, CM_Punition, CM_Sanction, CM_Divers, CM_AbsenceRepas,
                     CM_AbsenceInternat, CM_Stage, CM_Infirmerie, CM_DemandePourRemplacement, CM_Remplacement,
                     CM_Conseil, CM_SessionConseil, CM_Rencontre, CM_ResponsableSansEleve,
                     CM_MaitreDeStageSansEleve, CM_MotDePasse)

}  // namespace model::shared
