#pragma once
// The students a homework item is set for, with the day each did it.
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceRelationTravailAFaireEleve : public TServiceVlqDe<mc::IServiceRelationTravailAFaireEleve> {
 public:
  using TServiceVlqDe<mc::IServiceRelationTravailAFaireEleve>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  model::schoollife::TXiRelationTravailAFaireEleve& Table() const {
    return *BaseVlq(FBaseXiVlq).XiRelationTravailAFaireEleve();
  }

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationTravailAFaireEleve& ARelation, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroTravailAFaire, core::TDateTime ADateRealisation,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDateRealisation(Cardinal ANumero, core::TDateTime ADateRealisation) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableau, TOption AOption) override;
};

}  // namespace services::product
