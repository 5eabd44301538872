#pragma once
// Classes over the current base: lookups by name and ident, the lists by
// level and visibility, teaching teams, grading kinds, council dates, the
// main teachers' names, the default guidance-entry dates, the walks, the
// in-memory list marks and the Boolean wrappers of the class service, which
// never raise. A "named" class is one whose name is not empty. Reads with
// the table's strict read (kinds, levels, council dates) raise the
// missing-row exception for an absent class; the others answer 0, false or
// empty.
#include "business/people/VlqMatiere.h"
#include "core/TypeVersion.h"
#include "model/assessment/TableVlq_Classe.h"

namespace business::people {

using model::assessment::TypeClasse;
using model::params::TypeGenreNotation;

class TClasse {
 public:
  TClasse() = delete;
  // The name is trimmed, then compared ignoring case and accents.
  static bool Existe(const String& ANom);
  static Cardinal GetArticleNumero(const String& ANom);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const String& ANom);
  static Cardinal NumeroClasseDIdent(Cardinal AIdent);
  static Cardinal NumeroArticleParDefaut() { return 0; }
  static bool EstDeNiveau(Cardinal ANumeroClasse, TypeEnumereLibelleNiveauParDefaut ANiveau);
  static TypeGenreNotation LaClasseEstDeGenreNotation(Cardinal ANumeroClasse);
  static bool LaClasseEstDeGenreNotationTrimestrielle(Cardinal ANumeroClasse);
  static bool LaClasseEstDeGenreNotationSemestrielle(Cardinal ANumeroClasse);
  static bool LaClasseEstDeGenreNotationTrimestrielleOuSemestrielle(Cardinal ANumeroClasse);
  // Every class but the placeholder, by number.
  static TListeCardinal GetListeClasses();
  static Cardinal GetNbrClasses();
  // Every row, the placeholder included, in creation order.
  static TListeCardinal GetListeArticlesNonHistoriques();
  // Named classes of the level carrying that default label, creation order.
  static TListeCardinal GetListeArticleDeNiveau(TypeEnumereLibelleNiveauParDefaut ANiveau);
  static TListeCardinal GetListeArticleDeNiveauTroisieme();
  static TListeCardinal GetListeArticleDeNiveauSeconde();
  static TListeCardinal GetListeArticleDeNiveauPremiere();
  static TListeCardinal GetListeArticleDeNiveauTerminale();
  static TListeCardinal GetListeArticleDeNiveauCollege();
  static TListeCardinal GetListeArticleVisibleDeLAnneeScolaireSelonNomASC();
  static TListeCardinal GetListeArticleVisibleEtExtraitDeLAnneeScolaireSelonNomASC();
  // Part services (class and group) only when asked.
  static TCardinalDynArray GetTableauEquipePedagogiqueDeClasse(Cardinal ANumeroClasse, bool AAvecServicesParties);
  static String StrNom(Cardinal ANumeroClasse);
  static String StrNiveau(Cardinal ANumeroClasse, bool AAvecPosition);
  static String StrGenreNotation(Cardinal ANumeroClasse);
  // "Civility Name First-name" of the main teacher, ", " and the second's.
  static String StrProfesseursPrincipal(Cardinal ANumeroClasse);
  // Built-in periods only; 0 when the date is not positive.
  static TDateTime GetDateConseilDeClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriode);
  static String GetPremierCaractereDuNom(const TypeClasse& AClasse);
  static Cardinal GetPremiereClasseDeFiliereNumero(Cardinal ANumeroFiliere);
};

bool ModifierClasse(Cardinal ANumeroClasse, const TypeClasse& AClasse, bool ATenterDeRestaurer);
bool ModifierProfPrincipalClasse(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur);
bool ModifierProfPrincipal2Classe(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur);
bool ModifierProfPrincipalClasseCourante(Cardinal ANumeroProfesseur);
bool ModifierProfPrincipal2ClasseCourante(Cardinal ANumeroProfesseur);
bool ModifierDatePublierBrevetClasse(Cardinal ANumeroClasse, TDateTime ADate);
bool ModifierMaquetteReleveClasse(Cardinal ANumeroClasse, Cardinal ANumeroMaquette);
bool ModifierMaquetteReleveClasseCourante(Cardinal ANumeroMaquette);

