#pragma once
// The sequences of the timetable grid (a code, a first slot, a length).
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSequence : public TServiceMarvixDe<mc::IServiceSequence> {
 public:
  using TServiceMarvixDe<mc::IServiceSequence>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeSequence& ASequence, Cardinal& ANumeroCree) override;
  // The code is cut to 2 characters.
  [[nodiscard]] TRes Creer(const core::String& ACode, Cardinal APlaceDebut, Cardinal ADuree, Cardinal& ANumeroCree) override;
  // The record replaces the row, the row's Ident kept.
  [[nodiscard]] TRes Modifier(Cardinal ANumeroSequence, const mc::TypeSequence& ASequence) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroSequence) override;
};

}  // namespace services::shared
