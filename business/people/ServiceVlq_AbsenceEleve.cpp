#include "business/people/ServiceVlq_AbsenceEleve.h"

#include <cmath>

#include "business/assessment/ServiceVlq_JourFerie.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "objectdb/NetBase.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceAbsenceEleve;
using model::schoollife::TXiAbsenceEleve;

const objectdb::TListeProxiesServicesInvocables* Proxies() { return ProxiesBaseCourante(); }

TXiAbsenceEleve* TableCourante() {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b ? b->XiAbsenceEleve() : nullptr;
}

// The contract carries the absence row as declared by the table.
const mc::TypeAbsenceEleve& Contrat(const TypeAbsenceEleve& AAbsence) {
  return reinterpret_cast<const mc::TypeAbsenceEleve&>(AAbsence);
}

template <class F>
bool SurAbsenceCourante(F&& AAppel) {
  TXiAbsenceEleve* t = TableCourante();
  return t && mc::EnveloppeCourant<IServiceAbsenceEleve>(Proxies(), *t, std::forward<F>(AAppel));
}

std::vector<TypeTableauIndices>& Cache() {
  static platform::EtatProcessus<std::vector<TypeTableauIndices>> c("business.people.CacheSemaineAbsences");
  return *c;
}

struct TLiberationCache {
  void Sur(objectdb::TBaseXi*, objectdb::TypeOperationOuverture AOperation) {
    if (AOperation == objectdb::TypeOperationOuverture::cNotifApresFermeture) LibererCacheSemaineAbsences(false);
  }
};
TLiberationCache gLiberationCache;

}  // namespace

bool CreerAbsenceEleve(const TypeAbsenceEleve& AAbsenceEleve, bool AffecterStatutMotif) {
  TXiAbsenceEleve* t = TableCourante();
  return t && mc::EnveloppeCreation<IServiceAbsenceEleve>(Proxies(), *t,
                                                          [&](IServiceAbsenceEleve& s, Cardinal& ACree) {
                                                            return s.Creer(Contrat(AAbsenceEleve), AffecterStatutMotif, ACree);
                                                          });
}

bool ModifierAbsenceEleve(Cardinal ANumero, const TypeAbsenceEleve& AAbsenceEleve) {
  return mc::EnveloppeBooleenne<IServiceAbsenceEleve>(
      Proxies(), [&](IServiceAbsenceEleve& s) { return s.Modifier(ANumero, Contrat(AAbsenceEleve)); });
}

bool ModifierAbsenceCourante(const TypeAbsenceEleve& AAbsenceEleve) {
  return SurAbsenceCourante([&](IServiceAbsenceEleve& s, Cardinal n) { return s.Modifier(n, Contrat(AAbsenceEleve)); });
}

bool ModifierPlaceFinAbsenceEleve(Cardinal ANumero, Cardinal APlaceFin) {
  return mc::EnveloppeBooleenne<IServiceAbsenceEleve>(
      Proxies(), [&](IServiceAbsenceEleve& s) { return s.ModifierPlaceFin(ANumero, APlaceFin); });
}

bool ModifierPlaceFinAbsenceCourante(Cardinal APlaceFin) {
  return SurAbsenceCourante([&](IServiceAbsenceEleve& s, Cardinal n) { return s.ModifierPlaceFin(n, APlaceFin); });
}

bool ModifierDJBulletinAbsenceEleve(Cardinal ANumero, Cardinal ADJ) {
  return mc::EnveloppeBooleenne<IServiceAbsenceEleve>(
      Proxies(), [&](IServiceAbsenceEleve& s) { return s.ModifierDJBulletin(ANumero, ADJ); });
}

bool ModifierDJBulletinAbsenceCourante(Cardinal ADJ) {
  return SurAbsenceCourante([&](IServiceAbsenceEleve& s, Cardinal n) { return s.ModifierDJBulletin(n, ADJ); });
}

bool ModifierNumeroProfesseurAbsenceEleve(Cardinal ANumero, Cardinal ANumeroProfesseur) {
  return mc::EnveloppeBooleenne<IServiceAbsenceEleve>(
      Proxies(), [&](IServiceAbsenceEleve& s) { return s.ModifierNumeroProfesseur(ANumero, ANumeroProfesseur); });
}

