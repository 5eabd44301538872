#pragma once
// The configuration settings' service: a compound setting is read from the
// set, the member changed and the whole handed back. A suspension slot other
// than 1 or 2 is refused (core::EResultat) and changes nothing. New default
// service settings are taken over by every subject service that was not
// personalised.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceParametresConfiguration : public TServiceVlqDe<mc::IServiceParametresConfiguration> {
 public:
  using TServiceVlqDe<mc::IServiceParametresConfiguration>::TServiceDe;
  void ModifierNomFichierDOS(bool ANomFichierDOS) override;
  void ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) override;
  void ModifierGestionFilieres(bool AGestionFilieres) override;
  void ModifierTailleMaxDocJointEtablissement(core::Integer ATailleMaxDocJointEtablissement) override;
  void ModifierDateFinSuspensionImport(core::TDateTime ADateFin) override;
  void ModifierCreneauxSuspensionImport(Cardinal ANumeroCreneau, bool AActive, core::TDateTime AHeureDebut,
                                        core::TDateTime AHeureFin) override;
  void IncrementerNumeroCourrier() override;
  void ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) override;
  void ModifierGestionENTActive(bool AGestionENTActive) override;
  void ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) override;
  void ModifierActivationParGenreRepas(bool AActivation, mc::TypeGenreRepasEleve AGenreRepasEleve) override;
  void ModifierParametresServiceParDefaut(bool AAvecSousServices, bool AAvecMoyennesSousServices,
                                          bool AAvecMoyenneMatiere, bool AAppreciationParSousService,
                                          bool AProfResponsable, bool AAfficherProfServiceSansSousServices,
                                          bool AAfficherProfServiceMonoEnseignant, bool AToutProfSurLigneResponsable,
                                          bool AProfSousMatiere, bool AMatiereSousService,
                                          bool AMatiereProfSurMemeLigne) override;
  void ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) override;
  void ModifierDelaiDeconnexionAutomatique(Cardinal ADelaiDeconnexionAutomatique) override;
  void ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) override;
};

}  // namespace services::product
