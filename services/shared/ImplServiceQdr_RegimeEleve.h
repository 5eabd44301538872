#pragma once
// The students' boarding regimes. Deleting one first gives the students
// holding it in the previous or the current year regime 0 through the
// student service, in one transaction.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceRegimeEleve : public TServiceMarvixDe<mc::IServiceRegimeEleve> {
 public:
  using TServiceMarvixDe<mc::IServiceRegimeEleve>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  void CreerSurModele(const mc::TypeRegimeEleve& ARegimeEleve, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const core::String& ALibelleLong, const mc::TypeRepasEleve& AGenreRegime, bool AInternat,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelleLong(Cardinal ANumeroRegimeEleve, const core::String& ALibelleLong) override;
  [[nodiscard]] TRes ModifierLibelleCourt(Cardinal ANumeroRegimeEleve, const core::String& ALibelleCourt) override;
  [[nodiscard]] TRes ModifierGenre(Cardinal ANumeroRegimeEleve, const mc::TypeRepasEleve& AGenre) override;
  [[nodiscard]] TRes ModifierCodeSconet(Cardinal ANumeroRegimeEleve, const core::String& ACodeSconet) override;
  [[nodiscard]] TRes ModifierInternat(Cardinal ANumeroRegimeEleve, bool AInternat) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroRegimeEleve) override;
};

}  // namespace services::shared
