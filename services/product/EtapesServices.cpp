#include "services/product/EtapesServices.h"

#include "business/assessment/VlqService.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_Service.h"

namespace services::product {

namespace {

void AppliquerOrdreReleveDeLaClasse(TServiceService& AService, core::Cardinal AClasse,
                                    const core::TCardinalDynArray& AClasses) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  business::assessment::AppliquerOrdreReleveDeLaClasse(AClasse, AClasses);
}

}  // namespace

void InstallerEtapesServicesVlq() { CrochetsService().AppliquerOrdreReleveDeLaClasse = &AppliquerOrdreReleveDeLaClasse; }

}  // namespace services::product
