#pragma once
// The establishment's telephone country code, prefixed to the numbers the
// contact views show. Its one setter follows the parameter-set rule; the
// code is compared exactly, letter case included.
#include "objectdb/ParametresBase.h"

namespace model::params {

class TParametresContact : public objectdb::TParametresBase {
 public:
  enum : core::Integer { cIndicatifTelephonique = 0 };

  core::String NomClasse() const override { return u"TParametresContact"; }
  // The installation country's code.
  void Initialiser() override;
  void TraiterCommandeModification(core::Integer AIdentifiantMethode,
                                   core::TDictionnaireParametres& AParametres) override;

  void SetIndicatifTelephonique(const core::String& AIndicatifTelephonique);
  const core::String& IndicatifTelephonique() const { return FIndicatifTelephonique; }

 private:
  core::String FIndicatifTelephonique;
};

}  // namespace model::params
