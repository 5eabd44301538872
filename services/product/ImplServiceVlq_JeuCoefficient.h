#pragma once
// The coefficient sets of a class for a marking period. Deleting one takes
// its students' rows and its general coefficients first, through their
// services, in its transaction: when one cannot go, nothing does.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceJeuCoefficient : public TServiceVlqDe<mc::IServiceJeuCoefficient> {
 public:
  using TServiceVlqDe<mc::IServiceJeuCoefficient>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeJeuCoefficient& AJeuCoefficient, Cardinal& ANumeroCree) override;
  // The class and the period must exist (0 refused); the label is cut to 12.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroClasse, const core::String& ALibelle, Cardinal ANumeroPeriodeNotation,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroJeuCoefficient, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroJeuCoefficient) override;
};

}  // namespace services::product
