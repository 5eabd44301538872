#include "model/queries/Requetes_Cours.h"

namespace model::queries {

using model::assessment::TypeStatutCours;

Cardinal TRequetesCours::NumeroClasseDeCours(Cardinal ANumeroCours) const {
  return FTableCours ? FTableCours->NumeroClasseDeCoursNumero(ANumeroCours) : 0;
}

Cardinal TRequetesCours::NumeroGroupeDeCours(Cardinal ANumeroCours) const {
  return FTableCours ? FTableCours->NumeroGroupeDeCoursNumero(ANumeroCours) : 0;
}

bool TRequetesCours::CoursEstAnnuleSurDomaine(Cardinal ANumeroCours, const core::TypeDomaine& ADomaine) {
  if (!FTableCours || !FTableCours->Existe(ANumeroCours)) return false;
  if (FTableCours->StatutCoursDeCoursNumero(ANumeroCours) != TypeStatutCours::CoursNormal) return false;
  return (FTableRelationCoursSubstitut && FTableRelationCoursSubstitut->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine)) ||
         (FTableAnnulationCours && FTableAnnulationCours->CoursEstAnnuleSurDomaine(ANumeroCours, ADomaine));
}

bool TRequetesCours::CoursEstAnnuleSurSemaine(Cardinal ANumeroCours, Integer ASemaine) {
  core::TypeDomaine domaine;
  domaine.Inclure(ASemaine);
  return CoursEstAnnuleSurDomaine(ANumeroCours, domaine);
}

}  // namespace model::queries
