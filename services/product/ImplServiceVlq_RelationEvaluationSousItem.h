#pragma once
// The items an evaluation assesses, each a sub-item or a competence. A new
// item of an evaluation acquired by default gives the students of its
// service's class or group, present on the evaluation's date, the result
// "acquired" dated today brought into the school year; results already there
// stay. Only the deletion opens a transaction (the item's results go with it).
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace model::assessment {
struct TypeRelationEvaluationSousItem;
}

namespace services::product {

using core::TRef;

class TServiceRelationEvaluationSousItem
    : public TServiceVlqDe<model::contracts::IServiceRelationEvaluationSousItem> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationEvaluationSousItem>::TServiceDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerAvecSousItem(Cardinal ANumeroEvaluation, Cardinal ANumeroSousItem,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat CreerAvecCompetence(Cardinal ANumeroEvaluation, Cardinal ANumeroCompetence,
                                              Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat CreerListe(
      const model::contracts::TypeRelationEvaluationSousItemArray& ATableauRelationsEvaluationSousItem) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationEvaluationSousItem) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauRelationsEvaluationSousItem, TOption AOption) override;
  [[nodiscard]] TResultat PostTraitementSurAcquisParDefaut(Cardinal ANumeroEvaluation, Cardinal ANumeroRelationESI) override;

 private:
  Cardinal CreerPuisCompleter(const model::assessment::TypeRelationEvaluationSousItem& ARelation);
  Cardinal CreerPuisCompleter(Cardinal ANumeroEvaluation, Cardinal ANumeroSousItem, Cardinal ANumeroCompetence);
};

}  // namespace services::product
