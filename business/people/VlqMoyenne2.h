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
#include "model/assessment/Type_Arrondi.h"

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

}  // namespace business::people
