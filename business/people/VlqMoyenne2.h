#pragma once
// The averages of students over teaching services: a student in a service
// over the calculation period in force or over the year, his general
// average over his services, the average of a class or a group in a
// service with a student's rank, the general average of a class, the
// averages over meta-subjects and the extreme averages of a service.
//
// Every result is a raw and a net grade value. -1 (NoteVide) means the
// student is not in the service over the period; -2 (NoteSansValeur) that
// there was nothing to average. Nothing is stored and nothing raises on
// missing rows: every table cursor these routines move, and the calculation
// context they switch, come back as they were on every exit, an exception
// included. Calls nest (a general average runs one service average per
// service, each with its own working table). They live with the people
// objects because they read grades, memberships and the calculation period
// from them.
#include <vector>

#include "business/assessment/TypeTableauDeNotes.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/Type_ArrondiMoyenne.h"
#include "model/assessment/Type_Bulletin.h"

namespace business::people {

using business::assessment::TypeArrondi;
using business::assessment::TypeNote;
using business::assessment::TypeTableauDeNotes;

// One subject, sub-subject, group and teacher met during one calculation.
struct TypeMoyenneSousMatiere {
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroSousMatiere = 0;  // 0 for a subject service
  Cardinal NumeroGroupe = 0;
  Cardinal NumeroProfesseur = 0;
  bool MoyenneParSousMatiere = false;
  bool UniquementNotesSupA10 = false;
  TypeNote Coefficient = 0;
  TypeNote CoefficientNoteHaute = 0;
  TypeNote CoefficientNoteBasse = 0;
  TypeArrondi Arrondi = TypeArrondi::PasDArrondi;
  TypeNote MoyenneNette = 0;
  TypeNote MoyenneBrute = 0;
  TypeNote HyperMoyenne = 0;  // never filled here
  TypeTableauDeNotes Notes;
  TypeTableauDeNotes HyperNotes;  // never filled here
};

// The working table of one calculation: rows kept sorted on their unique
// index FIndexParMatiereSousMatiereGroupeProf (subject, sub-subject, group,
// teacher, compared as unsigned numbers). Owned by the calculation that
// creates it and freed at its end.
class TXiMoyenneSousMatiere {
 public:
  // The first row whose first ANiveau keys (1 to 4) equal ACle's; null when none.
  TypeMoyenneSousMatiere* Chercher(const TypeMoyenneSousMatiere& ACle, int ANiveau = 4);
  // Inserts a row at its place; std::invalid_argument when its four keys
  // are already in the table.
  TypeMoyenneSousMatiere& Creer(TypeMoyenneSousMatiere&& ALigne);
  TypeMoyenneSousMatiere& Creer(const TypeMoyenneSousMatiere& ALigne) { return Creer(TypeMoyenneSousMatiere(ALigne)); }
  // Table order.
  std::vector<TypeMoyenneSousMatiere>& Lignes() { return FLignes; }
  size_t Nombre() const { return FLignes.size(); }

 private:
  std::vector<TypeMoyenneSousMatiere> FLignes;
};

struct TypeMoyennesBruteNette {
  TypeNote Brute = business::assessment::NoteVide;
  TypeNote Nette = business::assessment::NoteVide;
};

// The current student in a service over the calculation period. AClasse 0:
// the student's class at each assignment's date. AProfesseur 0: no filter.
TypeMoyennesBruteNette CalculerMoyennesEleveDuService(Cardinal ANumeroService, Cardinal AProfesseur, Cardinal AClasse,
                                                      bool AAvecSousServices, bool AAvecServicesRattaches);
// Over the periods of the class's notation kind, weighted by the class's
// period coefficients; ASerie, when given, receives the period net averages.
TypeMoyennesBruteNette CalculerMoyennesAnnuellesEleveDuService(Cardinal ANumeroService, Cardinal AProfesseur,
                                                               Cardinal AClasse, TypeTableauDeNotes* ASerie = nullptr);
TypeMoyennesBruteNette CalculerMoyenneGeneraleEleve(Cardinal AProfesseur, Cardinal AClasse);
// -1 for an empty list; no rounding of the net average.
TypeMoyennesBruteNette CalculerMoyennesEleveDesServices(const TListeCardinal& AServices, Cardinal AProfesseur,
                                                        Cardinal AClasse);
TypeMoyennesBruteNette CalculerMoyennesGeneralesAnnuellesEleve(Cardinal AProfesseur, Cardinal AClasse,
                                                               TypeTableauDeNotes* ASerie = nullptr);

struct TypeMoyennesEtRang {
  TypeMoyennesBruteNette Moyennes;
  core::Integer Rang = 0;
};
// Over the students of the current class (group) whose membership overlaps
// the period; the rank of AEleveRang among their net averages (0 for none).
TypeMoyennesEtRang CalculerMoyennesClasseDuService(Cardinal ANumeroService, Cardinal AEleveRang, bool AAvecSousServices,
                                                   bool AAvecServicesRattaches, TypeTableauDeNotes* ASerie = nullptr);
TypeMoyennesEtRang CalculerMoyennesGroupeDuService(Cardinal ANumeroService, Cardinal AEleveRang, bool AAvecSousServices,
                                                   bool AAvecServicesRattaches, TypeTableauDeNotes* ASerie = nullptr);
// AClasse is made current for the call; the class values are plain means of
// the students' general averages.
TypeMoyennesEtRang CalculerMoyennesGeneralesClasse(Cardinal AClasse, Cardinal AProfesseur, Cardinal AEleveRang,
                                                   bool AAnnuelle, TypeTableauDeNotes* ASerie = nullptr);

struct TypeNotesExtremes {
  TypeMoyennesBruteNette Basses;
  TypeMoyennesBruteNette Hautes;
};
// Among the students of the current service over the period.
TypeNotesExtremes NotesExtremesDesElevesDuService(Cardinal AClasse, bool AAvecSousServices,
                                                  bool AAvecServicesRattaches);

// Meta-subjects: the student's subject services of that meta-subject (or
// of one of the set), the class's students' averages over them, and the
// level's classes' averages.
using TEnsembleMetaMatieres = std::vector<Cardinal>;
TypeMoyennesBruteNette CalculerMoyennesEleveDeLaMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur,
                                                            Cardinal AClasse);
