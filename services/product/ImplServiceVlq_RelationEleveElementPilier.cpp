#include "services/product/ImplServiceVlq_RelationEleveElementPilier.h"

namespace services::product {

using TS = TServiceRelationEleveElementPilier;

TS::TResultat TS::ModifierObservation(Cardinal ANumero, const core::String& AObservation) {
  shared::ModifierArticleModifiable(Table(), ANumero, [&](R& r) { r.Observation = AObservation; });
  return {};
}

TS::TResultat TS::ModifierObservationTableau(const TNumeros& ATableau, const core::String& AObservation, TOption AOption) {
  return shared::ModifierTableau(Table(), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierObservation(n, AObservation); });
}

}  // namespace services::product
