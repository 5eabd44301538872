#pragma once
// The description of a marking period (kind of marking, trimester,
// semester) and the comparison indexes apply to it: the three bytes in field
// order, as unsigned bytes.
#include <cstdint>

#include "core/Comparateurs.h"
#include "core/DescriptionTypesMacros.h"
#include "model/params/Type_GenreNotation.h"

namespace model::shared {

using model::params::TypeGenreNotation;

enum class TypeGenrePeriodeNotation : uint8_t {
  pnTrimestre1,
  pnTrimestre2,
  pnTrimestre3,
  pnSemestre1,
  pnSemestre2,
  pnAnnuelle,
  pnUtilisateur,
};
QUORVEL_DECRIRE_ENUM(TypeGenrePeriodeNotation, pnTrimestre1, pnTrimestre2, pnTrimestre3, pnSemestre1, pnSemestre2,
                     pnAnnuelle, pnUtilisateur)

enum class TypeNotationTrimestrielle : uint8_t { Trimestre1, Trimestre2, Trimestre3 };
QUORVEL_DECRIRE_ENUM(TypeNotationTrimestrielle, Trimestre1, Trimestre2, Trimestre3)

enum class TypeNotationSemestrielle : uint8_t { Semestre1, Semestre2 };
QUORVEL_DECRIRE_ENUM(TypeNotationSemestrielle, Semestre1, Semestre2)

struct TypePeriodeDeNotation {
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
  TypeNotationTrimestrielle NotationTrimestrielle = TypeNotationTrimestrielle::Trimestre1;
  TypeNotationSemestrielle NotationSemestrielle = TypeNotationSemestrielle::Semestre1;
  static void DeclarerAttributs(core::TDescriptionType& ADescription);
};
QUORVEL_DECRIRE_RECORD(TypePeriodeDeNotation, GenreNotation, NotationTrimestrielle, NotationSemestrielle)
static_assert(sizeof(TypePeriodeDeNotation) == 3, "three bytes");

class TComparerPeriodeDeNotation {
 public:
  // -1, 0 or 1: the first byte that differs decides.
  static int ComparerPeriodesDeNotation(const TypePeriodeDeNotation& a, const TypePeriodeDeNotation& b);
  static core::TComparateur_ GetComparateur();
};

}  // namespace model::shared
