#pragma once
// The recipient of a printed document: nobody, a guardian, an internship
// tutor, a teacher, the student himself when of age, or the establishment,
// with the name and first name the document is addressed to.
#include <cstdint>

#include "core/ChaineCourte.h"

namespace business::people {

enum class TypeGenreDestinataire : uint8_t {
  GD_Aucun,
  GD_Responsable,
  GD_MaitreDeStage,
  GD_Professeur,
  GD_Majeur,
  GD_Etablissement,
};

struct TypeDestinataireDocument {
  TypeGenreDestinataire Genre = TypeGenreDestinataire::GD_Aucun;
  core::TypeChaineCourte25 Nom;
  core::TypeChaineCourte25 Prenom;
};

}  // namespace business::people
