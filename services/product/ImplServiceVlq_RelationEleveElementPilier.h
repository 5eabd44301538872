#pragma once
// A student's results on pillar elements, each inside one of his pillar
// validations, with an observation.
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "services/product/ResultatsPilierVlq.h"

namespace services::product {

class TServiceRelationEleveElementPilier
    : public TServiceResultatsPilier<model::contracts::IServiceRelationEleveElementPilier,
                                     model::assessment::TXiRelationEleveElementPilier,
                                     &model::queries::TBaseXiVlq::XiRelationEleveElementPilier,
                                     model::contracts::TypeRelationEleveElementPilierArray,
                                     &model::assessment::TypeRelationEleveElementPilier::NumeroElementPilier> {
 public:
  using TServiceResultatsPilier::TServiceResultatsPilier;

  [[nodiscard]] TResultat ModifierObservation(Cardinal ANumero, const core::String& AObservation) override;
  [[nodiscard]] TResultat ModifierObservationTableau(const TNumeros& ATableau, const core::String& AObservation,
                                                     TOption AOption) override;
};

}  // namespace services::product
