#pragma once
// The sub-items of a competence, ordered within it. An exchange of orders
// passes through the lowest 32-bit integer. A deletion takes, in one
// transaction, the students' sub-item rows and the evaluations' links to
// it, with the evaluations left without any link; then every remaining
// sub-item of its competence is rewritten with Ordre 1, 2, 3 ... in order.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSousItem : public TServiceMarvixDe<mc::IServiceSousItem> {
 public:
  using TServiceMarvixDe<mc::IServiceSousItem>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeSousItem& ASousItem, Cardinal& ANumeroCree) override;
  // The stored Ident is kept; no modifiability check.
  [[nodiscard]] TRes Modifier(Cardinal ANumeroSousItem, const mc::TypeSousItem& ASousItem) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroSousItem, const core::String& ALibelle) override;
  [[nodiscard]] TRes ModifierCode(Cardinal ANumeroSousItem, const core::String& ACode) override;
  [[nodiscard]] TRes EchangerOrdre(Cardinal ANumeroSousItemA, Cardinal ANumeroSousItemB) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroSousItem) override;
};

}  // namespace services::shared