bool ConvertirAbsencesSuivantJoursOuvres(bool ActualiserDJBulletin) {
  return mc::EnveloppeBooleenne<IServiceAbsenceEleve>(Proxies(), [&](IServiceAbsenceEleve& s) {
    return s.ConvertirAbsencesSuivantJoursOuvresEtFeries(ActualiserDJBulletin);
  });
}

bool SupprimerAbsenceEleve(Cardinal ANumero, bool AvecModificationAbsenceRepas) {
  return mc::EnveloppeBooleenne<IServiceAbsenceEleve>(
      Proxies(), [&](IServiceAbsenceEleve& s) { return s.Supprimer(ANumero, AvecModificationAbsenceRepas); });
}

bool SupprimerAbsenceCourante(bool AvecModificationAbsenceRepas) {
  return SurAbsenceCourante(
      [&](IServiceAbsenceEleve& s, Cardinal n) { return s.Supprimer(n, AvecModificationAbsenceRepas); });
}

bool SupprimerTableauAbsenceEleve(const TCardinalDynArray& ATableau) {
  return mc::EnveloppeTableau<IServiceAbsenceEleve>(
      Proxies(), ATableau, [](IServiceAbsenceEleve& s, const auto& t, auto o) { return s.SupprimerTableau(t, o); });
}

bool PlaceAnnuelleTravaillee(Cardinal APlaceAnnuelle) {
  const TBaseXiVlq& b = BaseXiVlqCourante("PlaceAnnuelleTravaillee");
  const auto* g = b.ParametresGrille();
  const auto* a = b.ParametresAnnee();
  if (!g || !a || g->PlacesParJour() == 0) return false;
  const Cardinal ppj = g->PlacesParJour();
  const TDateTime date = a->DateDebutPremiereSemaine() + APlaceAnnuelle / ppj;
  const core::Integer hebdo = g->DateEnJourHebdo(date);
  if (!g->EstOuvertHebdo(hebdo)) return false;
  const auto demi = APlaceAnnuelle % ppj >= g->PlaceDemiJournee() ? model::params::TypeDemiJournee::ApresMidi
                                                                  : model::params::TypeDemiJournee::Matin;
  if (g->EstLibre(demi, static_cast<Cardinal>(g->JourHebdoEnJourZkT(hebdo)))) return false;
  return !business::assessment::EstUnJourFerie(date);
}

bool EtatDemiJourneeDePlace(Cardinal APlace) {
  const auto* g = BaseXiVlqCourante("EtatDemiJourneeDePlace").ParametresGrille();
  if (!g || g->PlacesParJour() == 0) return false;
  const Cardinal ppj = g->PlacesParJour();
  const auto demi = APlace % ppj >= g->PlaceDemiJournee() ? model::params::TypeDemiJournee::ApresMidi
                                                          : model::params::TypeDemiJournee::Matin;
  return g->EstLibre(demi, APlace / ppj);
}

TDateTime DernierJourTravailleAvant(TDateTime ADate) {
  const TBaseXiVlq& b = BaseXiVlqCourante("DernierJourTravailleAvant");
  if (ADate == 0) ADate = std::floor(platform::HorlogeCourante().Maintenant());
  const TDateTime premiere = PremiereDateAnnee(b);
  if (ADate <= premiere) return ADate;
  const auto* g = b.ParametresGrille();
  auto travaille = [&](TDateTime AJour) {
    return g && g->EstUnJourOuvre(AJour) && !business::assessment::EstUnJourFerie(AJour);
  };
  TDateTime jour = ADate - 1;
  while (jour >= premiere && !travaille(jour)) jour -= 1;
  return jour < premiere ? ADate : jour;
}

std::vector<TypeTableauIndices>& CacheSemaineAbsences() {
  std::vector<TypeTableauIndices>& c = Cache();
  if (c.empty()) {
    const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
    const auto* g = b ? b->ParametresGrille() : nullptr;
    if (g) c.resize(g->PlacesParSemaineComplete());
  }
  return c;
}

void LibererCacheSemaineAbsences(bool AGarder) {
  if (!AGarder) std::vector<TypeTableauIndices>().swap(Cache());
}

void AbonnerLiberationCacheSemaineAbsences(core::TMulticastEventsManager& AEvenements) {
  AEvenements.Event<objectdb::TNotifOpenCloseBaseXi>().Add(
      objectdb::TNotifOpenCloseBaseXi::De<&TLiberationCache::Sur>(&gLiberationCache));
}

}  // namespace business::people
