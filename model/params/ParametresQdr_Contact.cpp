#include "model/params/ParametresQdr_Contact.h"

#include "model/params/ModificationParametres.h"
#include "model/params/ParametresSelonPays.h"

namespace model::params {

void TParametresContact::Initialiser() { FIndicatifTelephonique = ParametresSelonPays().IndicatifTelephoniqueDef; }

void TParametresContact::SetIndicatifTelephonique(const String& AIndicatifTelephonique) {
  ModifierParametre(*this, FIndicatifTelephonique, AIndicatifTelephonique, cIndicatifTelephonique,
                    [&] { return core::TCustomParametres{MakeChaine(FIndicatifTelephonique)}; });
}

void TParametresContact::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                     core::TDictionnaireParametres& AParametres) {
  if (AIdentifiantMethode == cIndicatifTelephonique) SetIndicatifTelephonique(AParametres.GetChaine(u""));
}

}  // namespace model::params
