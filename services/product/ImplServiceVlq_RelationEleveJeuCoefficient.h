#pragma once
// The coefficient set of a student for a marking period (one row at most per
// student and period). Giving a set to students creates, changes or deletes
// each one's row and passes over a student whose row cannot change.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceRelationEleveJeuCoefficient : public TServiceVlqDe<mc::IServiceRelationEleveJeuCoefficient> {
 public:
  using TServiceVlqDe<mc::IServiceRelationEleveJeuCoefficient>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient,
                                         Cardinal& ANumeroCree) override;
  // The student, the set and the period must exist (0 refused for each).
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient, Cardinal ANumeroPeriodeNotation,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroRelationEleveJeuCoefficient,
                                   const mc::TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) override;
  // Set 0 deletes a student's row; a student without one gets a creation
  // attempt, which fails silently. No success is counted.
  [[nodiscard]] TResultat ModifierJeuCoefficientTableauEleves(const TNumeros& ATableauEleves,
                                                              Cardinal ANumeroJeuCoefficient,
                                                              Cardinal ANumeroPeriodeNotation, TOption AOption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationEleveJeuCoefficient) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauRelationsEleveJeuCoefficient,
                                           TOption AOption) override;

 private:
  void AffecterJeuCoefficientAEleve(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                    Cardinal ANumeroPeriodeNotation);
};

}  // namespace services::product
