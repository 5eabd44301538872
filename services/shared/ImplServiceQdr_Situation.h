#pragma once
// The guardians' situations (employed, retired...): texts kept whole.
// Deleting one removes its links and clears it from the guardians, staged
// ones included, before the row goes.
#include "services/shared/ImplServiceQdr_RelationProfessionSituation.h"

namespace services::shared {

class TServiceSituation : public TServiceMarvixDe<mc::IServiceSituation> {
 public:
  using TServiceMarvixDe<mc::IServiceSituation>::TServiceDe;
  model::shared::TXiSituation& Table() const { return *BaseQdr(FBaseXiQDR).XiSituation(); }

  void CreerSurModele(const mc::TypeSituation& ASituation, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelleLong, const String& ALibelleCourt, Cardinal& ANumeroCree) override;
  void ModifierLibelleLong(Cardinal ANumeroSituation, const String& ALibelleLong) override;
  void ModifierLibelleCourt(Cardinal ANumeroSituation, const String& ALibelleCourt) override;
  void ModifierCodeSconet(Cardinal ANumeroSituation, const String& ACodeSconet) override;
  void Supprimer(Cardinal ANumeroSituation) override;
};

}  // namespace services::shared
