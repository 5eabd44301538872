#pragma once
// The base properties' service. The archive and backup settings change
// only when the server's backup is not imposed by the application options
// (a hook the program installs); their folders are stored as given, in
// their Windows form: whoever writes there resolves them through the safe
// path helper.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"
#include <functional>

namespace services::product {

namespace mc = model::contracts;

struct TCrochetsParametresPropriete {
  // Whether the application options impose the server's own backup.
  std::function<bool()> SauvegardeServeur;
};
// Installed at start-up (or by tests); empty, the backup is never imposed.
TCrochetsParametresPropriete& CrochetsParametresPropriete();

class TServiceParametresPropriete : public TServiceVlqDe<mc::IServiceParametresPropriete> {
 public:
  using TServiceVlqDe<mc::IServiceParametresPropriete>::TServiceDe;
  void ModifierParametresArchivage(bool AArchivageActif, core::TDateTime AHeureArchivage, Cardinal ANombreArchives,
                                   const core::String& ARepertoireArchivage, core::TDateTime ADateProchainArchivage,
                                   bool AAvecPhoto, bool AAvecLettreType, bool AAvecDocJoint) override;
  void ModifierParametresSauvegarde(bool ASauvegardeActive, core::Integer AFrequenceSauvegarde,
                                    const core::String& ARepertoireSauvegarde, core::Integer ACompteurDerniereSauvegarde,
                                    core::TDateTime ADateDerniereSauvegarde) override;
  void ModifierNomBaseVelmare(const core::String& ANomBaseVelmare) override;
  void ModifierDateDerniereModification(core::TDateTime ADateDerniereModification) override;
  void ModifierDateDerniereMAJSMS(core::TDateTime ADateDerniereMAJSMS) override;
};

}  // namespace services::product
