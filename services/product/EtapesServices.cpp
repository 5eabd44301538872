#include "services/product/EtapesServices.h"

#include "business/assessment/VlqService.h"
#include "business/people/ServiceVlq_CoefficientGeneral.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"
#include "services/product/ImplServiceVlq_Service.h"

namespace services::product {

namespace {

void TraiterServiceApresCreation(TServiceService& AService, core::Cardinal ANumeroService,
                                 const core::TCardinalDynArray& ACoEnseignants) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  business::assessment::TraiterServiceApresCreation(ANumeroService, ACoEnseignants);
}

void DeplacerDevoirsDuService(TServiceService& AService, core::Cardinal ASource, core::Cardinal ACible,
                              bool ASansDedoublonnage, bool ASansPeriodeCloturee) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  business::assessment::DeplacerDevoirsDuService(ASource, ACible, ASansDedoublonnage, ASansPeriodeCloturee);
}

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

void TraiterServiceDeGroupePourLaClasse(TServiceRelationGroupeEleve& AService, core::Cardinal AServiceDeGroupe,
                                        core::Cardinal AClasse) {
  TBaseCouranteDuService courante(AService.BaseXiVlq());
  business::assessment::TraiterServiceDeGroupePourLaClasse(AServiceDeGroupe, AClasse);
}

}  // namespace

void InstallerEtapesServicesVlq() {
  CrochetsService().TraiterServiceApresCreation = &TraiterServiceApresCreation;
  CrochetsService().DeplacerDevoirsDuService = &DeplacerDevoirsDuService;
  CrochetsService().AppliquerOrdreReleveDeLaClasse = &AppliquerOrdreReleveDeLaClasse;
  CrochetsService().AffecterCoefficientGeneralAuServiceNumero = &AffecterCoefficientGeneralAuServiceNumero;
  CrochetsRelationGroupeEleve().TraiterServiceDeGroupePourLaClasse = &TraiterServiceDeGroupePourLaClasse;
}

}  // namespace services::product
