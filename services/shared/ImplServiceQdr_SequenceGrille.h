#pragma once
// The sequence grids: a name and whether the sequences show on screen and
// in print.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSequenceGrille : public TServiceMarvixDe<mc::IServiceSequenceGrille> {
 public:
  using TServiceMarvixDe<mc::IServiceSequenceGrille>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeSequenceGrille& ASequenceGrille, Cardinal& ANumeroCree) override;
  // The name is cut to 3 characters.
  [[nodiscard]] TRes Creer(const core::String& ANom, bool AAffEcran, bool AAffImpression, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroSequenceGrille) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauSequenceGrille, TOption AOption) override;
};

}  // namespace services::shared
