#pragma once
// The kinds of element a disciplinary file gathers; each designates a row
// of the table the product base associates with it.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::schoollife {

enum class TypeGenreElementDossier : core::Byte {
  GE_Absence,       // a student absence
  GE_Retard,        // a lateness
  GE_Dispense,      // an exemption
  GE_Punition,      // a punishment
  GE_Sanction,      // a sanction
  GE_Communication  // a contact with the family
};
QUORVEL_DECRIRE_ENUM(TypeGenreElementDossier, GE_Absence, GE_Retard, GE_Dispense, GE_Punition, GE_Sanction,
                     GE_Communication)

}  // namespace model::schoollife
