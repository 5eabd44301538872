// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_SousItem.h"

namespace model::shared {

TCardinalDynArray TXiSousItem::NumerosArticlesDePilierEtPalier(Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  for (Cardinal competence : FTableCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(ANumeroPilier, ANumeroPalier)) {
    const TCardinalDynArray sousItems = NumerosArticlesDeCompetenceNumero(competence);
    r.insert(r.end(), sousItems.begin(), sousItems.end());
  }
  return r;
}

Cardinal TXiSousItem::NumeroPilierDeCompetenceDeSousItem(Cardinal ANumero) const {
  const TypeSousItem* s = Lire(ANumero);
  if (!s || s->NumeroCompetence == 0) return 0;
  return FTableCompetence->NumeroPilierDeCompetenceDeCompetence(s->NumeroCompetence);
}

Integer TXiSousItem::MaxOrdre(Cardinal ANumeroCompetence) {
  const TCardinalDynArray sousItems = NumerosArticlesDeCompetenceNumero(ANumeroCompetence);
  return sousItems.empty() ? 0 : Lire(sousItems.back())->Ordre;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeSousItem);
