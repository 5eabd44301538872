#include "model/assessment/TableVlq_RelationEleveResponsable.h"

namespace model::assessment {

Cardinal TXiRelationEleveResponsable::NumeroResponsableLegalDeLEleve(Cardinal ANumeroEleve, Cardinal ARang) {
  for (Cardinal n : NumerosArticlesDEleveNumero(ANumeroEleve)) {
    const TypeRelationEleveResponsable* r = Lire(n);
    if (r->ResponsableLegal == ARang) return r->NumeroResponsable;
  }
  return 0;
}

TCardinalDynArray TXiRelationEleveResponsable::NumerosElevesDeResponsableLegalNumero(Cardinal ANumero) {
  TCardinalDynArray r;
  for (Cardinal n : NumerosArticlesDeResponsableNumero(ANumero)) {
    const TypeRelationEleveResponsable* lien = Lire(n);
    if (lien->ResponsableLegal == 1 || lien->ResponsableLegal == 2) r.push_back(lien->NumeroEleve);
  }
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationEleveResponsable);
