#include "business/assessment/ArticlesCourantsBase.h"

#include "model/queries/BaseXiVlq.h"
#include "objectdb/NetBase.h"

namespace business::assessment {

using model::queries::TContexteBaseCourante;

objectdb::TNetBase* BaseStockeeCourante() {
  const model::queries::TBaseXiVlq* b = TContexteBaseCourante::BaseDeRang(TContexteBaseCourante::RangBaseCourante());
  return b ? dynamic_cast<objectdb::TNetBase*>(b->BaseTrans()) : nullptr;
}

objectdb::TNetBase* SauverArticlesCourantsDeLaBase() {
  objectdb::TNetBase* base = BaseStockeeCourante();
  if (base) base->SauverArticlesCourants();
  return base;
}

void RestaurerArticlesCourantsDeLaBase(objectdb::TNetBase* ABase) {
  if (ABase) ABase->RestaurerArticlesCourants();
}

bool TSauvegardeArticlesCourantsDeLaBase::Couvre(const objectdb::TXiClientServeur_* ATable) const {
  const objectdb::TBaseXi* xi = FBase ? FBase->GetBaseXi() : nullptr;
  return xi && ATable && xi->GetTable(ATable->ClassTypeXiCS()) == ATable;
}

}  // namespace business::assessment
