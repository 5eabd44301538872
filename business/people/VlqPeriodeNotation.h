#pragma once
// Notation periods over the current base: labels, official periods and
// their dates from the year set, the standard periods (found by their
// translated labels), the calculation period that filters assignments,
// council-date ranks and a period's dates for one class. Lookups never raise
// for an absent period: they answer 0, false, an empty label or zero dates.
// The calculation period itself lives in business::assessment's
// TContextePeriodeNotation, read by the averages too.
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/CadreObjetsVlq.h"
#include "core/Ensemble.h"

namespace business::people {

using business::assessment::TypeChoixNotation;
using business::assessment::TypeGenreNotation;
using business::assessment::TypePeriodeNotationCalcul;
using model::params::TypePeriodeNotationOfficielle;
using model::shared::TypeGenrePeriodeNotation;
using model::shared::TypePeriodeDeNotation;

class TPeriodeNotation {
 public:
  TPeriodeNotation() = delete;
  // Label search: the first row at or after the label in label order,
  // accepted when both trimmed labels are equal ignoring case and accents.
  static bool Existe(const String& ALibelle);
  static Cardinal GetArticleNumero(const String& ALibelle);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const String& ALibelle);
  // The standard period of the kind holding the date, by its translated
  // label; 0 outside [first day, last day) of the year.
  static Cardinal GetArticleNumero(TypeGenreNotation AGenreNotation, TDateTime ADate);
  static TypePeriodeNotationOfficielle GetPeriodeOfficielle(TypeGenreNotation AGenreNotation, TDateTime ADate);
  static TDateTime GetDateDebutDePeriodeOfficielle(TypePeriodeNotationOfficielle APeriode);
  static TDateTime GetDateFinDePeriodeOfficielle(TypePeriodeNotationOfficielle APeriode);
  // The rows the table will not let be modified, ascending.
  static TCardinalDynArray GetArticlesParDefaut();
  static bool EstUnePeriodeNotationOfficielle(Cardinal ANumero);
  static String StrLibelle(Cardinal ANumero);
  // Numbers 1 to 6 are the official periods in their order; others the
  // row's own dates, 0 when absent.
  static TDateTime GetDateDebut(Cardinal ANumero);
  static TDateTime GetDateFin(Cardinal ANumero);
  // Raises the class table's missing-row exception for an absent class.
  static Cardinal PeriodeNotationDeClasseALaDate(Cardinal ANumeroClasse, TDateTime ADate);
  static bool GenreNotationCorrespondALaPeriodeNotationNumero(TypeGenreNotation AGenreNotation, Cardinal ANumero);
};

void SauverPeriodeCalcul();
void RestaurerPeriodeCalcul();
TypePeriodeNotationCalcul PeriodeCalculDePeriodeNotation(Cardinal ANumero);
TypePeriodeNotationCalcul PeriodeCalculDeChoix(TypeChoixNotation AChoix, Cardinal ANumero, TDateTime ADebut,
                                               TDateTime AFin);
TypePeriodeNotationCalcul PeriodeCalculCourante();
Cardinal NumeroPeriodeNotationCouranteDeGenre(TypeGenreNotation AGenre);
// Reads the assignment's date or its service link from the current rows of
// the assignment and assignment-service tables, as the choice requires.
bool PeriodeNotationDansPeriodeCalcul(Cardinal ANumero, bool AStrict);
// Of the current assignment: some service link of a period in the
// calculation period (for AClasse, a link of that class, 0 meaning the
// service's own, whose class has students at the assignment's date).
// AEleveDeLaClasse, when not 0, is a student the caller knows to be in that
// class at the assignment's date: a service without group, or of a group he
// is in at that date, then needs no search for the class's students.
bool ParcourirPeriodesDuDevoirCourant(const Cardinal* AClasse, Cardinal AEleveDeLaClasse = 0);
// The same test on an assignment given by number and date; no cursor
// moves. ALienConnu, one of its links, is tried before the others.
bool LeDevoirEstDansLaPeriodeCalcul(Cardinal ADevoir, TDateTime ADate, const Cardinal* AClasse,
                                    Cardinal AEleveDeLaClasse = 0,
                                    const model::assessment::TypeRelationDevoirService* ALienConnu = nullptr);
