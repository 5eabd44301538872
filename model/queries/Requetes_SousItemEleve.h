#pragma once
// A student's sub-item validations for one pillar at one palier. Holds the
// tables it reads, owns none.
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;
using objectdb::TCardinalDynArray;

class TRequetesSousItemEleve : public objectdb::TRequetesXi {
 public:
  TRequetesSousItemEleve(model::assessment::TXiRelationEleveSousItem* AXiRelationEleveSousItem,
                         model::shared::TXiSousItem* AXiSousItem, model::shared::TXiCompetence* AXiCompetence,
                         model::shared::TXiElementPilierDeCompetence* AXiElementPilierDeCompetence)
      : FXiRelationEleveSousItem(AXiRelationEleveSousItem),
        FXiSousItem(AXiSousItem),
        FXiCompetence(AXiCompetence),
        FXiElementPilierDeCompetence(AXiElementPilierDeCompetence) {}

  // The student's rows whose sub-item's competence's element is of the
  // pillar and the palier, by sub-item then pillar row.
  TCardinalDynArray NumerosArticlesDElevePilierEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPilier,
                                                        Cardinal ANumeroPalier);

 private:
  model::assessment::TXiRelationEleveSousItem* FXiRelationEleveSousItem;        // not owned
  model::shared::TXiSousItem* FXiSousItem;                                      // not owned
  model::shared::TXiCompetence* FXiCompetence;                                  // not owned
  model::shared::TXiElementPilierDeCompetence* FXiElementPilierDeCompetence;    // not owned
};

}  // namespace model::queries
