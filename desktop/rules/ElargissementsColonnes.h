#pragma once
// Shares spare width among named columns by coefficient, a column with a
// maximum taking at most that much. Rules with the smallest maximum per
// coefficient go first, so that what a capped column cannot take is shared
// among those after it.
#include <vector>

#include "core/Types.h"

namespace desktop::rules {

class TColonnesListe;

class TTableElargissementsColonnes {
 public:
  // A coefficient of 0 records nothing; AMaximum 0 means no maximum.
  void DefinirElargissement(const core::String& ANomColonne, core::Integer ACoefficient, core::Integer AMaximum);
  // Widens the displayed columns of the rules; answers the width given out.
  core::Integer Elargir(TColonnesListe& AColonnes, core::Integer AEspaceDisponible) const;
  core::Integer Count() const { return static_cast<core::Integer>(FRegles.size()); }

 private:
  struct TRegle {
    core::String Nom;
    core::Integer Coeff = 0;
    core::Integer Maximum = 0;
    double Priorite = 0;
  };
  std::vector<TRegle> FRegles;
};

}  // namespace desktop::rules
