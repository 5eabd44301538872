#pragma once
// Moves a week set from one school year's numbering to another's: old week
// i becomes new week i - decalage, and the weeks that fall outside the new
// year (1 to min(last - decalage, 52)) go. With the shift off, nothing
// moves. The full set (every week) always stays as it is.
#include "core/Domaine.h"

namespace services::shared {

using core::Integer;
using core::TypeDomaine;

// Weeks ADebut to AFin (none when AFin is before ADebut), within 1 to 52.
inline TypeDomaine Semaines(Integer ADebut, Integer AFin) {
  TypeDomaine d;
  if (ADebut <= AFin) d.InclurePlage(ADebut, AFin);
  return d;
}

class TUtilitaireAnneeScolaire {
 public:
  // ANouvelleDerniereSemaine: the old week number that becomes the new year's last.
  TUtilitaireAnneeScolaire(bool APourDecalage, Integer AAncienNbSemaines, Integer ADecalage,
                           Integer ANouvelleDerniereSemaine)
      : FDecaler(APourDecalage),
        FAncienNbSemaines(AAncienNbSemaines),
        FNouvellePremiereSemaine(ADecalage + 1),
        FNouvelleDerniereSemaine(ANouvelleDerniereSemaine),
        FDecalage(ADecalage) {}

  // False, the set emptied, when nothing of it falls in the new year. With
  // ACompleterDomaine a set that reached an end of the old year takes the
  // weeks gained at that end; with AAnneeCompleteSiAnneeScolaire a result
  // equal to the whole new year becomes the full set.
  bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                bool AAnneeCompleteSiAnneeScolaire) const;

  Integer NouvellePremiereSemaine() const { return FNouvellePremiereSemaine; }

 private:
  TypeDomaine NouvelleAnnee() const;

  bool FDecaler;
  Integer FAncienNbSemaines;
  Integer FNouvellePremiereSemaine;
  Integer FNouvelleDerniereSemaine;
  Integer FDecalage;
};

}  // namespace services::shared
