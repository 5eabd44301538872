#include "business/assessment/ServiceVlq_Service.h"

#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::assessment {

namespace {

using model::contracts::IServiceService;

// The contract takes the service row by address in its table's layout; its
// record type stays opaque to the contracts.
const model::contracts::TypeService& Ligne(const model::assessment::TypeService& AService) {
  return reinterpret_cast<const model::contracts::TypeService&>(AService);
}

template <class F>
bool Appeler(F&& AAppel) {
  return model::contracts::EnveloppeBooleenne<IServiceService>(BaseVlq().Proxies, std::forward<F>(AAppel));
}

template <class F>
bool Creer(Cardinal& ANumeroCree, F&& AAppel) {
  ANumeroCree = 0;
  auto* services = BaseVlq().Services;
  if (!services) return false;
  return model::contracts::EnveloppeCreation<IServiceService>(BaseVlq().Proxies, *services,
                                                              [&](IServiceService& s, Cardinal& cree) {
                                                                auto r = AAppel(s, cree);
                                                                ANumeroCree = cree;
                                                                return r;
                                                              });
}

Cardinal Courant() {
  auto* services = BaseVlq().Services;
  return services ? services->NumArticleCourant : 0;
}

}  // namespace

bool CreerService(const model::assessment::TypeService& AService, const objectdb::TCardinalDynArray& ATabNoCoEnseignant,
                  Cardinal& ANumeroCree) {
  return Creer(ANumeroCree, [&](IServiceService& s, Cardinal& cree) {
    return s.Creer(Ligne(AService), ATabNoCoEnseignant, cree);
  });
}

bool CreerSousService(Cardinal ANumeroService, Cardinal ANumeroSousMatiere, Cardinal ACoefficient, bool ADeplacerDevoirs,
                      bool ASurNouveauSousService, Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  return Creer(ANumeroCree, [&](IServiceService& s, Cardinal& cree) {
    return s.CreerSousService(ANumeroService, ANumeroSousMatiere, ACoefficient, ADeplacerDevoirs,
                              ASurNouveauSousService, ANumeroProfesseur, cree);
  });
}

bool ModifierService(Cardinal ANumeroService, const model::assessment::TypeService& AService) {
  return Appeler([&](IServiceService& s) { return s.Modifier(ANumeroService, Ligne(AService)); });
}
bool ModifierServiceCourant(const model::assessment::TypeService& AService) {
  return ModifierService(Courant(), AService);
}

bool AffecterRattachementService(Cardinal ANumeroService, Cardinal ANumeroServiceRattachement) {
  return Appeler([&](IServiceService& s) { return s.AffecterRattachement(ANumeroService, ANumeroServiceRattachement); });
}
bool AffecterRattachementServiceCourant(Cardinal ANumeroServiceRattachement) {
  return AffecterRattachementService(Courant(), ANumeroServiceRattachement);
}

bool ModifierOrdreDansReleveService(Cardinal ANumeroService, Cardinal AOrdreDansReleve) {
  return Appeler([&](IServiceService& s) { return s.ModifierOrdreDansReleve(ANumeroService, AOrdreDansReleve); });
}

bool ModifierVisibiliteDansReleveService(Cardinal ANumeroService, bool AVisibiliteDansReleve) {
  return Appeler(
      [&](IServiceService& s) { return s.ModifierVisibiliteDansReleve(ANumeroService, AVisibiliteDansReleve); });
}

bool ModifierVolumeHoraireService(Cardinal ANumeroService, Cardinal AVolumeHoraire) {
  return Appeler([&](IServiceService& s) { return s.ModifierVolumeHoraire(ANumeroService, AVolumeHoraire); });
}
bool ModifierVolumeHoraireServiceCourant(Cardinal AVolumeHoraire) {
  return ModifierVolumeHoraireService(Courant(), AVolumeHoraire);
}

bool SupprimerService(Cardinal ANumeroService) {
  return Appeler([&](IServiceService& s) { return s.Supprimer(ANumeroService); });
}
bool SupprimerServiceCourant() { return SupprimerService(Courant()); }

}  // namespace business::assessment
