#pragma once
// The national exams a class or a student is registered for. The exams
// made with the base are neither changed nor deleted; deleting one made by
// a user first leaves its classes and students without exam and removes
// its disciplines, through their services, in the deletion's transaction.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceExamenScolaire : public TServiceMarvixDe<mc::IServiceExamenScolaire> {
 public:
  using TServiceMarvixDe<mc::IServiceExamenScolaire>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  // Texts cut to 20, 50, 80 and 50 characters.
  [[nodiscard]] TRes Creer(mc::TypeOrigineCreationExamenScolaire AOrigineCreation, const core::String& AAbreviation,
                           const core::String& ALibelleCourt, const core::String& ALibelleLong,
                           const core::String& ALibelleOption, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierOrigineCreation(Cardinal ANumeroExamenScolaire,
                                             mc::TypeOrigineCreationExamenScolaire AOrigineCreation) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroExamenScolaire) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauExamenScolaires, TOption AOption) override;
};

}  // namespace services::shared
