#include "model/assessment/TableVlq_RelationCoursSubstitut.h"

namespace model::assessment {

Cardinal TXiRelationCoursSubstitut::NumeroCoursRemplace(Cardinal ANumeroCoursSubstitution,
                                                        const TypeDomaine& ADomaine) {
  for (Cardinal n : NumerosArticlesDeCoursSubstitutNumero(ANumeroCoursSubstitution)) {
    const TypeRelationCoursSubstitut* r = Lire(n);
    if (TypeDomaine::SeRencontrent(r->Domaine, ADomaine)) return r->NumeroCoursNormal;
  }
  return NumeroCoursRemplace(ANumeroCoursSubstitution);
}

bool TXiRelationCoursSubstitut::CoursEstAnnuleSurDomaine(Cardinal ANumeroCoursNormal, const TypeDomaine& ADomaine) {
  if (const std::optional<bool> r = FSemainesParCoursNormal.SeRencontrent(ANumeroCoursNormal, ADomaine)) return *r;
  return !NumerosArticlesDeCoursNormalNumeroSurDomaine(ANumeroCoursNormal, ADomaine).empty();
}

TCardinalDynArray TXiRelationCoursSubstitut::NumerosArticlesDeCoursNormalNumeroSurDomaine(
    Cardinal ANumeroCoursNormal, const TypeDomaine& ADomaine) {
  TCardinalDynArray r;
  for (Cardinal n : NumerosArticlesDeCoursNormalNumero(ANumeroCoursNormal))
    if (TypeDomaine::SeRencontrent(Lire(n)->Domaine, ADomaine)) r.push_back(n);
  return r;
}

TCardinalDynArray TXiRelationCoursSubstitut::NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(
    Cardinal ANumeroCoursNormal, const TypeDomaine& ADomaine) {
  return ValeursDe(&TypeRelationCoursSubstitut::NumeroCoursSubstitut,
                   NumerosArticlesDeCoursNormalNumeroSurDomaine(ANumeroCoursNormal, ADomaine));
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationCoursSubstitut);
