#pragma once
// The marks: one per student and assignment. The value is stored as given,
// neither compared with the assignment's scale nor held back by its lock;
// with the update flag, the assignment's statistics (and its totals row)
// follow. No transaction of their own: each joins the caller's.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceNoteDEleve : public TServiceVlqDe<mc::IServiceNoteDEleve> {
 public:
  using TServiceVlqDe<mc::IServiceNoteDEleve>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeNoteDEleve& ANoteDEleve, Cardinal& ANumeroCree) override;
  // The student and the assignment must exist (0 refused); the low 16 bits
  // of ANote are kept.
  [[nodiscard]] TResultat Creer(Cardinal ANote, Cardinal ANumeroEleve, Cardinal ANumeroDevoir, bool AMAJDevoir,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierValeur(Cardinal ANumeroNoteDEleve, Cardinal ANote, bool AMAJDevoir) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroNoteDEleve, bool AAvecMAJDevoir) override;
};

}  // namespace services::product
