#pragma once
// The history of previous years (one father row per student and year, its
// sons carrying the per-subject results): the contract IServiceHistorique
// (GetServiceHistorique fetches it from a proxy list) with its Boolean
// writes over the current base, the walks of a student's, a teacher's, a
// class's or a meta-subject's rows, and the texts of a school year and of a
// national exam.
//
// The writes answer true when the call gave no result or a result that is
// no error, false on an error result, a missing service or any exception.
// Each walk makes the row current before the callback, fetches the next row
// first, stops at the first callback answering true (and answers true), and
// gives the history table its cursor back on every exit.
#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/contracts/Contrats.h"

namespace business::assessment {

using model::contracts::GetServiceHistorique;
using model::contracts::IServiceHistorique;

// Every year, in the walks and lists that take a year.
inline constexpr Cardinal kToutesLesAnneesHistorique = model::assessment::TXiHistorique::kToutesLesAnnees;

// --- writes
// On success the history table is on the new row.
bool CreerHistoriqueSurModele(const model::assessment::TypeHistorique& AHistorique);
bool ModifierHistorique(Cardinal ANumero, const model::assessment::TypeHistorique& AHistorique);
bool ModifierHistoriqueCourant(const model::assessment::TypeHistorique& AHistorique);
bool ModifierIdentPereHistorique(Cardinal ANumero, Cardinal AIdentPere);
bool ModifierIdentPereHistoriqueCourant(Cardinal AIdentPere);
bool ModifierNumeroNiveauHistorique(Cardinal ANumero, Cardinal ANumeroNiveau);
bool ModifierNumeroNiveauHistoriqueCourant(Cardinal ANumeroNiveau);
bool ModifierNumeroEleveHistorique(Cardinal ANumero, model::assessment::TypeGenreEleveHistorique AGenre,
                                   Cardinal ANumeroEleve);
// Each row on its own (a refused one does not stop the others); an empty
// array is true and calls nothing.
bool SupprimerHistoriques(const TCardinalDynArray& ANumeros);

// --- positioning
// The history table on the row of that Ident; true when found.
bool AccederAHistoriqueDIdent(Cardinal AIdent);
bool AccederAuPereDeLHistoriqueCourant();
// The teacher of the current row's father; the cursor stays.
Cardinal NumeroProfesseurDuPereDeLHistoriqueCourant();

// --- walks
// In the order of the unique index (year first): one year or every year,
// fathers only unless AAvecFils.
bool ParcourirHistoriques(const TRappelParcours& ARappel, Cardinal AAnnee, bool AAvecFils);
// The current student's rows as a student of the base.
bool ParcourirHistoriqueDeLEleveCourant(const TRappelParcours& ARappel, Cardinal AAnnee, bool AAvecFils);
// The current teacher's rows; a son also passes without AAvecFils when its
// father has no teacher.
bool ParcourirHistoriqueDuProfesseurCourant(const TRappelParcours& ARappel, Cardinal AAnnee, bool AAvecFils);
// The class's rows as a class of the base, year ascending: from the given
// year on for every year (-1 starts at 0), else that year only.
bool ParcourirHistoriqueDeLaClasse(Cardinal ANumeroClasse, const TRappelParcours& ARappel, bool AAvecFils,
                                   Cardinal AAnnee);
bool ParcourirHistoriqueDeLaClasseCourante(const TRappelParcours& ARappel, bool AAvecFils, Cardinal AAnnee);
bool ParcourirHistoriqueDeLaMetaMatiereCourante(const TRappelParcours& ARappel, Cardinal AAnnee, bool AAvecFils);
bool ExisteHistoriqueDeLaMetaMatiereCourante();

// --- counts and texts
// Distinct years among the father rows.
Cardinal NombreDAnneesDHistorique();
// "2009 - 2010" for the current row of 2009; empty without a current row.
void StrAnneeScolaireHistoriqueCourant(core::String& AResultat);
// The text of the student's latest year; empty when he has no row.
void StrAnneeScolaireHistoriqueDeLEleve(Cardinal ANumeroEleve, core::String& AResultat);
// The calendar year of the date; 1 when its year text does not convert.
Cardinal AnneeDeLaDate(TDateTime ADate);
// Every row of the class, all years, sons included, gets the level.
void ChangerNiveauHistoriqueDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroNiveau);
// The student table is left on the old student; each of his rows, all
// years, sons included, passes to the new student of the base.
void ReaffecterHistoriqueDeLEleve(Cardinal AAncienEleve, Cardinal ANouvelEleve);
// The current national exam's abbreviation.
void StrAbreviationExamenScolaireCourant(core::String& AResultat);
// "VlqExamenScolaireSerie" translated, a blank, then the current exam's
// short label (AEnAbrege) or long label.
void StrSerieExamenScolaire(bool AEnAbrege, core::String& AResultat);

}  // namespace business::assessment
