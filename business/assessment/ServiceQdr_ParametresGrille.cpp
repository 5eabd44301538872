#include "business/assessment/ServiceQdr_ParametresGrille.h"

#include <algorithm>
#include <cmath>

#include "model/contracts/EnveloppesBooleennes.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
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
  // The table's first index is its ident index.
  objectdb::TCardinalDynArray numeros = table->NumerosArticles();
  std::sort(numeros.begin(), numeros.end(),
            [&](Cardinal a, Cardinal b) { return table->Lire(a)->Ident < table->Lire(b)->Ident; });
  TSauvegardeCurseur sauve(table);
  return VisiterAbsencesGEP(numeros, ARappel);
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

void ConvertirAbsenceFormatGEPCourante() {
  const TBaseVlq& b = BaseVlq();
  auto* table = b.AbsencesFormatGEP;
  if (!table || !b.Proxies || !b.Grille || !b.LibellesHeure || !b.Places || !b.Annee) return;
  const TypeAbsenceFormatGEP* ligne = table->Lire(table->NumArticleCourant);
  if (!ligne) return;
  const TypeAbsenceFormatGEP a = *ligne;
  const TDateTime premierJour = b.Annee->DateDebutPremiereSemaine();
  if (a.DateHeureDebut < premierJour || a.DateHeureFin > premierJour + 364) return;

  using model::params::TypePositionPlage;
  const TDateTime debutJournee = b.LibellesHeure->GetHeure(TypePositionPlage::H_Debut, 0);
  const TDateTime finJournee =
      b.LibellesHeure->GetHeure(TypePositionPlage::H_Debut, b.Grille->SequencesParJour() * b.Grille->PlacesParSequence());
  const auto place = [&](TDateTime ADateHeure) {
    return static_cast<Cardinal>(b.Places->DateEnPlaceAnnuelle(std::floor(ADateHeure)) +
                                 PlaceDansLaJourneeGEP(finJournee, debutJournee, ADateHeure));
  };
  const objectdb::TListeProxiesServicesInvocables& proxies = *b.Proxies;
  // Each call stands alone: a refusal or a raise leaves the next step to run.
  const auto tenter = [](auto&& AAppel) {
    try {
      (void)AAppel();
    } catch (const std::exception&) {
    }
  };
  if (a.Genre == TypeGenreAbsence::T_Retard) {
    tenter([&] {
      Cardinal cree = 0;
      return model::contracts::GetServiceRetard(proxies)->Creer(a.NumeroEleve, place(a.DateHeureDebut), a.NumeroMotif,
                                                                a.NbRetards, core::String(), 0, cree);
    });
  } else {
    tenter([&] {
      model::schoollife::TypeAbsenceEleve absence;
      if (b.AbsencesEleve) b.AbsencesEleve->InitialiserArticle(absence);
      absence.PlaceDebut = place(a.DateHeureDebut);
      absence.PlaceFin = place(a.DateHeureFin) - 1;
      absence.NumeroEleve = a.NumeroEleve;
      absence.NumeroMotif = a.NumeroMotif;
      // Halves to the even hundredth, the current rounding mode's default.
      absence.DemiJourneesBulletin =
          static_cast<Cardinal>(std::nearbyint(std::fabs(static_cast<double>(a.DjAjustees)) * 100));
      Cardinal cree = 0;
      // The contract names the row without its layout: it is the table's record.
      return model::contracts::GetServiceAbsenceEleve(proxies)->Creer(
          reinterpret_cast<const model::contracts::TypeAbsenceEleve&>(absence), true, cree);
    });
  }
  const Cardinal numero = table->NumArticleCourant;
  tenter([&] { return model::contracts::GetServiceAbsenceFormatGEP(proxies)->Supprimer(numero); });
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
