#pragma once
// The sub-subjects. Deleting one deletes its teaching services first, with
// their own cascades, in its transaction: a failure there keeps it.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceSousMatiere : public TServiceVlqDe<mc::IServiceSousMatiere> {
 public:
  using TServiceVlqDe<mc::IServiceSousMatiere>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeSousMatiere& ASousMatiere, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroMatiereMere, const core::String& ALibelleSousMatiere, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroSousMatiere, const mc::TypeSousMatiere& ASousMatiere) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroSousMatiere, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSousMatiere) override;
};

}  // namespace services::product
