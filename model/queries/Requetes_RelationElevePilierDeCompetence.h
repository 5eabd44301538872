#pragma once
// Whether anything is filled in beneath a palier-pillar pair: a student's
// validation, an element, competence or sub-item result, an evaluation
// item. Holds the tables it reads, owns none.
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;

class TRequetesRelationElevePilierDeCompetence : public objectdb::TRequetesXi {
 public:
  TRequetesRelationElevePilierDeCompetence(
      model::assessment::TXiRelationElevePilierDeCompetence* AXiRelationElevePilierDeCompetence,
      model::shared::TXiElementPilierDeCompetence* AXiElementPilierDeCompetence,
      model::assessment::TXiRelationEleveElementPilier* AXiRelationEleveElementPilier,
      model::shared::TXiCompetence* AXiCompetence, model::shared::TXiSousItem* AXiSousItem,
      model::assessment::TXiRelationEvaluationSousItem* AXiRelationEvaluationSousItem,
      model::assessment::TXiRelationEleveCompetence* AXiRelationEleveCompetence,
      model::assessment::TXiRelationEleveSousItem* AXiRelationEleveSousItem,
      model::shared::TXiRelationPalierPilierDeCompetence* AXiRelationPalierPilier)
      : FXiRelationElevePilierDeCompetence(AXiRelationElevePilierDeCompetence),
        FXiElementPilierDeCompetence(AXiElementPilierDeCompetence),
        FXiRelationEleveElementPilier(AXiRelationEleveElementPilier),
        FXiCompetence(AXiCompetence),
        FXiSousItem(AXiSousItem),
        FXiRelationEvaluationSousItem(AXiRelationEvaluationSousItem),
        FXiRelationEleveCompetence(AXiRelationEleveCompetence),
        FXiRelationEleveSousItem(AXiRelationEleveSousItem),
        FXiRelationPalierPilier(AXiRelationPalierPilier) {}

  // False for a missing pair; true at the first filled-in student
  // validation of the pair or the first row naming one of its elements,
  // competences or sub-items.
  bool ArborescenceRenseignee(Cardinal ANumeroRelationPalierPilier);

 private:
  model::assessment::TXiRelationElevePilierDeCompetence* FXiRelationElevePilierDeCompetence;  // not owned
  model::shared::TXiElementPilierDeCompetence* FXiElementPilierDeCompetence;                  // not owned
  model::assessment::TXiRelationEleveElementPilier* FXiRelationEleveElementPilier;            // not owned
  model::shared::TXiCompetence* FXiCompetence;                                                // not owned
  model::shared::TXiSousItem* FXiSousItem;                                                    // not owned
  model::assessment::TXiRelationEvaluationSousItem* FXiRelationEvaluationSousItem;            // not owned
  model::assessment::TXiRelationEleveCompetence* FXiRelationEleveCompetence;                  // not owned
  model::assessment::TXiRelationEleveSousItem* FXiRelationEleveSousItem;                      // not owned
  model::shared::TXiRelationPalierPilierDeCompetence* FXiRelationPalierPilier;                // not owned
};

}  // namespace model::queries