// Creation order.
bool ParcourirClasses(const TRappelParcours& ARappel);
// (Visible, extracted, name) order, the first row skipped, while visible.
bool ParcourirClassesVisibles(const TRappelParcours& ARappel);
// Name order, the first row skipped, visible rows only.
bool ParcourirClassesVisiblesParNom(const TRappelParcours& ARappel);
// Of the teacher table's current row, as main then second main teacher;
// each part ends at the first class not of the level "3EME".
bool ParcourirClassesDeTroisiemeDuProfesseurPrincipalCourant(const TRappelParcours& ARappel);
// The group services of the classes of the current teacher (the teacher
// context's) as main teacher, ascending class, the group cursor kept.
bool ParcourirServicesDeGroupeDesClassesDuProfesseurPrincipal(const TRappelParcours& ARappel);
// The groups of the current class's students over the dates, ascending.
bool ParcourirGroupesDesElevesDeLaClasseEntreLesDates(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                                      TDateTime ADateFin);
// The level shared by the classes of the current group's students; 0 when two differ.
Cardinal NiveauCommunDesClassesDuGroupeCourant(TDateTime ADateDebut, TDateTime ADateFin);
String StrNomClasseCourante();
String StrClasseNumero(Cardinal ANumeroClasse);
Cardinal NumeroNiveauDeClasse(Cardinal ANumeroClasse);
TypeGenreNotation GenreNotationClasseNumero(Cardinal ANumeroClasse);
bool ClasseNumeroEstDeNiveauTroisieme(Cardinal ANumeroClasse);
bool ClasseAMaquetteReleve(Cardinal ANumeroClasse);
// Some class of the level has a subject service of the meta-subject.
bool NiveauAMetaMatiere(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere);
// "VlqClasseSans" then the main teachers of the student's class at the date.
String StrProfesseursPrincipauxDeLEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate);
// The default entry date of guidance position 1 to 6.
TDateTime DateSaisieOrientationParDefaut(Cardinal ANumeroClasse, Cardinal APosition);
// The next open, non-holiday day from the date; the day after the year
// outside it.
TDateTime JourOuvreSuivant(TDateTime ADate);

bool MarquerClasseCouranteExtraite(bool AValeur);
bool MarquerClasseCouranteVisible(bool AValeur);
void MasquerClassesNommees();
void PreparerListesClasseCourante();
// The current class's post-baccalaureate extraction mark, in memory; when
// set, every student of the class over the year takes the same value.
bool MarquerClasseCouranteExtraitePostBac(bool AValeur);

// Corrections after a base is read, each class through its wrapper, a
// refusal let go. By the version stored (its four numbers) and the base's
// conversion: while converting, a main or second main teacher that is the
// teacher placeholder becomes 0 (name order); below 9.0.0.9 or while
// converting, AttribuerMaquetteReleveParDefaut; below 9.0.0.16 every class
// loses its post-baccalaureate mark; below 11.0.0.4 a class having it
// gets it again, with its students.
void CorrigerClassesSelonVersion(const core::TypeVersion& AVersion);
// Every class without report template, in name order, gets the standard one.
void AttribuerMaquetteReleveParDefaut();
// Every final lower-secondary class, ascending, gets the first day of its
// last notation period as the exam's publication date.
void InitialiserDatesPublierBrevet();
// The follow-up of a class's change of grading kind, the class row already
// carrying ANouveau: its assignments' link periods moved to the new kind by
// their dates, each student's share (AdapterEleveAuChangementDeNotation),
// the kind of the groups holding its students refreshed, the standard
// report card on its period links that do not suit the kind (period 0 and
// the standard periods of the other kinds) and, towards Annuelle, no
// rounding on its period links and on its services' period 0. Nothing for
// a class that does not exist.
void RepercuterGenreNotationClasse(Cardinal ANumeroClasse, TypeGenreNotation ANouveau);

// The classes the result graphs work on; empty at start.
class TContexteListeClasses {
 public:
  static TypeTableauIndices& ListeClassesCourante();
  static void Reinitialiser();
};

}  // namespace business::people
