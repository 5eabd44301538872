#pragma once
// The kinds of recipient of a document (a letter template's, for one), and
// the check and text of enumerated values and sets that go with them.
#include "core/DescriptionTypesMacros.h"
#include "core/ValeursEnumerees.h"

namespace model::contracts {

enum class TypeGenreDestinataire : core::Byte {
  GD_Aucun,
  GD_Responsable,
  GD_MaitreDeStage,
  GD_Professeur,
  GD_Majeur,
  GD_Etablissement
};
QUORVEL_DECRIRE_ENUM(TypeGenreDestinataire, GD_Aucun, GD_Responsable, GD_MaitreDeStage, GD_Professeur, GD_Majeur,
                     GD_Etablissement)

using core::EstValeurEnumereeValide;
using core::StrValeurEnumeree;

}  // namespace model::contracts
