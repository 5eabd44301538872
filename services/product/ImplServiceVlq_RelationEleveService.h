#pragma once
// A student's membership of a teaching service for a grading period, with
// its bonus (stored in 16 bits: the low 16 bits of the value given).
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationEleveService : public TServiceVlqDe<model::contracts::IServiceRelationEleveService> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationEleveService>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationEleveService& ARelationEleveService,
                                                     Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeNotationService, Cardinal ABonus,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierBonus(Cardinal ANumeroRelationEleveService, Cardinal ABonus) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNumeroRelationPeriodeService(Cardinal ANumeroRelationEleveService,
                                                                           Cardinal ANumeroRelationPeriodeNotationService) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroRelationEleveService) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsEleveService,
                                                       TOption AOption) override;
};

}  // namespace services::product
