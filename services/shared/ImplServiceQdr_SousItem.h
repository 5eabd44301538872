#pragma once
// The sub-items of a competence, ordered within it. An exchange of orders
// passes through the lowest 32-bit integer. A deletion takes, in one
// transaction, the students' sub-item rows and the evaluations' links to
// it, with the evaluations left without any link; then every remaining
// sub-item of its competence is rewritten with Ordre 1, 2, 3 ... in order.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace model::queries {
class TBaseXiVlq;
}

namespace services::shared {

namespace mc = model::contracts;

// The evaluations' links ARelations deleted, then those of their evaluations
// left without any link (both OOT_AnnulerSiErreur): the deletions of a
// competence and of a sub-item end the same way.
void SupprimerRelationsEvaluation(model::queries::TBaseXiVlq& ABase, const objectdb::TListeProxiesServicesInvocables& AListe,
                                  const core::TCardinalDynArray& ARelations);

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
  // The same deletion without a transaction of its own, for a caller whose
  // transaction holds it and is rolled back whenever this raises (the
  // competence's deletion): the same writes, in the same order, without a
  // level opened and folded for every sub-item.
  void SupprimerDansLaTransaction(Cardinal ANumeroSousItem);

 private:
  void Detruire(Cardinal ANumeroSousItem);
};

}  // namespace services::shared