TypeMoyennesBruteNette CalculerMoyennesEleveDesMetaMatieres(const TEnsembleMetaMatieres& AMetaMatieres,
                                                            Cardinal AProfesseur, Cardinal AClasse);
// The same for a student with a national exam: a service belongs to the
// meta-subject when the student's own meta-subject rows put its subject there.
TypeMoyennesBruteNette CalculerMoyennesEleveDeLaMetaMatiereDeLEleve(Cardinal AMetaMatiere, Cardinal AProfesseur,
                                                                    Cardinal AClasse);
TypeMoyennesBruteNette CalculerMoyennesClasseDeLaMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur);
TypeMoyennesBruteNette CalculerMoyennesClasseDesMetaMatieres(const TEnsembleMetaMatieres& AMetaMatieres,
                                                             Cardinal AProfesseur);
TypeMoyennesBruteNette CalculerMoyennesNiveauDeLaMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur);

// The context wrappers: each switches the calculation period, runs one
// average and puts the context back.
TypeMoyennesBruteNette CalculerMoyenneGeneraleEleveDeLaPeriode(Cardinal APeriode, Cardinal AProfesseur,
                                                               Cardinal AClasse);
TypeMoyennesBruteNette CalculerMoyenneGeneraleEleveNumeroDeLaPeriode(Cardinal AEleve, Cardinal APeriode,
                                                                     Cardinal AProfesseur, Cardinal AClasse);
TypeMoyennesBruteNette CalculerMoyennesAnnuellesClasseDeLaMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur);
// AAnnuelle: kind AnneeComplete; else AChoix with the period.
TypeMoyennesEtRang CalculerMoyennesClasseDuServiceDeLaPeriode(Cardinal ANumeroService, Cardinal APeriode,
                                                              business::assessment::TypeChoixNotation AChoix,
                                                              bool AAnnuelle, Cardinal AEleveRang,
                                                              TypeTableauDeNotes* ASerie = nullptr);
TypeMoyennesEtRang CalculerMoyennesGroupeDuServiceDeLaPeriode(Cardinal ANumeroService, Cardinal APeriode,
                                                              business::assessment::TypeChoixNotation AChoix,
                                                              bool AAnnuelle, Cardinal AEleveRang,
                                                              TypeTableauDeNotes* ASerie = nullptr);
TypeMoyennesEtRang CalculerMoyennesGeneralesClasseDeLaPeriode(Cardinal AClasse, Cardinal APeriode, bool AAnnuelle,
                                                              Cardinal AProfesseur, Cardinal AEleveRang,
                                                              TypeTableauDeNotes* ASerie = nullptr);
// The period number alone, kind unchanged, no output series.
TypeMoyennesEtRang CalculerMoyennesGeneralesClasseDuNumeroDePeriode(Cardinal AClasse, Cardinal ANumeroPeriode,
                                                                    Cardinal AProfesseur, Cardinal AEleveRang);

// A subject service attached to no other, marked optional.
bool ServiceCourantEstFacultatif();

