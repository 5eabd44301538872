#pragma once
// The result tables of the graphs: the averages of the teaching services
// that a graph shows, gathered by meta-subject, by teacher (levels,
// teachers, services), by class (resources, subjects, services, selected
// students) or by student (services, one average per period). Each table
// lives in memory, inside one graph computation, from its re-creation to
// its release; the graph printable fills it from the rows of the service
// display table and draws from it.
//
// Every count of these tables' records is the size of the vector it counts,
// and a distribution's count array is a vector owned by its record: freed
// with it, an exception included. Grades are in grade form; a value is not
// a grade when it is 0xFFF3 or more (the empty values and the marks).
#include <memory>
#include <vector>

#include "business/assessment/Type_Note.h"
#include "business/assessment/TypeTableauDeNotes.h"
#include "core/ChaineCourte.h"
#include "core/TableauIndex.h"
#include "objectdb/XiClientServeur.h"
#include "print/graphs/AffichageService.h"

namespace print::graphs {

using business::assessment::TypeNote;
using core::String;
using TCouleurResultat = core::Integer;  // the platform's colour form

// Students, teachers and classes are drawn in yellow; groups in light grey.
constexpr TCouleurResultat kCouleurResultat = 65535;        // $0000FFFF
constexpr TCouleurResultat kCouleurResultatGroupe = 15395562;  // $00EAEAEA

// A grade value that is a real grade, not an empty value nor a mark.
constexpr bool EstNoteResultat(TypeNote ANote) { return ANote < 0xFFF3; }

struct TypeInfosMoyenne {
  Word MoyenneBasse = 0;  // whole grades
  Word MoyenneHaute = 0;
  Integer MaxMoyenneIdentique = 0;
  Word MoyenneService = 0;
  // One count per whole grade of the base's scale; empty when not computed.
  std::vector<Word> PtrMoyennesClassees;
};

struct TypeInfosMetaMatiere {
  Cardinal NumeroMMatiere = 0;
  TCouleurResultat CouleurMMatiere = 0;
  core::TypeChaineCourte30 LibelleMMAtiere;
};

struct TypeInfosNiveau {
  Cardinal NumeroNiveau = 0;
  core::_TYPE_CHAINE_COURTE<10> LibelleNiveau;
  Word MoyenneNiveau = 0;
};

struct TypeInfosPointeur {
  bool MoyenneNulle = false;
  bool EstSelectionne = false;
  Cardinal RangAffichage = 0;
};

// --- By teacher

struct TypeInfosService {
  Cardinal NumeroDuService = 0;
  String NomMatiere;
  TypeInfosMoyenne InfosMoyenne;
};
struct TypeInfosProfesseur {
  Cardinal NumeroProfesseur = 0;
  TCouleurResultat CouleurProfesseur = 0;
  std::vector<TypeInfosService> InfosServices;
};
struct TypeInfosNiveauProf {
  TypeInfosNiveau InfosNiveau;
  std::vector<TypeInfosProfesseur> InfosProfesseurs;
};
struct TypeResultatProfesseur {
  bool MoyenneNulle = false;
  TypeInfosMetaMatiere InfosMetaMatiere;
  std::vector<TypeInfosNiveauProf> InfosNiveauxProfs;
};

// --- By class

struct TypeInfosEleve {
  core::TypeChaineCourte25 NomEleve;
  TCouleurResultat CouleurEleve = 0;
  Cardinal NumeroEleve = 0;
  Word MoyenneEleve = 0;
};
struct TypeInfosServiceClasse {
  Cardinal NumeroServiceCl = 0;  // the parent service
  Cardinal NumeroService = 0;
  std::vector<TypeInfosEleve> InfosEleves;
  TypeInfosMoyenne InfosMoyenne;
};
struct TypeInfosMatiere {
  String CodeMatiere;
  String NomMatiere;
  std::vector<TypeInfosServiceClasse> InfosServicesClasses;
};
struct TypeInfosRessource {
  String NomRessource;
  TCouleurResultat CouleurRessource = 0;
  Cardinal RangGroupe = 0;
  Cardinal RangClasse = 0;
  std::vector<TypeInfosMatiere> InfosMatieres;
};
struct TypeResultatClasse {
  TypeInfosPointeur InfosPointeur;
  TypeInfosNiveau InfosNiveau;
  TypeInfosMetaMatiere InfosMetaMatiere;
  std::vector<TypeInfosRessource> InfosRessources;
};

// --- By student

struct TypeInfosPeriodeNotation {
  core::TypeChaineCourte20 NomPeriode;
  Word MoyennePeriode = 0;
};
struct TypeInfosServiceEleve {
  String NomService;
  Cardinal NumeroServiceEl = 0;  // the parent service
  std::vector<TypeInfosPeriodeNotation> InfosPeriodes;
};
struct TypeResultatEleve {
  TypeInfosPointeur InfosPointeur;
  TypeInfosMetaMatiere InfosMetaMatiere;
  std::vector<TypeInfosServiceEleve> InfosServicesEleves;
};

// --- The tables: local, without idents. Index 1 is unique by meta-subject.

class TXiResultatImpressionProfesseur : public objectdb::TXiClientServeur<TypeResultatProfesseur> {
 public:
  TXiResultatImpressionProfesseur() : TXiClientServeur(0) {}
  core::Integer ModeGestionIdent() const override { return 0; }
  static std::unique_ptr<TXiResultatImpressionProfesseur> CreerTableIndexee();

