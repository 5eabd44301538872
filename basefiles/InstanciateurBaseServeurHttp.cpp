#include "basefiles/InstanciateurBaseServeurHttp.h"

#include "app/ConfigurationFichierExterne.h"
#include "app/OptionsApplication.h"
#include "basefiles/NetControleBaseVlq.h"
#include "basefiles/VlqNetBaseServeurHttp.h"
#include "core/ServicesApplication.h"
#include "web/pages/HttpDivers.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/ObjetsReseau.h"
#include "services/product/ImplServiceVlq_ParametresPropriete.h"
#include "services/product/RegistresServicesVlq.h"

namespace basefiles {

void TInstanciateurBaseServeurHttp::InstancierBase(core::Cardinal ARang, std::unique_ptr<objectdb::TBaseXi>& ABaseXi,
                                                   app::TNetBaseDetenue& ANetBase) {
  std::unique_ptr<model::queries::TBaseXiVlq> xi = model::queries::TBaseXiVlq::Creer(ARang);
  // The stored files of the base: under the folders the web server is given,
  // for the base's identifier as the received base holds it.
  model::queries::TBaseXiVlq* base = xi.get();
  xi->XiFichierExterne()->SetInstanciateurConfiguration(app::InstanciateurConfigurationFichierExterneServeurHttp(
      [base] { return base->ParametresPropriete()->IdentificateurBase(); }));
  ANetBase = core::Creer<TVlqNetBaseServeurHttp>(ARang, &CreerControleBaseAvecParametresVlq,
                                                 GetListeNetFormatterClass(), core::GestionnaireEvenements(),
                                                 static_cast<objectdb::IPersonnalisationNetBase*>(this), xi.get());
  ABaseXi = std::move(xi);
}

core::TRef<objectdb::IListeNetFormatterClass> TInstanciateurBaseServeurHttp::GetListeNetFormatterClass() {
  if (!FListeFormatters) FListeFormatters = ListeNetFormatterClassVlq();
  return FListeFormatters;
}

void TInstanciateurBaseServeurHttp::InstallerProxies(objectdb::TNetBase& ABase, objectdb::TInterlocuteur* AInterlocuteur) {
  objectdb::TBaseXi* xi = ABase.GetBaseXi();
  InstallerProxies(ABase, core::Creer<services::product::TProxiesServicesDistantsServeurHttpVLQ>(AInterlocuteur, &ABase, xi));
}

void TInstanciateurBaseServeurHttp::InstallerProxies(objectdb::TNetBase& ABase, objectdb::PListeProxies ADistants) {
  objectdb::TBaseXi* xi = ABase.GetBaseXi();
  if (!xi) throw std::logic_error("the service lists need the in-memory base attached");
  objectdb::PListeProxies locaux = core::Creer<services::product::TProxiesServicesLocauxVlq>(xi, &ABase);
  CopierProxiesLocauxServeurHttp(*locaux, *ADistants);
  ABase.SetProxiesServicesDistants(std::move(ADistants));
  ABase.SetProxiesServicesLocaux(std::move(locaux));
}

void CopierProxiesLocauxServeurHttp(const objectdb::TListeProxiesServicesInvocables& ALocaux,
                                    objectdb::TListeProxiesServicesInvocables& ADistants) {
  for (const core::TGUID& guid : {kServicesEtablissementsLocaux, kServicesDisciplinesLocaux})
    if (ALocaux.ProxyRecense(guid)) ADistants.SetProxy(guid, ALocaux.GetProxy(guid));
}

std::vector<core::TGUID> InstallerBaseServeurHttp(core::IPersistanceParametresApplicatif&) {
  const auto instanciateur = core::CreerRef<TInstanciateurBaseServeurHttp>();
  app::GetNetBase(0, instanciateur.Get());
  InstallerPrioriteFichiersAffiches();
  InstallerSauvegardeServeurImposee();
  return {};
}

void InstallerSauvegardeServeurImposee() {
  services::product::CrochetsParametresPropriete().SauvegardeServeur = [] {
    return app::OptionsApplication().sauvegardeserveur.changementinterdit;
  };
}

void InstallerPrioriteFichiersAffiches() {
  web::pages::InstallerPrioriteTelechargementFichierExterne([](core::Cardinal ANumero, core::Integer APriorite) {
    if (auto* base = dynamic_cast<TVlqNetBaseServeurHttp*>(app::TCustomInstanciateurBase::NetBasePublieeOuNil()))
      base->RendrePrioritaireTelechargementFichierExterne(ANumero, APriorite);
  });
}

}  // namespace basefiles
