#include "business/assessment/ParametresServiceParDefaut.h"

#include <map>
#include <set>

#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/params/ParametresVLQ_Configuration.h"

namespace business::assessment {

namespace as = model::assessment;
using core::Cardinal;

void AppliquerParametresServiceParDefaut(as::TypeService& S, const model::params::TypeParametresServiceParDefaut& P,
                                         bool AAvecSousServices, bool APlusieursProfesseurs) {
  S.AfficherSousMatiere = P.AvecSousServices;
  S.AfficherMoyenneSousMatiere = P.AvecMoyennesSousServices;
  S.AppreciationParSousService = P.AppreciationParSousService;
  S.AfficherMatiereSousService = P.MatiereSousService;
  S.AfficherMatiereProfSurMemeLigne = P.MatiereProfSurMemeLigne;
  if (!AAvecSousServices) {
    S.AfficherProfResponsable = P.AfficherProfServiceSansSousServices;
    S.AvecMoyenneMatiere = true;
    return;
  }
  S.AvecMoyenneMatiere = P.AvecMoyenneMatiere;
  if (!APlusieursProfesseurs) {
    S.AfficherProfResponsable = P.AfficherProfServiceMonoEnseignant;
    return;
  }
  S.AfficherProfResponsable = P.ProfResponsable;
  S.AfficherToutProfSurLigneResponsable = P.ToutProfSurLigneResponsable;
  S.AfficherProfSousMatiere = P.ProfSousMatiere;
}

void AppliquerParametresServiceParDefaut(as::TXiService& ATable,
                                         const model::params::TypeParametresServiceParDefaut& AParametres,
                                         const objectdb::TListeProxiesServicesInvocables& AListe) {
  const objectdb::TCardinalDynArray numeros = ATable.NumerosArticles();
  // The teachers of the sub-services, by the ident of their parent.
  std::map<Cardinal, std::set<Cardinal>> professeursDesFils;
  for (const Cardinal f : numeros) {
    const as::TypeService fils = ATable.Get(f);
    if (!fils.GetEstService()) professeursDesFils[fils.IdentServicePere].insert(fils.NumeroProfesseur);
  }
  for (const Cardinal n : numeros) {
    as::TypeService s = ATable.Get(n);
    if (!s.GetEstService() || s.EstPersonnalise) continue;
    const auto fils = professeursDesFils.find(s.Ident);
    const bool avecSousServices = fils != professeursDesFils.end();
    AppliquerParametresServiceParDefaut(s, AParametres, avecSousServices,
                                        avecSousServices && fils->second.size() > 1);
    model::contracts::EnveloppeBooleenne<model::contracts::IServiceService>(&AListe, [&](auto& service) {
      return service.Modifier(n, reinterpret_cast<const model::contracts::TypeService&>(s));
    });
  }
}

}  // namespace business::assessment