// --- Appraisals and the evolution markers of averages
//
// The report-card appraisals of the current base, found by their place
// (service, student, rank, period, class; service 0 for the general
// appraisal), changed and deleted through the appraisal service (false for
// any failure, nothing raises), walked, and converted when classes change
// notation kind. An evolution entered by hand is the Evolution of the rank-8
// appraisal of its place. The standard periods are rows 1 to 3
// (trimesters), 4 and 5 (semesters) and 6 (the year); the period before
// period p is p - 1, and only periods 2, 3 and 5 have one.

using model::assessment::TypeAppreciation;
using model::assessment::TypeEvolutionEleve;
using model::assessment::TypeModeCalculEvolution;
using model::shared::TypeEvolution;

// The rank of the appraisal that holds an evolution entered by hand.
inline constexpr Cardinal kRangAppreciationEvolution = 8;

// Position the appraisal table on the row of that place; true when found.
bool ChercherAppreciation(Cardinal ANumeroService, Cardinal ANumeroEleve, Cardinal ARang, Cardinal ANumeroPeriode,
                          Cardinal ANumeroClasse);
// The same in the service table's current row.
bool ChercherAppreciationDuServiceCourant(Cardinal ARang, Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                          Cardinal ANumeroPeriode);
// The same with service 0.
bool ChercherAppreciationGenerale(Cardinal ANumeroEleve, Cardinal ARang, Cardinal ANumeroClasse,
                                  Cardinal ANumeroPeriode);
// The current appraisal's text, each character replaced by '*' when AMasquer.
String TexteAppreciationCourante(bool AMasquer);

bool ModifierAppreciation(Cardinal ANumero, const TypeAppreciation& AAppreciation);
bool ModifierAppreciationCourante(const TypeAppreciation& AAppreciation);
bool SupprimerAppreciation(Cardinal ANumero);
bool SupprimerAppreciationCourante();
// Goes on past an element's error; an empty list calls nothing and is true.
bool SupprimerAppreciations(const TCardinalDynArray& ATableau);

// Every appraisal in the order of the unique place index, each made current;
// the callback may delete its row. Stops on the first true, which it returns.
bool ParcourirAppreciations(const TRappelParcours& ARappel);
// The same over the appraisals of the student table's current row, by service.
bool ParcourirAppreciationsDeLEleveCourant(const TRappelParcours& ARappel);

// The notation kind an appraisal's period is converted towards.
enum class TypeConversionPeriode { VersTrimestres = 1, VersSemestres = 2, VersAnnee = 3 };
// The current appraisal's period moved to its counterpart of that kind
// (towards trimesters 4 and 6 become 1, 5 becomes 2; towards semesters 1 and
// 6 become 4, 2 becomes 5; towards the year 1 and 4 become 6; any other
// period stays) and saved through ModifierAppreciationCourante, whose
// answer it gives.
bool ConvertirPeriodeAppreciationCourante(TypeConversionPeriode AMode);
// While the stored base being loaded is being converted only: deletes the
// appraisals of the students kept only for history. The number deleted.
Cardinal SupprimerAppreciationsElevesHistoriques();

// The evolution tolerance of a class as a grade value: its report-card
// model's (ToleranceEvolutionDeLaClasse) unless the tests install another;
// nullptr puts that one back.
using TToleranceEvolution = TypeNote (*)(Cardinal AClasse);
void InstallerToleranceEvolution(TToleranceEvolution ATolerance);

// The marker of the current student's general average AMoyenneEleve against
// his previous one AMoyennePrecedente (ComparaisonEleve), or of his gap to
// the class's general average AMoyenneClasse against his previous gap to the
// class's previous general average (ComparaisonClasse); ASaisir reads the
// one entered by hand. Vide outside periods 2, 3 and 5 and whenever a value
// is missing or a mark.
TypeEvolution EvolutionMoyenneGenerale(Cardinal AClasse, TypeNote AMoyenneEleve, TypeNote AMoyennePrecedente,
                                       TypeNote AMoyenneClasse, TypeModeCalculEvolution AMode);
// The same for the current student's average in a service, his and the
// class's previous averages computed over the previous period; ASaisir
// gives Vide.
TypeEvolution EvolutionMoyenneService(Cardinal AClasse, Cardinal ANumeroService, TypeModeCalculEvolution AMode,
                                      TypeNote AMoyenneClasse, TypeNote AMoyenneEleve);
// The marker a report card shows for a service under the model's settings:
// Vide when not shown, computed for the two comparisons, the one entered by
// hand for ASaisir.
TypeEvolution EvolutionDuService(Cardinal ANumeroService, Cardinal AClasse, TypeNote AMoyenneEleve,
                                 const TypeEvolutionEleve& AReglages, TypeNote AMoyenneClasse);
// The teacher teaches in the service; with service 0, the current teacher's
// services indicator.
bool TestServiceOuProfesseur(Cardinal ANumeroService, Cardinal ANumeroProfesseur);

}  // namespace business::people
