#include "model/queries/Requetes_CahierDeTexte.h"

namespace model::queries {

objectdb::TCardinalDynArray TRequetesCahierDeTexte::NumerosCahiersDeTextesSurCoursAnnules(
    const core::TypeDomaine& ADomaineRecherche) const {
  objectdb::TCardinalDynArray r;
  if (ADomaineRecherche.EstVide()) return r;
  for (Cardinal n : *FXiCahierDeTexte) {
    const model::schoollife::TypeCahierDeTexte& c = *FXiCahierDeTexte->Lire(n);
    if (core::TypeDomaine::SeRencontrent(c.Domaine, ADomaineRecherche) &&
        FRequetesCours->CoursEstAnnuleSurDomaine(c.NumeroCours, c.Domaine))
      r.push_back(n);
  }
  return r;
}

}  // namespace model::queries
