#include "compare/import/InstanciateurBaseBrisquet.h"

#include "basefiles/NetControleBaseVlq.h"
#include "basefiles/VlqFormattersBrisquet.h"
#include "basefiles/VlqNetBaseAuxiliaire.h"
#include "core/ServicesApplication.h"
#include "model/queries/BaseXiVlq.h"
#include "services/product/RegistresServicesVlq.h"

namespace compare::import {

void TInstanciateurClientServeurBaseBrisquet::InstancierBase(core::Cardinal ARang,
                                                              std::unique_ptr<objectdb::TBaseXi>& ABaseXi,
                                                              app::TNetBaseDetenue& ANetBase) {
  std::unique_ptr<model::queries::TBaseXiVlq> xi = model::queries::TBaseXiVlq::Creer(ARang);
  auto net = core::Creer<basefiles::TVlqNetBaseAuxiliaire>(
      ARang, &basefiles::CreerControleBaseAvecParametresVlq, GetListeNetFormatterClass(), core::GestionnaireEvenements(),
      static_cast<objectdb::IPersonnalisationNetBase*>(this), xi.get());
  net->SetGestionnaireResultatVerrouillage(&FGestionnaireVerrouillage);
  ANetBase = std::move(net);
  ABaseXi = std::move(xi);
}

void TInstanciateurClientServeurBaseBrisquet::ApresInstanciation(objectdb::TNetBase& ANetBase) {
  app::TCustomInstanciateurBase::ApresInstanciation(ANetBase);
  ANetBase.SetProxiesServicesLocaux(
      core::Creer<services::product::TProxiesServicesLocauxVlq>(ANetBase.GetBaseXi(), &ANetBase));
}

core::TRef<objectdb::IListeNetFormatterClass> TInstanciateurClientServeurBaseBrisquet::GetListeNetFormatterClass() {
  if (!FListeFormatters) FListeFormatters = basefiles::ListeNetFormatterClassBrisquet();
  return FListeFormatters;
}

}  // namespace compare::import
