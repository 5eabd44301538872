#pragma once
// The kinds of element a follow-up is about; an administrative one designates no row.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeGenreSuivi : core::Byte {
  SuiviAbsence,
  SuiviRetard,
  SuiviAdministratif,
  SuiviAbsenceRepas,
  SuiviAbsenceInternat
};
QUORVEL_DECRIRE_ENUM(TypeGenreSuivi, SuiviAbsence, SuiviRetard, SuiviAdministratif, SuiviAbsenceRepas,
                     SuiviAbsenceInternat)

}  // namespace model::schoollife
