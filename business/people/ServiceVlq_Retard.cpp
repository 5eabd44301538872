#include "business/people/ServiceVlq_Retard.h"

#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_Retard.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceRetard;

TBaseXiVlq* Courante() { return BaseXiVlqCouranteOuNul(); }
const objectdb::TListeProxiesServicesInvocables* Proxies() { return ProxiesBaseCourante(); }

}  // namespace

bool CreerRetard(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                 const core::TypeChaineCourte8& ARNE, Cardinal ANumeroProfesseur) {
  const TBaseXiVlq* b = Courante();
  return b && b->XiRetard() &&
         mc::EnveloppeCreation<IServiceRetard>(b->ListeProxies(), *b->XiRetard(),
                                               [&](IServiceRetard& s, Cardinal& ACree) {
                                                 return s.Creer(ANumeroEleve, APlace, ANumeroMotif, ADuree,
                                                                ARNE.VersChaine(), ANumeroProfesseur, ACree);
                                               });
}

bool SupprimerRetard(Cardinal ANumeroRetard) {
  return mc::EnveloppeBooleenne<IServiceRetard>(Proxies(),
                                                [&](IServiceRetard& s) { return s.Supprimer(ANumeroRetard); });
}

bool SupprimerRetardCourant() {
  const TBaseXiVlq* b = Courante();
  return b && b->XiRetard() &&
         mc::EnveloppeCourant<IServiceRetard>(b->ListeProxies(), *b->XiRetard(),
                                              [](IServiceRetard& s, Cardinal ANumero) { return s.Supprimer(ANumero); });
}

bool SupprimerTableauRetard(const TCardinalDynArray& ATableauRetards) {
  return mc::EnveloppeTableau<IServiceRetard>(Proxies(), ATableauRetards, [](IServiceRetard& s, const auto& t, auto o) {
    return s.SupprimerTableau(t, o);
  });
}

bool ConvertirRetardsSuivantJoursOuvres() {
  return mc::EnveloppeBooleenne<IServiceRetard>(Proxies(),
                                                [](IServiceRetard& s) { return s.ConvertirSuivantJoursOuvresEtFeries(); });
}

}  // namespace business::people
