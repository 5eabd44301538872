#include "business/assessment/VlqJoursOuvres.h"

#include <cmath>

#include "business/assessment/ServiceVlq_JourFerie.h"
#include "core/BoiteMessage.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/queries/Requetes_Places.h"

namespace business::assessment {

namespace {

using core::Integer;
using core::String;
using model::params::TypeDemiJournee;

bool DansLAnnee(TDateTime AJour) {
  const auto* annee = BaseVlq().Annee;
  return annee && std::trunc(annee->PremiereDate()) <= AJour && AJour <= std::trunc(annee->DerniereDate());
}

bool JourDeLaSemaineOuvert(TDateTime ADate) {
  const auto* grille = BaseVlq().Grille;
  return grille && grille->EstUnJourOuvre(ADate);
}

// Why a day is not worked; empty when it is.
String RaisonNonTravaille(TDateTime AJour) {
  if (!DansLAnnee(AJour)) return u"Cette date est en dehors de l'année scolaire.";
  if (!JourDeLaSemaineOuvert(AJour)) return u"Ce jour n'est pas ouvré.";
  if (EstUnJourFerie(AJour)) return u"Ce jour est férié.";
  return String();
}

}  // namespace

bool EstJourOuvre(bool AAvecFerie, TDateTime ADate) {
  const TDateTime jour = std::trunc(ADate);
  return DansLAnnee(jour) && JourDeLaSemaineOuvert(jour) && !(AAvecFerie && EstUnJourFerie(jour));
}

bool EstDemiJourneeOuvree(TypeDemiJournee ADemiJournee, bool AAvecFerie, TDateTime ADate) {
  const auto* grille = BaseVlq().Grille;
  if (!grille) return false;
  const Integer hebdo = grille->DateEnJourHebdo(ADate);
  if (!grille->EstOuvertHebdo(hebdo)) return false;
  if (grille->EstLibre(ADemiJournee, static_cast<Cardinal>(grille->JourHebdoEnJourZkT(hebdo)))) return false;
  return !(AAvecFerie && EstUnJourFerie(ADate));
}

bool PlaceAnnuelleEstOuvree(Cardinal APlaceAnnuelle) {
  const auto* places = BaseVlq().Places;
  if (!places) return false;
  const TDateTime date = places->PlaceAnnuelleEnDate(APlaceAnnuelle);
  return !EstUnJourFerie(date) && JourDeLaSemaineOuvert(date);
}

TDateTime AjusterDateTravaillee(bool AAvecMessage, TDateTime ADate) {
  if (ADate == 0) return 0;
  const TDateTime jour = std::trunc(ADate);
  const String raison = RaisonNonTravaille(jour);
  if (raison.empty()) return jour;
  const auto* annee = BaseVlq().Annee;
  if (!annee) return 0;
  if (AAvecMessage) core::AfficherBoiteMessage(true, raison, String(), core::TZkTMsgDlgType::MDTInformation, 8);
  const TDateTime premiere = std::trunc(annee->PremiereDate()), derniere = std::trunc(annee->DerniereDate());
  const TDateTime depart = std::min(std::max(jour, premiere), derniere);
  for (TDateTime ecart = 0; ecart <= derniere - premiere; ++ecart) {
    if (depart + ecart <= derniere && EstJourOuvre(true, depart + ecart)) return depart + ecart;
    if (depart - ecart >= premiere && EstJourOuvre(true, depart - ecart)) return depart - ecart;
  }
  return 0;
}

}  // namespace business::assessment
