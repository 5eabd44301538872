#include "services/product/ImplServiceVlq_ParametresPropriete.h"

#include "model/params/ParametresVLQ_Propriete.h"
#include "platform/ContexteProcessus.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;

TCrochetsParametresPropriete& CrochetsParametresPropriete() {
  static platform::EtatProcessus<TCrochetsParametresPropriete> c("services.product.CrochetsParametresPropriete");
  return *c;
}

namespace {

mp::TParametresPropriete& Propriete(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).ParametresPropriete(); }

bool SauvegardeServeurImposee() {
  const auto& imposee = CrochetsParametresPropriete().SauvegardeServeur;
  return imposee && imposee();
}

}  // namespace

void TServiceParametresPropriete::ModifierParametresArchivage(bool AArchivageActif, core::TDateTime AHeureArchivage,
                                                              Cardinal ANombreArchives,
                                                              const core::String& ARepertoireArchivage,
                                                              core::TDateTime ADateProchainArchivage, bool AAvecPhoto,
                                                              bool AAvecLettreType, bool AAvecDocJoint) {
  if (SauvegardeServeurImposee()) return;
  mp::TypeParametresArchivage a = Propriete(FBaseXiVlq).ParametresArchivage();
  a.ArchivageActif = AArchivageActif;
  a.HeureArchivage = AHeureArchivage;
  a.NombreArchives = ANombreArchives;
  a.RepertoireArchivage = ARepertoireArchivage;
  a.DateProchainArchivage = ADateProchainArchivage;
  a.AvecPhoto = AAvecPhoto;
  a.AvecLettreType = AAvecLettreType;
  a.AvecDocJoint = AAvecDocJoint;
  Propriete(FBaseXiVlq).SetParametresArchivage(a);
}

void TServiceParametresPropriete::ModifierParametresSauvegarde(bool ASauvegardeActive, core::Integer AFrequenceSauvegarde,
                                                               const core::String& ARepertoireSauvegarde,
                                                               core::Integer ACompteurDerniereSauvegarde,
                                                               core::TDateTime ADateDerniereSauvegarde) {
  if (SauvegardeServeurImposee()) return;
  mp::TypeParametresSauvegarde s = Propriete(FBaseXiVlq).ParametresSauvegarde();
  s.SauvegardeActive = ASauvegardeActive;
  s.FrequenceSauvegarde = AFrequenceSauvegarde;
  s.RepertoireSauvegarde = ARepertoireSauvegarde;
  s.CompteurDerniereSauvegarde = ACompteurDerniereSauvegarde;
  s.DateDerniereSauvegarde = ADateDerniereSauvegarde;
  Propriete(FBaseXiVlq).SetParametresSauvegarde(s);
}

void TServiceParametresPropriete::ModifierNomBaseVelmare(const core::String& ANomBaseVelmare) {
  Propriete(FBaseXiVlq).SetNomBaseVelmare(ANomBaseVelmare);
}
void TServiceParametresPropriete::ModifierDateDerniereModification(core::TDateTime ADateDerniereModification) {
  Propriete(FBaseXiVlq).SetDateDerniereModification(ADateDerniereModification);
}
void TServiceParametresPropriete::ModifierDateDerniereMAJSMS(core::TDateTime ADateDerniereMAJSMS) {
  Propriete(FBaseXiVlq).SetDateDerniereMAJSMS(ADateDerniereMAJSMS);
}

}  // namespace services::product
