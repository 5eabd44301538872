#pragma once
// The internship subjects. Deleting one deletes, through their services and
// in one transaction, the internship offers and then the internships that
// have it as their subject.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSujetDeStage : public TServiceMarvixDe<mc::IServiceSujetDeStage> {
 public:
  using TServiceMarvixDe<mc::IServiceSujetDeStage>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeSujetDeStage& ASujetDeStage, Cardinal& ANumeroCree) override;
  // The label is cut to 255 characters.
  [[nodiscard]] TRes Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroSujetDeStage, const core::String& ALibelle) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroSujetDeStage) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauSujetsDeStage, TOption AOption) override;
};

}  // namespace services::shared
