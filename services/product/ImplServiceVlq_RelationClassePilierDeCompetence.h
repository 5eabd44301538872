#pragma once
// The pillars a class works, each at a stage. A new row gives the students
// whose last class is the class their missing pillar validations, one per
// default language service, row by row (a failure leaves the rows made
// before it). The deletion, in one transaction, takes those validations and
// the class's evaluation items of the pillar and stage, and the evaluations
// left without items.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationClassePilierDeCompetence
    : public TServiceVlqDe<model::contracts::IServiceRelationClassePilierDeCompetence> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationClassePilierDeCompetence>::TServiceDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(
      const model::contracts::TypeRelationClassePilierDeCompetence& ARelationClassePilierDeCompetence,
      Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationClassePilierDeCompetence) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableau, TOption AOption) override;
};

}  // namespace services::product
