#include "business/assessment/ContexteCalculMoyenne.h"

#include "platform/ContexteProcessus.h"

namespace business::assessment {

namespace {

const TRequetesCalculMoyenneFixes GRequetesParDefaut(TContexteCalculMoyenne::BaremeParDefaut);

std::unique_ptr<IRequetesCalculMoyenne>& Installees() {
  static std::unique_ptr<IRequetesCalculMoyenne> requetes;
  static const platform::EnregistrementEtat enregistrement("business.assessment.ContexteCalculMoyenne",
                                                           [] { requetes.reset(); });
  return requetes;
}

}  // namespace

const IRequetesCalculMoyenne& TContexteCalculMoyenne::Requetes() {
  if (const auto& installees = Installees()) return *installees;
  return GRequetesParDefaut;
}

void TContexteCalculMoyenne::Installer(std::unique_ptr<IRequetesCalculMoyenne> ARequetes) {
  Installees() = std::move(ARequetes);
}

void TContexteCalculMoyenne::FixerBareme(TypeNote ABareme) {
  Installer(std::make_unique<TRequetesCalculMoyenneFixes>(ABareme));
}

void TContexteCalculMoyenne::Reinitialiser() { Installees().reset(); }

}  // namespace business::assessment
