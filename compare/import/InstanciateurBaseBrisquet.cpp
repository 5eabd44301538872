#include "compare/import/InstanciateurBaseBrisquet.h"

#include "basefiles/NetControleBaseVlq.h"
#include "basefiles/VlqFormattersBrisquet.h"
#include "basefiles/VlqNetBaseAuxiliaire.h"
#include "app/ConfigurationFichierExterne.h"
#include "core/ServicesApplication.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "services/product/ServiceFichierExterne.h"
#include "services/product/RegistresServicesVlq.h"
#include "services/shared/RegistreServices.h"

namespace compare::import {

void TInstanciateurClientServeurBaseBrisquet::InstancierBase(core::Cardinal ARang,
                                                              std::unique_ptr<objectdb::TBaseXi>& ABaseXi,
                                                              app::TNetBaseDetenue& ANetBase) {
  std::unique_ptr<model::queries::TBaseXiVlq> xi = model::queries::TBaseXiVlq::Creer(ARang);
  // Its documents' folders are the product's, for the identifier the teacher base holds.
  model::queries::TBaseXiVlq* base = xi.get();
  xi->XiFichierExterne()->SetInstanciateurConfiguration(app::TInstanciateurConfigurationFichierExterneVlq(
      [base] { return base->ParametresPropriete()->IdentificateurBase(); }));
  auto net = core::Creer<basefiles::TVlqNetBaseAuxiliaire>(
      ARang, &basefiles::CreerControleBaseAvecParametresVlq, GetListeNetFormatterClass(), core::GestionnaireEvenements(),
      static_cast<objectdb::IPersonnalisationNetBase*>(this), xi.get());
  net->SetGestionnaireResultatVerrouillage(&FGestionnaireVerrouillage);
  ANetBase = std::move(net);
  ABaseXi = std::move(xi);
}

void TInstanciateurClientServeurBaseBrisquet::ApresInstanciation(objectdb::TNetBase& ANetBase) {
  app::TCustomInstanciateurBase::ApresInstanciation(ANetBase);
  auto proxies = core::Creer<services::product::TProxiesServicesLocauxVlq>(ANetBase.GetBaseXi(), &ANetBase);
  // The teacher base's documents are reached through the plain service over its own table.
  services::shared::Creer<services::product::TServiceFichierExterne>(proxies.get(), ANetBase.GetBaseXi(), &ANetBase);
  ANetBase.SetProxiesServicesLocaux(std::move(proxies));
}

core::TRef<objectdb::IListeNetFormatterClass> TInstanciateurClientServeurBaseBrisquet::GetListeNetFormatterClass() {
  if (!FListeFormatters) FListeFormatters = basefiles::ListeNetFormatterClassBrisquet();
  return FListeFormatters;
}

}  // namespace compare::import
