#pragma once
// The exit regimes. The built-in empty regime can be neither changed nor
// deleted; a deletion reaches no other row.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceRegimeSortie : public TServiceMarvixDe<mc::IServiceRegimeSortie> {
 public:
  using TServiceMarvixDe<mc::IServiceRegimeSortie>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;

  void CreerSurModele(const mc::TypeRegimeSortie& ARegimeSortie, Cardinal& ANumeroCree) override;
  // The code is cut to 3 characters, the description to 255.
  void Creer(const core::String& ACode, const core::String& ADescription, Cardinal& ANumeroCree) override;
  void ModifierCode(Cardinal ANumeroRegimeSortie, const core::String& ACode) override;
  void ModifierDescription(Cardinal ANumeroRegimeSortie, const core::String& ADescription) override;
  void Supprimer(Cardinal ANumeroRegimeSortie) override;
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauRegimesSortie,
                                                             TOption AOption) override;
};

}  // namespace services::shared
