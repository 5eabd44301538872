#include "business/people/ServiceVlq_Sanction.h"

#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_Sanction.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceSanction;

const objectdb::TListeProxiesServicesInvocables* Proxies() { return ProxiesBaseCourante(); }

template <class F>
bool SurLaSanctionCourante(F&& AAppel) {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiSanction() && mc::EnveloppeCourant<IServiceSanction>(b->ListeProxies(), *b->XiSanction(), AAppel);
}

}  // namespace

bool ModifierDateDebutSanction(Cardinal ANumeroSanction, TDateTime ADate) {
  return mc::EnveloppeBooleenne<IServiceSanction>(
      Proxies(), [&](IServiceSanction& s) { return s.ModifierDateDebut(ANumeroSanction, ADate); });
}

bool ModifierDateDebutDeLaSanctionCourante(TDateTime ADate) {
  return SurLaSanctionCourante([&](IServiceSanction& s, Cardinal n) { return s.ModifierDateDebut(n, ADate); });
}

bool ModifierDateFinSanction(Cardinal ANumeroSanction, TDateTime ADate) {
  return mc::EnveloppeBooleenne<IServiceSanction>(
      Proxies(), [&](IServiceSanction& s) { return s.ModifierDateFin(ANumeroSanction, ADate); });
}

bool ModifierDateFinDeLaSanctionCourante(TDateTime ADate) {
  return SurLaSanctionCourante([&](IServiceSanction& s, Cardinal n) { return s.ModifierDateFin(n, ADate); });
}

bool DepersonnaliserSanctions(const TCardinalDynArray& ATableauSanctions) {
  return mc::EnveloppeBooleenne<IServiceSanction>(
      Proxies(), [&](IServiceSanction& s) { return s.DepersonnaliserTableau(ATableauSanctions); });
}

bool SupprimerToutesLesSanctions() {
  return mc::EnveloppeBooleenne<IServiceSanction>(Proxies(), [](IServiceSanction& s) {
    return s.SupprimerToutes(objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

}  // namespace business::people
