#include "business/people/ServiceVlq_SuiviAbsenceRetard.h"

#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceSuiviAbsenceRetard;

TBaseXiVlq* Courante() { return BaseXiVlqCouranteOuNul(); }
const objectdb::TListeProxiesServicesInvocables* Proxies() { return ProxiesBaseCourante(); }

}  // namespace

bool CreerSuiviAbsenceRetard(const model::schoollife::TypeSuiviAbsenceRetard& ASuivi) {
  const TBaseXiVlq* b = Courante();
  // The contract carries the row as the table declares it.
  const auto& suivi = reinterpret_cast<const mc::TypeSuiviAbsenceRetard&>(ASuivi);
  return b && b->XiSuiviAbsenceRetard() &&
         mc::EnveloppeCreation<IServiceSuiviAbsenceRetard>(
             b->ListeProxies(), *b->XiSuiviAbsenceRetard(),
             [&](IServiceSuiviAbsenceRetard& s, Cardinal& ACree) { return s.Creer(suivi, ACree); });
}

bool SupprimerSuiviAbsenceRetard(Cardinal ANumeroSuivi) {
  return mc::EnveloppeBooleenne<IServiceSuiviAbsenceRetard>(
      Proxies(), [&](IServiceSuiviAbsenceRetard& s) { return s.Supprimer(ANumeroSuivi); });
}

bool SupprimerSuiviAbsenceRetardCourant() {
  const TBaseXiVlq* b = Courante();
  return b && b->XiSuiviAbsenceRetard() &&
         mc::EnveloppeCourant<IServiceSuiviAbsenceRetard>(
             b->ListeProxies(), *b->XiSuiviAbsenceRetard(),
             [](IServiceSuiviAbsenceRetard& s, Cardinal ANumero) { return s.Supprimer(ANumero); });
}

bool SupprimerTableauSuiviAbsenceRetard(const TCardinalDynArray& ATableauSuivis) {
  return mc::EnveloppeTableau<IServiceSuiviAbsenceRetard>(
      Proxies(), ATableauSuivis,
      [](IServiceSuiviAbsenceRetard& s, const auto& t, auto o) { return s.SupprimerTableau(t, o); });
}

}  // namespace business::people
