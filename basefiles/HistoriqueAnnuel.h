#pragma once
// The year's results archived into the multi-year history of the current
// base: one row per student and subject service of his class during the
// year, merged into the group of the student's year, level and
// meta-subject. A group's father comes first in the history's unique index
// (the fields in which its entries differ are 0 in it) and its Occurrence
// counts the entries it stands for; its averages are their weighted means.
//
// Every write goes through the history service of the current base's proxy
// list (creation, change, father change, array deletion); a refused or
// failed call is let go and the construction goes on.
#include <map>
#include <optional>

#include "business/assessment/Type_Note.h"
#include "model/assessment/TableVlq_Historique.h"

namespace basefiles {

using business::assessment::TypeNote;
using core::Cardinal;

// The class's annual averages per subject service, by service number: the
// class average of each service's meta-subject, for the class being treated.
using TMoyennesAnnuellesClasseService = std::map<Cardinal, TypeNote>;

// The two grades weighted by their counts (a count n weighs n times a new
// entry), on the base's scale, unrounded; an empty grade does not count.
TypeNote MoyennePondereeDeDeuxNotes(TypeNote ANote1, Cardinal APoids1, TypeNote ANote2, Cardinal APoids2);

// The entry of the student AEleve for the service AService, as of the year
// AAnnee; none unless the service is a subject service with a class and the
// student was in that class during the year. The class average comes from
// AMoyennesClasse (the empty grade -2 when the service has none there).
std::optional<model::assessment::TypeHistorique> AjouterHistoriqueEleveService(
    Cardinal AEleve, Cardinal AService, Cardinal AAnnee, const TMoyennesAnnuellesClasseService& AMoyennesClasse);

// Adds one entry to the current base's history, merged into its group.
void AjouterAHistorique(const model::assessment::TypeHistorique& AEntree);

// The current base's rows of the year of its first day, built anew: the
// year's rows are deleted first, then every class, in creation order,
// adds the rows of its students over the year, inside a percentage
// waiting window.
void ConstruireHistorique();

}  // namespace basefiles
