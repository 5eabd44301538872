#include "business/assessment/ServiceQdr_ParametresGrille.h"

#include <algorithm>
#include <cmath>

#include "model/params/ParametresQdr_Grille.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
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

namespace {

using model::schoollife::TypeAbsenceFormatGEP;
using model::schoollife::TypeGenreAbsence;

bool VisiterAbsencesGEP(const objectdb::TCardinalDynArray& ANumeros, const TRappelParcours& ARappel) {
  auto* table = BaseVlq().AbsencesFormatGEP;
  for (Cardinal n : ANumeros)
    if (table->AccederParNumero(n) && ARappel()) return true;
  return false;
}

// The rows of a student and genre in ascending order of one date, equal
// dates by row number, as the table's non-unique indexes keep them.
objectdb::TCardinalDynArray RangerSelon(const model::schoollife::TXiAbsenceFormatGEP& ATable,
                                        objectdb::TCardinalDynArray ANumeros, TDateTime TypeAbsenceFormatGEP::*ADate) {
  std::stable_sort(ANumeros.begin(), ANumeros.end(),
                   [&](Cardinal a, Cardinal b) { return ATable.Lire(a)->*ADate < ATable.Lire(b)->*ADate; });
  return ANumeros;
}

}  // namespace

bool ParcourirAbsencesFormatGEP(const TRappelParcours& ARappel) {
  auto* table = BaseVlq().AbsencesFormatGEP;
  if (!table) return false;
  TSauvegardeCurseur sauve(table);
  return VisiterAbsencesGEP(table->NumerosArticles(), ARappel);
}

bool ParcourirAbsencesFormatGEPDeLEleveCourant(TypeGenreAbsence AGenre, const TRappelParcours& ARappel,
                                               TDateTime ADateFin, TDateTime ADateDebut) {
  const TBaseVlq& b = BaseVlq();
  auto* table = b.AbsencesFormatGEP;
  if (!table || !b.Eleves || b.Eleves->NumArticleCourant == 0) return false;
  objectdb::TCardinalDynArray lignes;
  for (Cardinal n : table->NumerosArticlesDEleveNumero(b.Eleves->NumArticleCourant))
    if (table->Lire(n)->Genre == AGenre) lignes.push_back(n);
  objectdb::TCardinalDynArray visites;
  for (Cardinal n : RangerSelon(*table, lignes, &TypeAbsenceFormatGEP::DateHeureDebut)) {
    const TypeAbsenceFormatGEP& a = *table->Lire(n);
    if (a.DateHeureDebut < ADateDebut) continue;
    if (std::floor(a.DateHeureDebut) > ADateFin) break;
    visites.push_back(n);
  }
  if (ADateDebut > 0) {
    for (Cardinal n : RangerSelon(*table, lignes, &TypeAbsenceFormatGEP::DateHeureFin)) {
      const TypeAbsenceFormatGEP& a = *table->Lire(n);
      if (a.DateHeureFin < ADateDebut) continue;
      if (std::floor(a.DateHeureFin) > ADateFin) break;
      if (a.DateHeureDebut < ADateDebut) visites.push_back(n);
    }
  }
  TSauvegardeCurseur sauve(table);
  return VisiterAbsencesGEP(visites, ARappel);
}

Cardinal NombreRetardsFormatGEPDeLEleve(TDateTime ADateFin, TDateTime ADateDebut) {
  auto* table = BaseVlq().AbsencesFormatGEP;
  Cardinal total = 0;
  ParcourirAbsencesFormatGEPDeLEleveCourant(
      TypeGenreAbsence::T_Retard,
      [&] {
        total += table->Lire(table->NumArticleCourant)->NbRetards;
        return false;
      },
      ADateFin, ADateDebut);
  return total;
}

}  // namespace business::assessment
