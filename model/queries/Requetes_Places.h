#pragma once
// The place arithmetic of the timetable. A place is a slot of the grid's
// day; it is counted four ways:
//   grid place     grid day x PPJ + place in the day, the open days only;
//   weekly place   weekday x PPJ + place in the day, weekdays 0..6 (0 the
//                  grid's first day of the week), closed days included;
//   annual place   weekly place + PSC x (week - 1), weeks from 1; place 0 is
//                  the first place of DateDebutPremiereSemaine;
//   date           the place's calendar day.
// PPJ places per day, PSC = 7 x PPJ, PPS the places of the open days of a
// week, PDJ the first afternoon place. Divisions are unsigned except where a
// date before the year gives a negative place.
//
// Both objects keep references only (grid, year, holidays, hour labels), so
// every answer follows the current settings. Until the grid is sized (PPJ
// 0) the conversions answer place 0, the morning and "not found".
#include <memory>

#include "core/Types.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "objectdb/BaseXi.h"

namespace model::assessment {
class TXiJourFerie;
}  // namespace model::assessment

namespace model::queries {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;
using model::params::TParametresAnnee;
using model::params::TParametresGrille;
using model::params::TParametresLibelleHeure;
using model::params::TypePositionPlage;
using model::params::TypeDemiJournee;

// "Is this date a public holiday": what the places read of the holiday
// table. The table plugs in behind it; none means no holiday.
class TJoursFeries {
 public:
  virtual ~TJoursFeries() = default;
  virtual bool CEstUnFerie(TDateTime ADate) const = 0;
};

class TRequetesPlaces : public objectdb::TRequetesXi {
 public:
  TRequetesPlaces(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                  const TJoursFeries* ATableJourFerie)
      : FParametresGrille(AParametresGrille), FParametresAnnee(AParametresAnnee), FTableJourFerie(ATableJourFerie) {}
  // The base's own form: the holiday table itself, asked through an adapter
  // the places keep.
  TRequetesPlaces(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                  const model::assessment::TXiJourFerie* ATableJourFerie);
  ~TRequetesPlaces() override;

  Cardinal PlaceZkTEnPlaceHebdo(Cardinal APlaceZkT) const;
  Cardinal PlaceZkTEnPlaceAnnuelle(Cardinal APlaceZkT, Cardinal ASemaine) const;
  // A place on a closed weekday, or past the week, gives PPS, not found.
  Cardinal PlaceHebdoEnPlaceZkT(Cardinal APlaceHebdo, bool& ATrouve) const;
  Cardinal PlaceAnnuelleEnPlaceZkT(Cardinal APlaceAnnuelle, Cardinal& ASemaine, bool& ATrouve) const;
  TDateTime PlaceAnnuelleEnDate(Cardinal APlaceAnnuelle) const;
  // The first place of the date's day; negative before the first week.
  Integer DateEnPlaceAnnuelle(TDateTime ALaDate) const;
  Cardinal PlaceGrilleEnPlaceReelle(Cardinal APlaceGrille) const;
  TypeDemiJournee PlaceZKTEnDemiJournee(Cardinal APlace) const;
  TypeDemiJournee PlaceAnnuelleEnDemiJournee(Cardinal APlaceAnnuelle) const;
  Cardinal PremierePlaceDemiJourneeDePlaceAnnuelle(Cardinal APlaceAnnuelle) const;
  Cardinal DernierePlaceDemiJourneeDePlaceAnnuelle(Cardinal APlaceAnnuelle) const;
  // Not on a public holiday (tested first), on an open weekday, not in a
  // free half-day.
  bool PlaceAnnuelleValide(Cardinal APlaceAnnuelle) const;
  // Moves a place within its day: down to the day's first place (one before
  // it for an end place), up to PPJ (the end of the day).
  Cardinal ValeurTranslateeDelaPlace(Cardinal APlace, Integer ADelta, bool AFin) const;
  TDateTime GetDateCompriseDansLAnneeScolaire(TDateTime ADate) const;
  bool LaDateEstDansLAnneeScolaire(TDateTime ADate) const;

 private:
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  const TJoursFeries* FTableJourFerie;
  std::unique_ptr<TJoursFeries> FJoursFeriesDeTable;  // behind FTableJourFerie in the base's form
};

class TRequetesVisuPlaces : public objectdb::TRequetesXi {
 public:
  TRequetesVisuPlaces(TParametresGrille* AParametresGrille, const TParametresLibelleHeure* AParametresLibelleHeure)
      : FParametresGrille(AParametresGrille), FParametresLibelleHeure(AParametresLibelleHeure) {}

  // The start label of the place; the end of the day (PPJ) shows the end of
  // its last place. Empty without labels, before the grid is sized or past
  // the labels' last place.
  String LibelleHeureDeLaPlace(Cardinal APlaceGrille) const;

 private:
  TParametresGrille* FParametresGrille;
  const TParametresLibelleHeure* FParametresLibelleHeure;
};

}  // namespace model::queries
