#pragma once
// The guardians' professions. The texts are cut to their fields (40, 10
// and 2 characters). Deleting one removes its links and clears it from the
// guardians, staged ones included, before the row goes.
#include "services/shared/ImplServiceQdr_RelationProfessionSituation.h"

namespace services::shared {

class TServiceProfession : public TServiceMarvixDe<mc::IServiceProfession> {
 public:
  using TServiceMarvixDe<mc::IServiceProfession>::TServiceDe;
  using TRes = TRef<core::IResultat>;
  model::shared::TXiProfession& Table() const { return *BaseQdr(FBaseXiQDR).XiProfession(); }

  [[nodiscard]] TRes CreerSurModele(const mc::TypeProfession& AProfession, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const String& ALibelleLong, const String& ACodeSconet, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelleLong(Cardinal ANumeroProfession, const String& ALibelleLong) override;
  [[nodiscard]] TRes ModifierLibelleCourt(Cardinal ANumeroProfession, const String& ALibelleCourt) override;
  [[nodiscard]] TRes ModifierCodeSconet(Cardinal ANumeroProfession, const String& ACodeSconet) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroProfession) override;
};

}  // namespace services::shared
