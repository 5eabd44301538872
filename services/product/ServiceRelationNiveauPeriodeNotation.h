#pragma once
// The rows that tie a marking period to a level. Both ends are required.
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

class TServiceRelationNiveauPeriodeNotation
    : public TServiceVlqDe<model::contracts::IServiceRelationNiveauPeriodeNotation> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationNiveauPeriodeNotation>::TServiceDe;
  model::assessment::TXiRelationNiveauPeriodeNotation& Table() const {
    return *BaseVlq(FBaseXiVlq).XiRelationNiveauPeriodeNotation();
  }

  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationNiveauPeriodeNotation& ARelation,
                                                           Cardinal& ANumeroCree) override;
  [[nodiscard]] core::TRef<core::IResultat> Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau,
                                                  Cardinal& ANumeroCree) override;
  [[nodiscard]] core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override;
};

}  // namespace services::product
