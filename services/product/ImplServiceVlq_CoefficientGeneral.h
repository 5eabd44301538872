#pragma once
// The general coefficients of a subject, per class, set, simulation or
// marking period. A coefficient is a grade value (256 is 1.00); the
// official periods (6 and under, 0 included) are all recorded under period 1.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceCoefficientGeneral : public TServiceVlqDe<mc::IServiceCoefficientGeneral> {
 public:
  using TServiceVlqDe<mc::IServiceCoefficientGeneral>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeCoefficientGeneral& ACoefficientGeneral,
                                         Cardinal& ANumeroCree) override;
  // Only the references of the row are checked; the coefficient keeps its low 16 bits.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroMatiere, Cardinal ANumeroSimulation, Cardinal ANumeroJeuCoefficient,
                                Cardinal ANumeroClasse, Cardinal ACoefficient, Cardinal ANumeroPeriodeNotation,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroCoefficientGeneral,
                                   const mc::TypeCoefficientGeneral& ACoefficientGeneral) override;
  [[nodiscard]] TResultat ModifierValeurCoefficient(Cardinal ANumeroCoefficientGeneral, Cardinal ACoefficient) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroCoefficientGeneral) override;
};

}  // namespace services::product
