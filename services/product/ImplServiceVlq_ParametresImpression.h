#pragma once
// The printing settings' service. A page-count alarm threshold of 0 is
// ignored.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceParametresImpression : public TServiceVlqDe<mc::IServiceParametresImpression> {
 public:
  using TServiceVlqDe<mc::IServiceParametresImpression>::TServiceDe;
  void ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) override;
  void ModifierImpressionAlarmeSurNombrePages(bool AAlarme) override;
  void ModifierImpressionSeuilAlarmeSurNombrePages(Cardinal ASeuilAlarme) override;
  void ModifierParamImpServicesReleve(bool AImprimerAnnotation, const mc::TypeOptionsImpressionServiceReleve& AOptionsService,
                                      const mc::TypeOptionsImpressionServiceReleve& AOptionsSousService) override;
  void ModifierParamImpBulletin(bool AImprimerAnnotation, const mc::TypeOptionsImpressionServiceBulletin& AOptionsService,
                                const mc::TypeOptionsImpressionServiceBulletin& AOptionsSousService) override;
};

}  // namespace services::product
