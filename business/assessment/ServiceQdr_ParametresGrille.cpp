#include "business/assessment/ServiceQdr_ParametresGrille.h"

#include <cmath>

#include "model/params/ParametresQdr_Grille.h"
#include "objectdb/ObjetsReseau.h"

namespace business::assessment {

core::TRef<model::contracts::IServiceParametresGrille> GetServiceParametresGrille() {
  const objectdb::TListeProxiesServicesInvocables* proxies = BaseVlq().Proxies;
  if (!proxies) return {};
  return model::contracts::GetServiceParametresGrille(*proxies);
}

namespace {

using core::Integer;

// The time of day in whole minutes, to the nearest: a time read back from
// a date-time is rarely an exact fraction of a day.
Integer MinutesDuJour(TDateTime ADateHeure) {
  const double jour = ADateHeure - std::floor(ADateHeure);
  return static_cast<Integer>(std::lround(jour * 24 * 60)) % (24 * 60);
}

}  // namespace

core::Integer PlaceDansLaJourneeGEP(TDateTime AHeureFinJournee, TDateTime AHeureDebutJournee, TDateTime ADateHeure) {
  using core::Integer;
  const model::params::TParametresGrille* grille = BaseVlq().Grille;
  if (!grille) return 0;
  const Integer debut = MinutesDuJour(AHeureDebutJournee);
  const Integer fin = MinutesDuJour(AHeureFinJournee);
  const Integer heure = MinutesDuJour(ADateHeure);
  if (heure < debut) return 0;
  if (heure > fin) return debut < fin ? static_cast<Integer>(grille->PlacesParJour()) : 0;
  const Integer ecoule = heure - debut;
  const Integer minutesPlace = grille->DureePlaceEnMinutes();
  const Integer places = minutesPlace > 0 ? (ecoule % 60) / minutesPlace : 0;
  return places + (ecoule / 60) * static_cast<Integer>(grille->PlacesParSequence());
}

}  // namespace business::assessment
