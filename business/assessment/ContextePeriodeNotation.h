#pragma once
// The calculation period in force and the page's choice, with their one
// backup slot: process-wide, main thread only, all zero at start. The page
// producers and graphs set them before computing; the averages and the
// notation-period business object read them. Saving overwrites the slot, so
// a caller that saves restores before the next save.
#include "model/queries/Requetes_ServiceNotation.h"

namespace business::assessment {

using core::Cardinal;
using model::params::TypeGenreNotation;
using model::queries::TypeChoixNotation;
using model::queries::TypePeriodeNotationCalcul;

struct TEtatPeriodeNotation {
  TypePeriodeNotationCalcul PeriodeNotationCalculCourante;
  Cardinal NumeroPeriodeNotationCourante = 0;
  TypeChoixNotation ChoixNotationCourant = TypeChoixNotation::TousLesDevoirs;
  TypeGenreNotation GenreNotationCourant = TypeGenreNotation::Aucun;
};

class TContextePeriodeNotation {
 public:
  static TEtatPeriodeNotation& Courant();
  static void Sauver();
  static void Restaurer();
  // The base's current trimester (period number 1 to 3) and semester (4 or
  // 5), which the page layer chooses; neither is saved with the four.
  static Cardinal& TrimestreCourant();
  static Cardinal& SemestreCourant();
  // Everything back to zero (tests).
  static void Reinitialiser();
};

}  // namespace business::assessment
