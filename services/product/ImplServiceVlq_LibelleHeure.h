#pragma once
// The hour labels' service. A whole table of labels whose start or end
// array is shorter than its array of places is refused (core::EResultat)
// before any label changes.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceLibelleHeure : public TServiceVlqDe<mc::IServiceLibelleHeure> {
 public:
  using TServiceVlqDe<mc::IServiceLibelleHeure>::TServiceDe;
  void ModifierStrHeure(mc::TypePositionPlage APosition, Cardinal APlace, const core::String& AStrHeure) override;
  void ModifierHeure(mc::TypePositionPlage APosition, Cardinal APlace, core::TDateTime AHeure) override;
  void ModifierVisibleEcran(mc::TypePositionPlage APosition, Cardinal APlace, bool AVisible) override;
  void ModifierVisibleImpression(mc::TypePositionPlage APosition, Cardinal APlace, bool AVisible) override;
  void ModifierTableauHoraire(const core::TCardinalDynArray& ATableauPlaces,
                              const std::vector<core::String>& ATableauHorairesDebut,
                              const std::vector<core::String>& ATableauHorairesFin) override;
};

}  // namespace services::product
