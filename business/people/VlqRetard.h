#pragma once
// Students' latenesses over the current base: lookups, lists and counts over
// dates or places, display texts, and the walks of the current student's
// rows. The date of a lateness is the day of its annual place. Every list
// and walk reads the (student, place) index from the first place asked, so
// it stays proportional to the student's rows in the window.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_Retard.h"

namespace business::people {

using model::schoollife::TypeRetard;

class TRetard {
 public:
  TRetard() = delete;
  // The lateness of the same student at the same place; 0 when none.
  static Cardinal GetArticleNumero(const TypeRetard& ARetard);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeRetard& ARetard);
  // In place order; both dates included.
  static TCardinalDynArray ListeRetardsDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  static TCardinalDynArray ListeRetardsDEleveEntreLesPlaces(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                            Cardinal APlaceFin);
  // Excused latenesses included.
  static Cardinal NombreDeRetardDEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // "dd/mm", after the weekday's short name and a blank when asked. A
  // missing row raises the missing-row exception, as do the two below.
  static String StrDate(Cardinal ANumero, bool AAvecNomDuJour);
  // The start label of the lateness's place of the day.
  static String StrHeure(Cardinal ANumero);
  // The minutes, a blank and the text of "VlqRetardMn"; "-" without a duration.
  static String StrDuree(Cardinal ANumero);
};

// Every lateness, creation order.
bool ParcourirRetards(const TRappelParcours& ARappel);
// The latenesses of the student table's current student, place order.
bool ParcourirRetardsEleveCourant(const TRappelParcours& ARappel);
// Those of the day of ADate; nothing for a date outside the school year.
bool ParcourirRetardsEleveCourantDuJour(const TRappelParcours& ARappel, TDateTime ADate);
// Those with APlaceDebut <= Place <= APlaceFin.
bool ParcourirRetardsEleveCourantEntre(const TRappelParcours& ARappel, Cardinal APlaceDebut, Cardinal APlaceFin);
// The lateness table's current row's date lies in [ADateDebut, ADateFin].
bool RetardCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin);
// The current student's latenesses in the dates whose reason does not excuse them.
Cardinal NombreRetardsNonDispensesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin);

}  // namespace business::people
