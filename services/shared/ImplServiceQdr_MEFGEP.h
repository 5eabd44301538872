#pragma once
// The MEF rows of the import.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceMEFGEP : public TServiceMarvixDe<mc::IServiceMEFGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceMEFGEP>::TServiceDe;
  ms::TXiMEFGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiMEFGEP(); }

  void CreerSurModele(const mc::TypeMEFGEP& AMEFGEP, Cardinal& ANumeroCree) override;
  // Texts are cut to their capacity: 11, 6 and 40 characters.
  void ModifierMatricule(Cardinal ANumeroMEFGEP, const String& AMatricule) override;
  void ModifierLibelle(Cardinal ANumeroMEFGEP, const String& ALibelle) override;
  void ModifierLibelleLong(Cardinal ANumeroMEFGEP, const String& ALibelleLong) override;
  void ModifierEffectif(Cardinal ANumeroMEFGEP, Cardinal AEffectif) override;
  // The table's write refuses a group that does not exist.
  void ModifierMEFStat4(Cardinal ANumeroMEFGEP, Cardinal ANumeroMEFStat4) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMEFStat4Tableau(const core::TCardinalDynArray& ATableauMEFsGEP, Cardinal ANumeroMEFStat4,
                                                              TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroMEFGEP) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauMEFsGEP,
                                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
