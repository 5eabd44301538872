#pragma once
// Where a visit to the infirmary ended; one byte as stored.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeIssueInterventionInfirmerie : core::Byte {
  III_Aucun,
  III_Hospitalisation,
  III_RetourClasse,
  III_RetourDomicile
};
QUORVEL_DECRIRE_ENUM(TypeIssueInterventionInfirmerie, III_Aucun, III_Hospitalisation, III_RetourClasse,
                     III_RetourDomicile)

}  // namespace model::schoollife
