#include "model/queries/Requetes_Places.h"

#include <algorithm>
#include <cmath>

#include "model/queries/Requetes_JoursFeries.h"

namespace model::queries {

TRequetesPlaces::TRequetesPlaces(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                                 const model::assessment::TXiJourFerie* ATableJourFerie)
    : FParametresGrille(AParametresGrille),
      FParametresAnnee(AParametresAnnee),
      FJoursFeriesDeTable(std::make_unique<TJoursFeriesDeTable>(ATableJourFerie)) {
  FTableJourFerie = FJoursFeriesDeTable.get();
}

TRequetesPlaces::~TRequetesPlaces() = default;

Cardinal TRequetesPlaces::PlaceZkTEnPlaceHebdo(Cardinal APlaceZkT) const {
  const Cardinal ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return 0;
  const Cardinal jour = APlaceZkT / ppj;
  const auto& ouverts = FParametresGrille->JoursOuvres();
  // Past the last open day the walk ends at weekday 7, without a signal.
  Cardinal vus = 0, fermes = 0;
  for (Cardinal i = 0; i < 7 && vus <= jour; ++i) (ouverts[i] ? vus : fermes) += 1;
  return APlaceZkT + ppj * fermes;
}

Cardinal TRequetesPlaces::PlaceZkTEnPlaceAnnuelle(Cardinal APlaceZkT, Cardinal ASemaine) const {
  return PlaceZkTEnPlaceHebdo(APlaceZkT) + FParametresGrille->PlacesParSemaineComplete() * (ASemaine - 1);
}

Cardinal TRequetesPlaces::PlaceHebdoEnPlaceZkT(Cardinal APlaceHebdo, bool& ATrouve) const {
  ATrouve = false;
  const Cardinal ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return 0;
  const Cardinal jour = APlaceHebdo / ppj;
  // A place past the week is on no open day.
  if (jour >= 7 || !FParametresGrille->JoursOuvres()[jour]) return FParametresGrille->PlacesParSemaine();
  ATrouve = true;
  return static_cast<Cardinal>(FParametresGrille->JourHebdoEnJourZkT(static_cast<Integer>(jour))) * ppj +
         APlaceHebdo % ppj;
}

Cardinal TRequetesPlaces::PlaceAnnuelleEnPlaceZkT(Cardinal APlaceAnnuelle, Cardinal& ASemaine, bool& ATrouve) const {
  const Cardinal psc = FParametresGrille->PlacesParSemaineComplete();
  if (psc == 0) {
    ASemaine = 0;
    ATrouve = false;
    return 0;
  }
  ASemaine = APlaceAnnuelle / psc + 1;
  return PlaceHebdoEnPlaceZkT(APlaceAnnuelle % psc, ATrouve);
}

TDateTime TRequetesPlaces::PlaceAnnuelleEnDate(Cardinal APlaceAnnuelle) const {
  const Cardinal ppj = FParametresGrille->PlacesParJour();
  const TDateTime debut = FParametresAnnee->DateDebutPremiereSemaine();
  return ppj == 0 ? debut : debut + APlaceAnnuelle / ppj;
}

Integer TRequetesPlaces::DateEnPlaceAnnuelle(TDateTime ALaDate) const {
  const auto jours = static_cast<core::Int64>(std::trunc(ALaDate)) -
                     static_cast<core::Int64>(std::trunc(FParametresAnnee->DateDebutPremiereSemaine()));
  return static_cast<Integer>(jours * static_cast<core::Int64>(FParametresGrille->PlacesParJour()));
}

Cardinal TRequetesPlaces::PlaceGrilleEnPlaceReelle(Cardinal APlaceGrille) const {
  const Cardinal ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return 0;
  const auto hebdo = static_cast<Cardinal>(FParametresGrille->JourZKTEnJourHebdo(static_cast<Integer>(APlaceGrille / ppj)));
  return APlaceGrille % ppj + hebdo * ppj;
}

TypeDemiJournee TRequetesPlaces::PlaceZKTEnDemiJournee(Cardinal APlace) const {
  const Cardinal ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return TypeDemiJournee::Matin;
  return APlace % ppj >= FParametresGrille->PlaceDemiJournee() ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin;
}

TypeDemiJournee TRequetesPlaces::PlaceAnnuelleEnDemiJournee(Cardinal APlaceAnnuelle) const {
  const Cardinal psc = FParametresGrille->PlacesParSemaineComplete();
  if (psc == 0) return TypeDemiJournee::Matin;
  return PlaceZKTEnDemiJournee(APlaceAnnuelle % psc);
}

Cardinal TRequetesPlaces::PremierePlaceDemiJourneeDePlaceAnnuelle(Cardinal APlaceAnnuelle) const {
  const Cardinal ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return 0;
  const Cardinal jour = ppj * (APlaceAnnuelle / ppj);
  return PlaceAnnuelleEnDemiJournee(APlaceAnnuelle) == TypeDemiJournee::ApresMidi
             ? jour + FParametresGrille->PlaceDemiJournee()
             : jour;
}

Cardinal TRequetesPlaces::DernierePlaceDemiJourneeDePlaceAnnuelle(Cardinal APlaceAnnuelle) const {
  const Cardinal ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return 0;
  const Cardinal jour = ppj * (APlaceAnnuelle / ppj);
  return PlaceAnnuelleEnDemiJournee(APlaceAnnuelle) == TypeDemiJournee::ApresMidi
             ? jour + ppj - 1
             : jour + FParametresGrille->PlaceDemiJournee() - 1;
}

bool TRequetesPlaces::PlaceAnnuelleValide(Cardinal APlaceAnnuelle) const {
  const TParametresGrille& g = *FParametresGrille;
  const Cardinal ppj = g.PlacesParJour();
  if (ppj == 0) return false;
  const TDateTime date = FParametresAnnee->DateDebutPremiereSemaine() + APlaceAnnuelle / ppj;
  if (FTableJourFerie && FTableJourFerie->CEstUnFerie(date)) return false;
  const Integer hebdo = g.DateEnJourHebdo(date);
  if (!g.EstOuvertHebdo(hebdo)) return false;
  // PSC is a multiple of PPJ: the place in the day is the place mod PPJ.
  const auto demi = APlaceAnnuelle % ppj >= g.PlaceDemiJournee() ? TypeDemiJournee::ApresMidi : TypeDemiJournee::Matin;
  return !g.EstLibre(demi, static_cast<Cardinal>(g.JourHebdoEnJourZkT(hebdo)));
}

Cardinal TRequetesPlaces::ValeurTranslateeDelaPlace(Cardinal APlace, Integer ADelta, bool AFin) const {
  const Cardinal ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return 0;
  const core::Int64 jour = ppj * (APlace / ppj);
  const core::Int64 x = static_cast<core::Int64>(ADelta) + APlace % ppj;
  const core::Int64 r = ADelta < 0 ? jour + std::max<core::Int64>(x, AFin ? -1 : 0) : jour + std::min<core::Int64>(x, ppj);
  return static_cast<Cardinal>(r);
}

TDateTime TRequetesPlaces::GetDateCompriseDansLAnneeScolaire(TDateTime ADate) const {
  if (ADate < FParametresAnnee->PremiereDate()) return FParametresAnnee->PremiereDate();
  if (ADate > FParametresAnnee->DerniereDate()) return FParametresAnnee->DerniereDate();
  return ADate;
}

bool TRequetesPlaces::LaDateEstDansLAnneeScolaire(TDateTime ADate) const {
  return FParametresAnnee->PremiereDate() <= ADate && ADate <= FParametresAnnee->DerniereDate();
}

String TRequetesVisuPlaces::LibelleHeureDeLaPlace(Cardinal APlaceGrille) const {
  const Cardinal ppj = FParametresGrille->PlacesParJour();
  if (!FParametresLibelleHeure || ppj == 0) return String();
  if (APlaceGrille == ppj) return FParametresLibelleHeure->GetLibelleHeure(TypePositionPlage::H_Fin, ppj - 1);
  return FParametresLibelleHeure->GetLibelleHeure(TypePositionPlage::H_Debut, APlaceGrille);
}

}  // namespace model::queries
