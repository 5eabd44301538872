#include "services/product/EtapesServices.h"

#include "business/assessment/VlqService.h"
#include "business/people/ServiceVlq_CoefficientGeneral.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_Service.h"

namespace services::product {

namespace {

void AppliquerOrdreReleveDeLaClasse(TServiceService& AService, core::Cardinal AClasse,
                                    const core::TCardinalDynArray& AClasses) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  business::assessment::AppliquerOrdreReleveDeLaClasse(AClasse, AClasses);
}

void AffecterCoefficientGeneralAuServiceNumero(TServiceService& AService, core::Cardinal ANumeroService,
                                               core::Word ACoefficient, core::Cardinal APeriode) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  business::people::ModifierCoefficientGeneralDuServiceNumero(ANumeroService, ACoefficient, APeriode);
}

}  // namespace

void InstallerEtapesServicesVlq() {
  CrochetsService().AppliquerOrdreReleveDeLaClasse = &AppliquerOrdreReleveDeLaClasse;
  CrochetsService().AffecterCoefficientGeneralAuServiceNumero = &AffecterCoefficientGeneralAuServiceNumero;
}

}  // namespace services::product
