#pragma once
// Whether a history row names a current row or a former one, for classes,
// students and teachers.
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"

namespace model::assessment {

enum class TypeGenreClasseHistorique : core::Byte { CH_Classe, CH_ClasseHistorique };
QUORVEL_DECRIRE_ENUM(TypeGenreClasseHistorique, CH_Classe, CH_ClasseHistorique)

enum class TypeGenreEleveHistorique : core::Byte { EH_Eleve, EH_EleveHistorique };
QUORVEL_DECRIRE_ENUM(TypeGenreEleveHistorique, EH_Eleve, EH_EleveHistorique)

enum class TypeGenreProfesseurHistorique : core::Byte { PH_Professeur, PH_ProfesseurHistorique };
QUORVEL_DECRIRE_ENUM(TypeGenreProfesseurHistorique, PH_Professeur, PH_ProfesseurHistorique)

}  // namespace model::assessment
