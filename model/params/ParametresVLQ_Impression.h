#pragma once
// The printing options: the overall average, the page-count alarm, and which
// marks and annotations of teaching services reports and bulletins print.
//
// Scalar setters follow the single-value rule (indexes 0 to 2, one unnamed
// entry); the two records the composite rule (3: "RIA", "ROIS", "ROISS";
// 4: "BIA", "BOIS", "BOISS"; a set travels as its bits).
#include "model/params/Type_ConfigurationImpressionServiceBulletin.h"
#include "model/params/Type_ConfigurationImpressionServiceReleve.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

class TParametresImpression : public objectdb::TParametresBase {
 public:
  enum : core::Integer {
    cImprimerMoyenneGenerale = 0,
    cImpressionAlarmeSurNombrePages = 1,
    cImpressionSeuilAlarmeSurNombrePages = 2,
    cParamImpServicesReleve = 3,
    cParamImpBulletin = 4
  };

  core::String NomClasse() const override { return u"TParametresImpression"; }
  void Initialiser() override;
  void TraiterCommandeModification(core::Integer AIdentifiantMethode,
                                   core::TDictionnaireParametres& AParametres) override;

  void SetImprimerMoyenneGenerale(bool AValeur);
  void SetImpressionAlarmeSurNombrePages(bool AValeur);
  void SetImpressionSeuilAlarmeSurNombrePages(core::Cardinal AValeur);
  void SetParamImpServicesReleve(const TypeConfigurationImpressionServiceReleve& AValeur);
  void SetParamImpBulletin(const TypeParametresImpressionBulletin& AValeur);

  bool ImprimerMoyenneGenerale() const { return FImprimerMoyenneGenerale; }
  bool ImpressionAlarmeSurNombrePages() const { return FImpressionAlarmeSurNombrePages; }
  // The page count above which the alarm is raised.
  core::Cardinal ImpressionSeuilAlarmeSurNombrePages() const { return FImpressionSeuilAlarmeSurNombrePages; }
  const TypeConfigurationImpressionServiceReleve& ParamImpServicesReleve() const { return FParamImpServicesReleve; }
  const TypeParametresImpressionBulletin& ParamImpBulletin() const { return FParamImpBulletin; }

 private:
  bool FImprimerMoyenneGenerale = true;
  bool FImpressionAlarmeSurNombrePages = false;
  core::Cardinal FImpressionSeuilAlarmeSurNombrePages = 100;
  TypeConfigurationImpressionServiceReleve FParamImpServicesReleve;
  TypeParametresImpressionBulletin FParamImpBulletin;
};

}  // namespace model::params
