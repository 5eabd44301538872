#pragma once
// Who made a lesson label: a user (0), or the base for one of the sixteen
// built-in labels. The ordinals are stored and must stay as they are.
#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "core/Types.h"

namespace model::shared {

enum class TypeOrigineCreationEtiquetteCours : core::Byte {
  OCEC_Utilisateur,
  OCEC_Pre_AbsProfMotifAdmn,
  OCEC_Pre_AbsProfMotifPerso,
  OCEC_Pre_AbsProfMotifAcc,
  OCEC_Pre_AbsenceClasse,
  OCEC_Pre_AnnuleParConseil,
  OCEC_Pre_Annule,
  OCEC_Pre_Deplace,
  OCEC_Pre_Exceptionnel,
  OCEC_Pre_Maintenu,
  OCEC_Pre_Modifie,
  OCEC_Pre_Permanence,
  OCEC_Pre_Remplacement,
  OCEC_Pre_ATraiter,
  OCEC_Pre_Reporte,
  OCEC_Pre_Report,
  OCEC_Pre_ReservationSalle
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationEtiquetteCours, OCEC_Utilisateur, OCEC_Pre_AbsProfMotifAdmn,
                     OCEC_Pre_AbsProfMotifPerso, OCEC_Pre_AbsProfMotifAcc, OCEC_Pre_AbsenceClasse,
                     OCEC_Pre_AnnuleParConseil, OCEC_Pre_Annule, OCEC_Pre_Deplace, OCEC_Pre_Exceptionnel,
                     OCEC_Pre_Maintenu, OCEC_Pre_Modifie, OCEC_Pre_Permanence, OCEC_Pre_Remplacement,
                     OCEC_Pre_ATraiter, OCEC_Pre_Reporte, OCEC_Pre_Report, OCEC_Pre_ReservationSalle)

using TypeEnsembleOrigineCreationEtiquetteCours =
    core::TEnsemble<TypeOrigineCreationEtiquetteCours, 0,
                    static_cast<int>(TypeOrigineCreationEtiquetteCours::OCEC_Pre_ReservationSalle)>;

// Every origin but OCEC_Utilisateur.
inline TypeEnsembleOrigineCreationEtiquetteCours OriginesCreationEtiquettesStd() {
  return TypeEnsembleOrigineCreationEtiquetteCours::Plein().Exclure(
      TypeOrigineCreationEtiquetteCours::OCEC_Utilisateur);
}

}  // namespace model::shared
