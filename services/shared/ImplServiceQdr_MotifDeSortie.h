#pragma once
// The reasons why a student left the school. Deleting one clears it, through
// the student service, from every student who left for it, in one
// transaction: when one student cannot change, nothing does and the reason
// stays.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceMotifDeSortie : public TServiceMarvixDe<mc::IServiceMotifDeSortie> {
 public:
  using TServiceMarvixDe<mc::IServiceMotifDeSortie>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeMotifDeSortie& AMotifDeSortie, Cardinal& ANumeroCree) override;
  // The labels and the code are cut to 40, 10 and 2 characters; the long
  // label is unique.
  [[nodiscard]] TRes Creer(const core::String& ALibelleLong, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelleLong(Cardinal ANumeroMotifDeSortie, const core::String& ALibelleLong) override;
  [[nodiscard]] TRes ModifierLibelleCourt(Cardinal ANumeroMotifDeSortie, const core::String& ALibelleCourt) override;
  [[nodiscard]] TRes ModifierCodeSconet(Cardinal ANumeroMotifDeSortie, const core::String& ACodeSconet) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroMotifDeSortie) override;
};

}  // namespace services::shared