// The same test over the links of one service read in one walk that
// changes neither the base nor the calculation period, for a student the
// caller knows to be in the class at each assignment's date: the service
// row, its group and the student are checked once, and the periods once for
// each pair of link periods met. Any other link or case takes the full test.
class TPeriodeCalculDesLiensDuService {
 public:
  // ABase: the current base.
  TPeriodeCalculDesLiensDuService(TBaseXiVlq& ABase, Cardinal AService, Cardinal AEleveDeLaClasse);
  // LeDevoirEstDansLaPeriodeCalcul(ADevoir, ADate, &AClasse, AEleveDeLaClasse, &ALien).
  bool LeDevoirEstDansLaPeriodeCalcul(Cardinal ADevoir, TDateTime ADate, Cardinal AClasse,
                                      const model::assessment::TypeRelationDevoirService& ALien) {
    // A link like the last one, found in the period: answered here, in line.
    if (FDansLaPeriode && ALien.NumeroPeriodeNotationPrincipale == FPrincipale &&
        ALien.NumeroPeriodeNotationSecondaire == FSecondaire && EstDuService(ADevoir, AClasse, ALien))
      return true;
    return Tester(ADevoir, ADate, AClasse, ALien);
  }

 private:
  // A link of this service and class, where a known student answers for the class.
  bool EstDuService(Cardinal ADevoir, Cardinal AClasse,
                    const model::assessment::TypeRelationDevoirService& ALien) const {
    return FClasseDuService != 0 && AClasse == FClasseDuService && ADevoir != 0 && ALien.NumeroDevoir == ADevoir &&
           ALien.NumeroService == FService;
  }
  bool Tester(Cardinal ADevoir, TDateTime ADate, Cardinal AClasse,
              const model::assessment::TypeRelationDevoirService& ALien);

  TBaseXiVlq& FBase;
  Cardinal FService;
  Cardinal FEleve;
  // The class of the service when its links answer without the date; 0 otherwise.
  Cardinal FClasseDuService = 0;
  bool FPeriodesLues = false;
  Cardinal FPrincipale = 0;
  Cardinal FSecondaire = 0;
  bool FDansLaPeriode = false;
};
String StrPeriodeNotationNumero(Cardinal ANumero);
// Another value leaves the text untouched.
void LibelleGenreNotation(TypeGenreNotation AGenre, String& ATexte);
String LibelleGenreNotation(TypeGenreNotation AGenre);
// Rank of the class-council date of a standard period (0 for any other).
Cardinal IndiceDateConseilDePeriodeNotation(Cardinal ANumero);
Cardinal PeriodeNotationDIndiceDateConseil(Cardinal AIndice, TypeGenreNotation AGenre);
Cardinal PeriodeNotationStandard(TypeGenreNotation AGenre);
TypePeriodeDeNotation PeriodeDeNotationDeLaDate(TypeGenreNotation AGenre, TDateTime ADate);
bool PeriodeNotationDeLaDate(Cardinal& ANumero, TypeGenreNotation AGenre, TDateTime ADate);
void DatesPeriodeNotationDeClasse(Cardinal ANumero, Cardinal AClasse, TDateTime& ADebut, TDateTime& AFin);
void CorrigerPeriodeNotationStandard(Cardinal& ANumero);
bool EstPremierTrimestreOuPeriodeUtilisateur(Cardinal ANumero);
bool PeriodeNotationADateDebut(Cardinal ANumero);
bool PeriodeNotationADateFin(Cardinal ANumero);
TDateTime DateDebutPeriodeNotationCourante();
TDateTime DateFinPeriodeNotationCourante();
// From the injected clock.
void DatesSemaineCourante(TDateTime& ADebut, TDateTime& AFin);
// Adds the current class's kind; answers false so a walk goes on.
using TEnsembleGenresNotation = core::TEnsemble<TypeGenreNotation, 0, 4>;
bool AjouterGenreNotationClasseCourante(TEnsembleGenresNotation& AGenres);

// The stored base being loaded into the current one is being converted.
bool BaseCouranteEnConversion();
// While converting only: a period-class relation for every pair lacking
// one, periods then classes in ascending number, each through its wrapper.
void CreerRelationsPeriodeNotationClasseManquantes();

}  // namespace business::people
