#include "business/people/ServiceVlq_Dossier.h"

#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_Dossier.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceDossier;

const objectdb::TListeProxiesServicesInvocables* Proxies() { return ProxiesBaseCourante(); }

}  // namespace

bool CreerDossierPourElementDeGenre(TypeGenreElementDossier AGenre, Cardinal ANumeroElement,
                                    Cardinal ANumeroObjetDossier) {
  TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  if (!b || !b->XiDossier() || !b->ListeProxies()) return false;
  // Unlike the other creations, a service that answers nothing has made no
  // file to show: the table is positioned only on a result that is no error.
  try {
    auto service = mc::Acceder<IServiceDossier>(*b->ListeProxies());
    if (!service) return false;
    Cardinal cree = 0;
    const core::TRef<core::IResultat> r = service->CreerPourElementDeGenre(
        static_cast<mc::TypeGenreElementDossier>(AGenre), ANumeroElement, ANumeroObjetDossier, cree);
    if (!r) return true;
    return !r->GetEstUneErreur() && b->XiDossier()->AccederParNumero(cree);
  } catch (...) {
    return false;
  }
}

bool SupprimerDossier(Cardinal ANumeroDossier) {
  return mc::EnveloppeBooleenne<IServiceDossier>(Proxies(),
                                                 [&](IServiceDossier& s) { return s.Supprimer(ANumeroDossier); });
}

bool SupprimerDossierCourant() {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiDossier() &&
         mc::EnveloppeCourant<IServiceDossier>(
             b->ListeProxies(), *b->XiDossier(),
             [](IServiceDossier& s, Cardinal ANumero) { return s.Supprimer(ANumero); });
}

bool SupprimerTableauDossiers(const TCardinalDynArray& ATableauDossiers) {
  return mc::EnveloppeTableau<IServiceDossier>(
      Proxies(), ATableauDossiers, [](IServiceDossier& s, const auto& t, auto o) { return s.SupprimerTableau(t, o); });
}

}  // namespace business::people
