#pragma once
// The AHE entries. Texts are cut to their field (code 4, label 10, long
// label 40). Deletion checks nothing but the row's existence and cascades
// nothing.
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

class TServiceAHE : public TServiceMarvixDe<mc::IServiceAHE> {
 public:
  using TServiceMarvixDe<mc::IServiceAHE>::TServiceDe;
  model::shared::TXiAHE& Table() const { return *BaseQdr(FBaseXiQDR).XiAHE(); }

  void CreerSurModele(const mc::TypeAHE& AAHE, Cardinal& ANumeroCree) override;
  void ModifierCode(Cardinal ANumeroAHE, const String& ACode) override;
  void ModifierLibelle(Cardinal ANumeroAHE, const String& ALibelle) override;
  void ModifierLibelleLong(Cardinal ANumeroAHE, const String& ALibelleLong) override;
  void ModifierGenre(Cardinal ANumeroAHE, mc::TypeGenreAHE AGenre) override;
  [[nodiscard]] TRef<core::IResultat> ModifierGenreTableau(const core::TCardinalDynArray& ATableauAHE, mc::TypeGenreAHE AGenre,
                                                           TypeOptionOperationTableau AOption) override;
  void ModifierDepuisGEP(Cardinal ANumeroAHE, bool ADepuisGEP) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDepuisGEPTableau(const core::TCardinalDynArray& ATableauAHE, bool ADepuisGEP,
                                                               TypeOptionOperationTableau AOption) override;
  void Supprimer(Cardinal ANumeroAHE) override;
};

}  // namespace services::shared
