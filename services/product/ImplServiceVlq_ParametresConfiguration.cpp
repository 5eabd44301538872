#include "services/product/ImplServiceVlq_ParametresConfiguration.h"

#include "business/assessment/ParametresServiceParDefaut.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;

namespace {

mp::TParametresConfiguration& Configuration(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).ParametresConfiguration();
}

template <class T, class F>
void ModifierMembre(const T& AActuel, void (mp::TParametresConfiguration::*ASetter)(const T&),
                    mp::TParametresConfiguration& AConfiguration, F&& AChanger) {
  T v = AActuel;
  AChanger(v);
  (AConfiguration.*ASetter)(v);
}

}  // namespace

void TServiceParametresConfiguration::ModifierNomFichierDOS(bool ANomFichierDOS) {
  Configuration(FBaseXiVlq).SetNomFichierDOS(ANomFichierDOS);
}
void TServiceParametresConfiguration::ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) {
  Configuration(FBaseXiVlq).SetCompresserFichierDeNotes(ACompresserFichierDeNotes);
}
void TServiceParametresConfiguration::ModifierGestionFilieres(bool AGestionFilieres) {
  Configuration(FBaseXiVlq).SetGestionFilieres(AGestionFilieres);
}
void TServiceParametresConfiguration::ModifierTailleMaxDocJointEtablissement(core::Integer ATailleMaxDocJointEtablissement) {
  Configuration(FBaseXiVlq).SetTailleMaxDocJointEtablissement(ATailleMaxDocJointEtablissement);
}

void TServiceParametresConfiguration::ModifierDateFinSuspensionImport(core::TDateTime ADateFin) {
  mp::TParametresConfiguration& c = Configuration(FBaseXiVlq);
  ModifierMembre(c.SuspensionImport(), &mp::TParametresConfiguration::SetSuspensionImport, c,
                 [&](mp::TypeSuspensionImport& s) { s.DateFinSuspensionImport = ADateFin; });
}

void TServiceParametresConfiguration::ModifierCreneauxSuspensionImport(Cardinal ANumeroCreneau, bool AActive,
                                                                       core::TDateTime AHeureDebut,
                                                                       core::TDateTime AHeureFin) {
  if (ANumeroCreneau < 1 || ANumeroCreneau > 2) throw core::EResultat(u"Créneau de suspension : 1 ou 2");
  mp::TParametresConfiguration& c = Configuration(FBaseXiVlq);
  ModifierMembre(c.SuspensionImport(), &mp::TParametresConfiguration::SetSuspensionImport, c,
                 [&](mp::TypeSuspensionImport& s) {
                   s.CreneauxSuspensionImport[ANumeroCreneau - 1] = {AActive, AHeureDebut, AHeureFin};
                 });
}

void TServiceParametresConfiguration::IncrementerNumeroCourrier() {
  mp::TParametresConfiguration& c = Configuration(FBaseXiVlq);
  c.SetNumeroCourrier(c.NumeroCourrier() + 1);
}

void TServiceParametresConfiguration::ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) {
  Configuration(FBaseXiVlq).SetGestionEntrepriseActive(AGestionEntrepriseActive);
}
void TServiceParametresConfiguration::ModifierGestionENTActive(bool AGestionENTActive) {
  Configuration(FBaseXiVlq).SetGestionENTActive(AGestionENTActive);
}
void TServiceParametresConfiguration::ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) {
  Configuration(FBaseXiVlq).SetGestionAppelsNonFaits(AGestionAppelsNonFaits);
}

void TServiceParametresConfiguration::ModifierActivationParGenreRepas(bool AActivation,
                                                                      mc::TypeGenreRepasEleve AGenreRepasEleve) {
  const auto g = static_cast<size_t>(AGenreRepasEleve);
  if (g >= static_cast<size_t>(mp::kNombreGenresRepasEleve)) throw core::EResultat(u"Genre de repas inconnu");
  mp::TParametresConfiguration& c = Configuration(FBaseXiVlq);
  ModifierMembre(c.GestionDemiPension(), &mp::TParametresConfiguration::SetGestionDemiPension, c,
                 [&](mp::TypeVlqParametresDemiPension& d) { d[g] = AActivation; });
}

void TServiceParametresConfiguration::ModifierParametresServiceParDefaut(
    bool AAvecSousServices, bool AAvecMoyennesSousServices, bool AAvecMoyenneMatiere, bool AAppreciationParSousService,
    bool AProfResponsable, bool AAfficherProfServiceSansSousServices, bool AAfficherProfServiceMonoEnseignant,
    bool AToutProfSurLigneResponsable, bool AProfSousMatiere, bool AMatiereSousService, bool AMatiereProfSurMemeLigne) {
  const mp::TypeParametresServiceParDefaut p{AAvecSousServices,
                                             AAvecMoyennesSousServices,
                                             AAvecMoyenneMatiere,
                                             AAppreciationParSousService,
                                             AProfResponsable,
                                             AAfficherProfServiceSansSousServices,
                                             AAfficherProfServiceMonoEnseignant,
                                             AToutProfSurLigneResponsable,
                                             AProfSousMatiere,
                                             AMatiereSousService,
                                             AMatiereProfSurMemeLigne};
  mp::TParametresConfiguration& c = Configuration(FBaseXiVlq);
  c.SetParametresServiceParDefaut(p);
  business::assessment::AppliquerParametresServiceParDefaut(*BaseVlq(FBaseXiVlq).XiService(),
                                                            c.ParametresServiceParDefaut(), *FListeProxies);
}

void TServiceParametresConfiguration::ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) {
  mp::TParametresConfiguration& c = Configuration(FBaseXiVlq);
  ModifierMembre(c.ParametresDeconnexionAutomatique(), &mp::TParametresConfiguration::SetParametresDeconnexionAutomatique,
                 c, [&](mp::TypeParametresDeconnexionAutomatique& d) { d.Activation = AActivationDeconnexionAutomatique; });
}
void TServiceParametresConfiguration::ModifierDelaiDeconnexionAutomatique(Cardinal ADelaiDeconnexionAutomatique) {
  mp::TParametresConfiguration& c = Configuration(FBaseXiVlq);
  ModifierMembre(c.ParametresDeconnexionAutomatique(), &mp::TParametresConfiguration::SetParametresDeconnexionAutomatique,
                 c, [&](mp::TypeParametresDeconnexionAutomatique& d) { d.Delai = ADelaiDeconnexionAutomatique; });
}
void TServiceParametresConfiguration::ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) {
  Configuration(FBaseXiVlq).SetVerrouillerCDTVises(AVerrouillerCDTVises);
}

}  // namespace services::product
