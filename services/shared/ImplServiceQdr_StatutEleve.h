#pragma once
// The students' statuses. Deleting one clears it, year by year (the
// previous one, then the current one), from the students holding it,
// through the student service, in one transaction.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceStatutEleve : public TServiceMarvixDe<mc::IServiceStatutEleve> {
 public:
  using TServiceMarvixDe<mc::IServiceStatutEleve>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeStatutEleve& AStatutEleve, Cardinal& ANumeroCree) override;
  // The labels and the code are cut to 40, 10 and 2 characters.
  [[nodiscard]] TRes Creer(const core::String& ALibelleLong, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelleLong(Cardinal ANumeroStatutEleve, const core::String& ALibelleLong) override;
  [[nodiscard]] TRes ModifierLibelleCourt(Cardinal ANumeroStatutEleve, const core::String& ALibelleCourt) override;
  [[nodiscard]] TRes ModifierCodeSconet(Cardinal ANumeroStatutEleve, const core::String& ACodeSconet) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroStatutEleve) override;
};

}  // namespace services::shared
