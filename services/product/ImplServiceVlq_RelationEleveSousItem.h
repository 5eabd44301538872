#pragma once
// A student's results on sub-items, each inside one of his pillar validations.
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "services/product/ResultatsPilierVlq.h"

namespace services::product {

class TServiceRelationEleveSousItem
    : public TServiceResultatsPilier<model::contracts::IServiceRelationEleveSousItem, model::assessment::TXiRelationEleveSousItem,
                                     &model::queries::TBaseXiVlq::XiRelationEleveSousItem,
                                     model::contracts::TypeRelationEleveSousItemArray,
                                     &model::assessment::TypeRelationEleveSousItem::NumeroSousItem> {
 public:
  using TServiceResultatsPilier::TServiceResultatsPilier;
};

}  // namespace services::product
