#include "services/shared/UtilitaireQdr_AnneeScolaire.h"

#include <algorithm>
#include <cstdlib>

namespace services::shared {

TypeDomaine TUtilitaireAnneeScolaire::NouvelleAnnee() const {
  return Semaines(1, std::min(FNouvelleDerniereSemaine - FDecalage, 52));
}

bool TUtilitaireAnneeScolaire::DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                                        bool AAnneeCompleteSiAnneeScolaire) const {
  if (!FDecaler || !TypeDomaine::Different(ADomaine, TypeDomaine::Plein())) return true;
  const Integer D = FDecalage, N = FNouvelleDerniereSemaine, A = FAncienNbSemaines;
  if (!TypeDomaine::Different(ADomaine, Semaines(1, A))) {
    ADomaine = AAnneeCompleteSiAnneeScolaire ? TypeDomaine::Plein() : NouvelleAnnee();
    return true;
  }
  const Integer premiere = ADomaine.PremiereSemaine();
  const Integer derniere = core::TMethodesDomaine::ChercherLaDerniereSemaine(ADomaine);
  if (derniere < D + 1 || premiere > N) {
    ADomaine = TypeDomaine::Vide();
    return false;
  }
  TypeDomaine nouveau;
  if (ACompleterDomaine && D < 0 && premiere == 1) nouveau.InclurePlage(1, std::min(std::abs(D), 52));
  if (ACompleterDomaine && A < N && derniere == A) {
    const Integer s = A - D;
    if (s > 0 && s <= 52) nouveau.InclurePlage(s, std::min(N - D, 52));
  }
  for (Integer i = premiere; i <= derniere && i <= 55; ++i)
    if (ADomaine.Contient(i) && i - D > 0 && i <= N && i - D <= 52) nouveau.Inclure(i - D);
  ADomaine = nouveau;
  if (AAnneeCompleteSiAnneeScolaire && !TypeDomaine::Different(nouveau, NouvelleAnnee()))
    ADomaine = TypeDomaine::Plein();
  return true;
}

}  // namespace services::shared
