#include "services/product/ImplServiceVlq_ParametresImpression.h"

#include "model/params/ParametresVLQ_Impression.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;

namespace {

mp::TParametresImpression& Impression(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).ParametresImpression(); }

// The contracts carry an option set as its one byte, bit n for option n.
template <class M, class C>
auto OptionsDe(const C& AOptions) {
  return M::CardinalEnEnsemble(*reinterpret_cast<const core::Byte*>(&AOptions));
}

}  // namespace

void TServiceParametresImpression::ModifierImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) {
  Impression(FBaseXiVlq).SetImprimerMoyenneGenerale(AImprimerMoyenneGenerale);
}
void TServiceParametresImpression::ModifierImpressionAlarmeSurNombrePages(bool AAlarme) {
  Impression(FBaseXiVlq).SetImpressionAlarmeSurNombrePages(AAlarme);
}
void TServiceParametresImpression::ModifierImpressionSeuilAlarmeSurNombrePages(Cardinal ASeuilAlarme) {
  if (ASeuilAlarme == 0) return;
  Impression(FBaseXiVlq).SetImpressionSeuilAlarmeSurNombrePages(ASeuilAlarme);
}

void TServiceParametresImpression::ModifierParamImpServicesReleve(
    bool AImprimerAnnotation, const mc::TypeOptionsImpressionServiceReleve& AOptionsService,
    const mc::TypeOptionsImpressionServiceReleve& AOptionsSousService) {
  using M = mp::TMethodesOptionsImpressionServiceReleve;
  mp::TypeConfigurationImpressionServiceReleve c;
  c.Imprimer[static_cast<size_t>(mp::TypeGenreServiceReleve::ServiceReleve)] = OptionsDe<M>(AOptionsService);
  c.Imprimer[static_cast<size_t>(mp::TypeGenreServiceReleve::SousServiceReleve)] = OptionsDe<M>(AOptionsSousService);
  c.ImprimerAnnotation = AImprimerAnnotation;
  Impression(FBaseXiVlq).SetParamImpServicesReleve(c);
}

void TServiceParametresImpression::ModifierParamImpBulletin(
    bool AImprimerAnnotation, const mc::TypeOptionsImpressionServiceBulletin& AOptionsService,
    const mc::TypeOptionsImpressionServiceBulletin& AOptionsSousService) {
  using M = mp::TMethodesOptionsImpressionServiceBulletin;
  mp::TypeParametresImpressionBulletin c;
  c.Imprimer[static_cast<size_t>(mp::TypeGenreServiceBulletin::Service)] = OptionsDe<M>(AOptionsService);
  c.Imprimer[static_cast<size_t>(mp::TypeGenreServiceBulletin::SousService)] = OptionsDe<M>(AOptionsSousService);
  c.ImprimerAnnotation = AImprimerAnnotation;
  Impression(FBaseXiVlq).SetParamImpBulletin(c);
}

}  // namespace services::product
