#pragma once
// Class membership over the current base: a student's memberships read in
// end-date order, the assignment of a student to a class over a period with
// the merge of consecutive rows, the exit date, and the Boolean wrappers of
// the membership service (true on no result or a result that is no error,
// false otherwise, never raising). Every change goes through one service
// call per row; a refused call does not stop the routine that made it.
#include <cstdint>
#include <functional>
#include <memory>

#include "business/people/CadreObjetsVlq.h"

namespace model::contracts {
struct TypeRelationClasseEleve;
enum class TypeEvaluationCompetence : uint8_t;
}

namespace business::people {

class TRelationClasseEleve {
 public:
  TRelationClasseEleve() = delete;
  // The membership of that class and student ending exactly on ADateFin; 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroClasse, Cardinal ANumeroEleve, TDateTime ADateFin);
  static Cardinal GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroClasse, Cardinal ANumeroEleve,
                                   TDateTime ADateFin);
  // The student's memberships meeting the period, in end-date order.
  static TListeCardinal GetListeArticleDEleveNumero(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // The classes of those memberships, each once, at the place of its last one.
  static TListeCardinal ListeDesClassesDeLEleveNumeroSansDoublon(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                 TDateTime ADateFin);
  // Raise the missing-row exception for an absent membership.
  static String StrClasse(Cardinal ANumero);
  // "Du dd/mm au dd/mm" ("/yy" added with AAvecAnnee), both ends held to the school year.
  static String StrPeriode(Cardinal ANumero, bool AAvecAnnee);
  static String StrClasseEtPeriode(Cardinal ANumero, bool AAvecAnnee);
  // The students of the class over the period, by their "NAME First name"
  // text compared ordinally and case-sensitively ("DUPONT" before "Dupont").
  static TListeCardinal ListeElevesDeLaClasseNumeroParNomEleve(Cardinal ANumeroClasse, TDateTime ADateDebut,
                                                               TDateTime ADateFin);
  static Cardinal NombreDElevesDeLaClasseNumero(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
  static bool LEleveNumeroEstDansLaClasseEntreLesDates(Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                                       TDateTime ADateDebut, TDateTime ADateFin);
};

// A student with the text he is sorted by.
struct TListEleveEleve {
  Cardinal NumeroEleve = 0;
  String NomEleve;
};

// The classes of the memberships meeting the period, ascending, each once.
TCardinalDynArray ClassesDeLEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
// The class of the student's last membership (end-date order) meeting the period; 0 when none.
Cardinal ClasseDeLEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
// The students of the class over the period, ascending, each once.
TCardinalDynArray ElevesDeLaClasseEntreLesDates(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
TCardinalDynArray ElevesDeLaClasseSurLAnnee(Cardinal ANumeroClasse);

// False for a missing student; true when he has no grade dated within the
// period, else only when he belongs to no class during the school year.
bool ChangementDeClassePossible(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
// Puts the student in the class over [ADateDebut, ADateFin], or out of every
// class there when ANumeroClasse is 0. A refused change looks like a done one.
//
// Two cases the rules leave open are settled so that the student ends in
// the class over the whole period and loses nothing outside it: a
// membership starting before the period and ending after it keeps its part
// after the period as a new row of its class; a membership lying inside the
// period and starting after its current day, given the class, has the days
// before it covered by a new membership of the class (merged afterwards).
void AffecterClasseEleve(Cardinal ANumeroEleve, Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
// Merges the student's memberships of one class where one starts the day after the other ends.
void FusionnerRelationsClasseEleve(Cardinal ANumeroEleve);

// What follows a change of the student's classes in groups and competence
// pillars: called with the student, his last class before and after, and
// the classes he left and joined over the period. By default each group of
// the student over the period has its part services moved from the classes
// left to the classes joined (created for a class joined beyond, deleted for
// a class left without partner); the pillars' follow-up does nothing until
// installed. Tests install their own; an empty one restores the default.
struct TypeSuiteAffectation {
  Cardinal NumeroEleve = 0;
  Cardinal DerniereClasseAvant = 0;
  Cardinal DerniereClasseApres = 0;
  TCardinalDynArray ClassesQuittees;
  TCardinalDynArray ClassesRejointes;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
using TSuiteAffectation = std::function<void(const TypeSuiteAffectation&)>;
void InstallerSuitePiliersAffectation(TSuiteAffectation ASuite);
bool SuitePiliersAffectationInstallee();
void InstallerSuiteGroupesAffectation(TSuiteAffectation ASuite);

// Positions the membership table on the current student's membership of
// the school year ending last; false when there is none.
bool PositionnerDerniereRelationClasseEleveCourant();
// That student's membership of the school year ending last; 0 when none.
Cardinal DerniereRelationClasseEleveDeLAnnee(Cardinal ANumeroEleve);
// Ends the current student's last membership of the year, and his group
// memberships over it, on his exit date (the year's last day when he has
// none). The membership table's cursor comes back.
void AppliquerDateSortieEleveCourant();
void AppliquerDateSortieEleve(Cardinal ANumeroEleve);

// For each group of the student over the school year left without any
// student of the class, deletes the group's services of that class. Nothing
// when either number is 0.
void SupprimerServicesDeGroupeSansEleveDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroEleve);
// Positions the membership table on the current student's last membership
// (end-date order, from the year's first day) in the current class.
bool NumeroRelationClasseEleveCourante();
// Those memberships meeting the period, the table on each.
bool ParcourirRelationsClasseEleveCourantDansClasseCourante(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                                            TDateTime ADateFin);
// The current student's class over the year is the current class.
bool EleveCourantEstDansClasseCouranteSurLAnnee();
// Every membership in creation order.
bool ParcourirRelationsClasseEleve(const TRappelParcours& ARappel);
bool ParcourirRelationsGroupeEleve(const TRappelParcours& ARappel);
// Corrections of a base being converted (nothing otherwise), each row in
// creation order through its wrapper, a refused one let go. A class
// membership without class or without student goes; one of an archived
// student brings him back when he has a grade dated in the year, and goes
// otherwise.
void CorrigerRelationsClasseEleveAuChargement();
// First pass: a group membership without group, without student or on the
// empty group goes. Second pass: a start before the year's first day is
// moved to it, an end after the last day to it, and a membership starting
// after its end goes.
void CorrigerRelationsGroupeEleveAuChargement();
// Distinct students or classes over the period.
Cardinal NombreElevesClasseCouranteEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin);
Cardinal NombreElevesClasseEntreLesDates(Cardinal ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin);
Cardinal NombreElevesGroupeCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin);
Cardinal NombreClassesEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin);
// Adds to the array only when it is allocated.
void AjouterClassesEleveCourantEntreLesDates(core::TTableauIndices* AClasses, TDateTime ADateDebut, TDateTime ADateFin);
// Allocates the array when needed.
void AjouterElevesGroupeCourantEntreLesDates(std::unique_ptr<core::TTableauIndices>& AEleves, TDateTime ADateDebut,
                                             TDateTime ADateFin);
// Merges the student's memberships of the group where one starts the day after the other ends.
void FusionnerRelationsGroupeEleve(Cardinal ANumeroEleve, Cardinal ANumeroGroupe);
// His memberships of the group not ended before the date, in end-date order.
TCardinalDynArray RelationsGroupeEleveDepuis(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate);
// His group memberships meeting the period, in end-date order.
TCardinalDynArray RelationsGroupeEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
// The current group's memberships of the current student, the table on each.
bool ParcourirRelationsDuGroupeCourantDeLEleveCourant(const TRappelParcours& ARappel);

bool CreerRelationClasseEleve(Cardinal ANumeroClasse, Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
bool ModifierRelationClasseEleve(Cardinal ANumero, const model::contracts::TypeRelationClasseEleve& ARelation);
bool ModifierDateDebutRelationClasseEleve(Cardinal ANumero, TDateTime ADate);
bool ModifierDateDebutRelationClasseEleveCourante(TDateTime ADate);
bool ModifierDateFinRelationClasseEleve(Cardinal ANumero, TDateTime ADate);
bool ModifierDateFinRelationClasseEleveCourante(TDateTime ADate);
bool SupprimerRelationClasseEleve(Cardinal ANumero);
bool SupprimerRelationClasseEleveCourante();

bool ModifierDateDebutRelationGroupeEleve(Cardinal ANumero, TDateTime ADate);
bool ModifierDateDebutRelationGroupeEleveCourante(TDateTime ADate);
bool ModifierDateFinRelationGroupeEleve(Cardinal ANumero, TDateTime ADate);
bool ModifierDateFinRelationGroupeEleveCourante(TDateTime ADate);
bool DetruireRelationGroupeEleve(Cardinal ANumero);
bool DetruireRelationGroupeEleveCourante();
bool SupprimerRelationGroupeEleveSurPeriode(Cardinal ANumeroRelation, TDateTime ADateDebut, TDateTime ADateFin);
bool SupprimerEleveDuGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin);

// Competence pillars; the creations position their table on the new row.
bool CreerRelationClassePilierDeCompetence(Cardinal ANumeroClasse, Cardinal ANumeroPilier, Cardinal ANumeroPalier);
bool CreerRelationElevePilierDeCompetence(Cardinal ANumeroEleve, Cardinal ANumeroPilier, Cardinal ANumeroPalier,
                                          Cardinal ANumeroService);
bool ModifierEvaluationRelationElevePilierDeCompetence(Cardinal ANumero,
                                                       model::contracts::TypeEvaluationCompetence AEvaluation);
bool SupprimerTableauRelationsElevePilierDeCompetence(const TCardinalDynArray& ATableau);

// The student's competence-pillar rows follow his last class: none left
// without class, the new class's pillars for a first class, and on a change
// the new class takes the old one's level-pillar pairs while the student
// gets his rows for the pairs he did not have and loses the language rows
// of services he no longer follows.
void MettreAJourRelationsPilierDeLEleve(Cardinal ANumeroEleve, Cardinal ANouvelleClasse, Cardinal AAncienneClasse);
void AdapterRelationsPilierAuChangementDeClasse(Cardinal ANumeroEleve, Cardinal ANouvelleClasse,
                                                Cardinal AAncienneClasse);

}  // namespace business::people
