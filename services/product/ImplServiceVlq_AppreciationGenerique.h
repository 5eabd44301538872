#pragma once
// The ready-made appraisal texts, each of a family (which must exist),
// common (teacher 0) or a teacher's own. A deletion needs only the row to
// exist.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceAppreciationGenerique : public TServiceVlqDe<mc::IServiceAppreciationGenerique> {
 public:
  using TServiceVlqDe<mc::IServiceAppreciationGenerique>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeAppreciationGenerique& AAppreciationGenerique,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroFamilleGenerique, const core::String& ALibelle,
                                Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroAppreciationGenerique, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroAppreciationGenerique) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauAppreciationGeneriques,
                                           TOption AOption) override;
};

}  // namespace services::product
