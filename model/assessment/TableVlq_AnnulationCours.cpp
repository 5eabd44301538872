#include "model/assessment/TableVlq_AnnulationCours.h"

namespace model::assessment {

TCardinalDynArray TXiAnnulationCours::NumerosArticlesDeCoursSurDomaine(Cardinal ANumeroCours,
                                                                       const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  for (Cardinal n : NumerosArticlesDeCoursNumero(ANumeroCours))
    if (TypeDomaine::SeRencontrent(Lire(n)->Domaine, ADomaine)) r.push_back(n);
  return r;
}

Cardinal TXiAnnulationCours::NumeroAbsenceProfDuCoursNumeroPourLaSemaine(Cardinal ANumeroCours, Cardinal ASemaine) {
  TypeDomaine semaine;
  // Weeks beyond the set's range hold no week: nothing meets them.
  if (ASemaine <= 55) semaine.Inclure(static_cast<Integer>(ASemaine));
  for (Cardinal n : NumerosArticlesDeCoursSurDomaine(ANumeroCours, semaine))
    if (const Cardinal absence = NumeroAbsenceProfDAnnulationCoursNumero(n)) return absence;
  return 0;
}

}  // namespace model::assessment
