#pragma once
// The statistical groups of the imported MEF rows. Deleting a group first
// detaches its MEF rows, through the MEF service of this list.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceMEFStat4GEP : public TServiceMarvixDe<mc::IServiceMEFStat4GEP> {
 public:
  using TServiceMarvixDe<mc::IServiceMEFStat4GEP>::TServiceDe;
  ms::TXiMEFStat4GEP& Table() const { return *BaseQdr(FBaseXiQDR).XiMEFStat4GEP(); }

  void CreerSurModele(const mc::TypeMEFStat4GEP& AMEFStat4GEP, Cardinal& ANumeroCree) override;
  // The code is cut to 4 characters.
  void Creer(const String& ACode, Cardinal& ANumeroCree) override;
  void ModifierIndemnitePP(Cardinal ANumeroMEFStat4GEP, bool AIndemnitePP) override;
  void Supprimer(Cardinal ANumeroMEFStat4GEP) override;
};

}  // namespace services::shared