  objectdb::TIndexComparaison<TypeResultatProfesseur>* Index1 = nullptr;
  // MoyenneNulle false first.
  objectdb::TIndexComparaison<TypeResultatProfesseur>* Index2 = nullptr;
};

class TXiResultatImpressionClasse : public objectdb::TXiClientServeur<TypeResultatClasse> {
 public:
  TXiResultatImpressionClasse() : TXiClientServeur(0) {}
  core::Integer ModeGestionIdent() const override { return 0; }
  static std::unique_ptr<TXiResultatImpressionClasse> CreerTableIndexee();

  objectdb::TIndexComparaison<TypeResultatClasse>* Index1 = nullptr;
  // EstSelectionne true first, MoyenneNulle false first, RangAffichage
  // ascending; a search at level k compares the first k keys.
  objectdb::TIndexComparaison<TypeResultatClasse>* Index2 = nullptr;
};

class TXiResultatImpressionEleve : public objectdb::TXiClientServeur<TypeResultatEleve> {
 public:
  TXiResultatImpressionEleve() : TXiClientServeur(0) {}
  core::Integer ModeGestionIdent() const override { return 0; }
  static std::unique_ptr<TXiResultatImpressionEleve> CreerTableIndexee();

  objectdb::TIndexComparaison<TypeResultatEleve>* Index1 = nullptr;
  // As the class table's index 2.
  objectdb::TIndexComparaison<TypeResultatEleve>* Index2 = nullptr;
  // EstSelectionne true first, MoyenneNulle false first, then the
  // meta-subject's label ignoring case in the user's locale.
  objectdb::TIndexComparaison<TypeResultatEleve>* Index3 = nullptr;
};

// The three tables of the graph computation in progress (null when none).
// Process-wide, main thread only.
struct TContexteResultatsImpression {
  std::unique_ptr<TXiResultatImpressionProfesseur> TableResultatsProfesseurs;
  std::unique_ptr<TXiResultatImpressionClasse> TableResultatsClasses;
  std::unique_ptr<TXiResultatImpressionEleve> TableResultatsEleves;
  // How many times the class table was made anew since the start (tests, bench).
  Integer NombreRecreationsClasses = 0;
};
TContexteResultatsImpression& ContexteResultatsImpression();
// Frees the three tables.
void ReinitialiserContexteResultatsImpression();

// Each frees the table of its kind when it exists and makes a new empty one.
TXiResultatImpressionProfesseur& RecreerTableResultatsProfesseurs();
TXiResultatImpressionClasse& RecreerTableResultatsClasses();
TXiResultatImpressionEleve& RecreerTableResultatsEleves();
// Each frees the table of its kind, count arrays included; nothing when none.
void LibererTableResultatsProfesseurs();
void LibererTableResultatsClasses();
void LibererTableResultatsEleves();

// Frees the three tables when it goes out of scope, whatever escapes.
class TGardeTablesResultats {
 public:
  TGardeTablesResultats() = default;
  TGardeTablesResultats(const TGardeTablesResultats&) = delete;
  TGardeTablesResultats& operator=(const TGardeTablesResultats&) = delete;
  ~TGardeTablesResultats() { ReinitialiserContexteResultatsImpression(); }
};

// The distribution of a grade series on a scale of N whole grades: the mean
// (the series' plain average), the lowest and highest whole grades, one
// count per bin [k, k+1) (the series' highest grade, when whole, in the bin
// below it; a bin of N or more in the last one) and the largest count. With
// AAvecRegleFacultative, a mean below the scale's middle leaves the record
// as made: zero, without counts.
void CalculerRepartitionSerie(const business::assessment::TypeTableauDeNotes& ASerie, bool AAvecRegleFacultative,
                              TypeInfosMoyenne& AInfos);

// Each adds one display row to its table (nothing for a row without
// EstInfo). A row whose service, subject, class, group or teacher is gone
// from the base, or a selected student gone from it, is skipped and
// journalled. AEleves holds the students whose own averages are wanted.
void AjouterLigneResultatProfesseur(const TypeAffichageService& ALigne, TXiResultatImpressionProfesseur& ATable);
void AjouterLigneResultatClasse(const TypeAffichageService& ALigne, TXiResultatImpressionClasse& ATable,
                                const core::TypeTableauIndices& AEleves);
void AjouterLigneResultatEleve(const TypeAffichageService& ALigne, TXiResultatImpressionEleve& ATable);

}  // namespace print::graphs
