#pragma once
// The timetable grid the parameter services' tests and benchmark work on:
// Monday first, ten sequences of two places a day (20 places), the given
// working weekdays.
#include "model/params/ParametresQdr_Grille.h"

namespace services::shared::essai {

inline void GrilleVingtPlaces(model::params::TParametresGrille& AGrille, const model::params::TypeJoursOuvres& AOuvres) {
  AGrille.SetPremierJourSemaine(2);
  AGrille.SetSequencesParJour(10);
  AGrille.SetPlacesParSequence(2);
  AGrille.SetJoursOuvres(AOuvres);
}

}  // namespace services::shared::essai
