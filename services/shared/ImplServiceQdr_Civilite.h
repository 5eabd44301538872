#pragma once
// The civilities' service. Deleting a civility first clears it, through
// their services, on the inspectors, parents, staff, teachers, staging
// parents, internship masters and companies' responsible persons that name
// it, in the deletion's transaction: one refusal changes nothing.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceCivilite : public TServiceMarvixDe<mc::IServiceCivilite> {
 public:
  using TServiceMarvixDe<mc::IServiceCivilite>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeCivilite& ACivilite, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const core::String& ANomCivilite, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierNom(Cardinal ANumeroCivilite, const core::String& ANom) override;
  [[nodiscard]] TRes ModifierOrigineCreation(Cardinal ANumeroCivilite, mc::TypeOrigineCreationCivilite AOrigineCreation) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroCivilite) override;
};

}  // namespace services::shared
