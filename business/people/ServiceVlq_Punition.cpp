#include "business/people/ServiceVlq_Punition.h"

#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_Punition.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServicePunition;

const objectdb::TListeProxiesServicesInvocables* Proxies() { return ProxiesBaseCourante(); }

// AAppel(service, the punishment table's current row).
template <class F>
bool SurLaPunitionCourante(F&& AAppel) {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiPunition() && mc::EnveloppeCourant<IServicePunition>(b->ListeProxies(), *b->XiPunition(), AAppel);
}

}  // namespace

bool ModifierNaturePunition(Cardinal ANumeroPunition, Cardinal ANumeroNature) {
  return mc::EnveloppeBooleenne<IServicePunition>(
      Proxies(), [&](IServicePunition& s) { return s.ModifierNature(ANumeroPunition, ANumeroNature); });
}

bool ModifierNatureDeLaPunitionCourante(Cardinal ANumeroNature) {
  return SurLaPunitionCourante([&](IServicePunition& s, Cardinal n) { return s.ModifierNature(n, ANumeroNature); });
}

bool ModifierDateDemandePunition(Cardinal ANumeroPunition, TDateTime ADate) {
  return mc::EnveloppeBooleenne<IServicePunition>(
      Proxies(), [&](IServicePunition& s) { return s.ModifierDateDemande(ANumeroPunition, ADate); });
}

bool ModifierDateDemandeDeLaPunitionCourante(TDateTime ADate) {
  return SurLaPunitionCourante([&](IServicePunition& s, Cardinal n) { return s.ModifierDateDemande(n, ADate); });
}

bool DepersonnaliserPunitions(const TCardinalDynArray& ATableau) {
  // Not EnveloppeTableau: the service is asked even for an empty array.
  return mc::EnveloppeBooleenne<IServicePunition>(Proxies(), [&](IServicePunition& s) {
    return s.DepersonnaliserTableau(ATableau, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

bool SupprimerToutesLesPunitions() {
  return mc::EnveloppeBooleenne<IServicePunition>(Proxies(), [](IServicePunition& s) {
    return s.SupprimerToutes(objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

}  // namespace business::people
