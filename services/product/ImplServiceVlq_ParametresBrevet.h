#pragma once
// The national-exam settings' service. An ordinal read off the link that
// names no rounding or kind is refused (core::EResultat) and changes nothing.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceParametresBrevet : public TServiceVlqDe<mc::IServiceParametresBrevet> {
 public:
  using TServiceVlqDe<mc::IServiceParametresBrevet>::TServiceDe;
  void ModifierArrondiGeneral(mc::TypeArrondi AArrondiGeneral) override;
  void ModifierSeuilAffectationMaitrise(mc::TypeGenreAffectationAuto AGenre, Cardinal ASeuil) override;
  void ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) override;
};

}  // namespace services::product
