#include "model/assessment/TableVlq_AnnulationCours.h"

namespace model::assessment {

TCardinalDynArray TXiAnnulationCours::NumerosArticlesDeCoursSurDomaine(Cardinal ANumeroCours,
                                                                       const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  PourChaqueAnnulationSurDomaine(ANumeroCours, ADomaine, [&r](Cardinal n, const TypeAnnulationCours&) {
    r.push_back(n);
    return false;
  });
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

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeAnnulationCours);
