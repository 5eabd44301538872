#pragma once
// Students' absences over the current base: lookups and lists, the real end
// of an open absence, the four counting units (lesson places, raw,
// calculated and report-card half-days), the extraction criterion, the
// walks of the current student's absences, closing, normalising, merging
// and the load-time repairs, and the display texts.
//
// An absence spans annual places, both ends included; an open one ends at
// kPlaceFinAbsenceOuverte and, for every count, at its real end: the last
// worked place at or before now (the injected clock). Counts in hundredths
// round halves to even. Writes go through the absence service's wrappers,
// whose failures the repair and merge routines pass over. Operations given
// a number raise the missing-row exception for a missing row unless their
// comment says otherwise; every walk saves and restores the absence cursor.
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqParametreAbsence.h"
#include "core/TypeVersion.h"
#include "model/params/ParametresSelonPays.h"
#include "model/params/Type_DemiJournee.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"

namespace business::people {

using model::params::TypeDemiJoursLibres;
using model::params::TypeJoursOuvres;
using model::schoollife::kPlaceFinAbsenceOuverte;
using model::schoollife::TypeAbsenceEleve;

class TAbsence {
 public:
  TAbsence() = delete;
  static bool Existe(Cardinal ANumero);
  // The row of the same student and first place; 0 when none.
  static Cardinal GetArticleNumero(const TypeAbsenceEleve& AAbsenceEleve);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeAbsenceEleve& AAbsenceEleve);
  // In (student, first place) order. PlaceDebut <= APlaceFin and PlaceFin
  // >= APlaceDebut, unsigned: an open absence reaches every later place.
  static TCardinalDynArray ListeAbsencesDEleveEntreLesPlaces(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                             Cardinal APlaceFin);
  // Start day <= ADateFin and end day >= ADateDebut.
  static TCardinalDynArray ListeAbsencesDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // Start day >= ADateDebut and end day <= ADateFin.
  static TCardinalDynArray ListeAbsencesDEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                            TDateTime ADateFin);
  // The distinct subjects of the student's lessons over the absence, lesson order.
  static TCardinalDynArray ListeMatieresAbsence(Cardinal ANumero);
  static bool AbsenceSurPeriode(Cardinal ANumero, const TypeDatePeriode& LaPeriode);
  static bool AbsenceDansCritereExtraction(Cardinal ANumero, const TypeCritereAbsence& Critere);
  // Every absence overlapping the dates.
  static Cardinal NombreDAbsencesDeLEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                       TDateTime ADateFin);
  // PlaceFin, or for an open absence the last worked place at or before now.
  static Cardinal PlaceFinReelle(Cardinal ANumero);

  static String StrHeureDebut(Cardinal ANumero);
  static String StrHeureFin(Cardinal ANumero);
  // "dd/mm".
  static String StrDateJourDebut(Cardinal ANumero);
  static String StrDateJourFin(Cardinal ANumero);
  static String StrMatieresAbsence(Cardinal ANumero);
  static String StrDatesEtHeures(Cardinal ANumero, bool ACourt);
};

class TGestionAbsenceEleve {
 public:
  TGestionAbsenceEleve() = delete;
  static bool EstUneAbsenceOuverte(Cardinal ANumero);
  static bool EstUneAbsenceOuverte(const TypeAbsenceEleve& AAbsence) {
    return AAbsence.PlaceFin == kPlaceFinAbsenceOuverte;
  }
  // False for a missing row.
  static bool EstReglee(Cardinal ANumero);
  static bool MotifEstRecevable(Cardinal ANumero);
  // The reason's colour; white for a missing row or reason.
  static Cardinal GetCouleurMotif(Cardinal ANumero);
  static Cardinal GetCouleurMotif(const TypeAbsenceEleve& AAbsence);
  static bool AUneLettreEnvoyee(Cardinal ANumero, bool AUniquementAuxResponsables);
  static bool AUnSMSEnvoye(Cardinal ANumero);
  // The absence starts on ADate's day.
  static bool EstDuJour(Cardinal ANumero, TDateTime ADate);
  // As TAbsence::PlaceFinReelle, the search starting one place before now.
  static Cardinal GetPlaceFinReelle(Cardinal ANumero);
  static Cardinal GetPlaceFinReelle(const TypeAbsenceEleve& AAbsence);
};

// Walks: the callback finds its row under the absence cursor; they stop on
// the first true, which they return.
// Every absence, ident order.
bool ParcourirAbsences(const TRappelParcours& ARappel);
// The absences of the student under the student cursor, in order.
bool ParcourirAbsencesEleveCourant(const TRappelParcours& ARappel);
// Those starting on ADate's day, or before it and really ending on or after
// its first place.
bool ParcourirAbsencesEleveCourantDuJour(const TRappelParcours& ARappel, TDateTime ADate);
// Those meeting [APlaceDebut, APlaceFin], real end counted.
bool ParcourirAbsencesEleveCourantEntre(const TRappelParcours& ARappel, Cardinal APlaceDebut, Cardinal APlaceFin);
bool EleveCourantAbsentEntre(Cardinal APlaceDebut, Cardinal APlaceFin);
// 0 when none.
Cardinal DerniereAbsenceEleveCourant();
// Positions the absence cursor on the current student's first open absence.
bool AccederAbsenceOuverteEleveCourant();
bool AbsenceCouranteEstOuverte();
Cardinal PlaceFinReelleAbsenceCourante();
// 0 for a missing row.
Cardinal PlaceFinReelleAbsenceNumero(Cardinal ANumero);
// The student has an absence meeting the places of the lesson's occurrence
// in week ASemaine.
bool EleveAbsentAuCours(Cardinal ANumeroEleve, Cardinal ANumeroProfesseur, Cardinal ANumeroCours,
                        core::Integer ASemaine);

// Closing. APlace 0 closes at the real end. With confirmation the question
// goes through the message routine; anything but Yes returns false.
bool FermerAbsenceCourante(Cardinal APlace, bool AvecConfirmation);
// With ADate in [first date, last date): at the last place of its day.
void FermerAbsencesOuvertesEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate);
// Unless open absences may be entered: each at its real end.
void FermerToutesLesAbsencesOuvertes();

// Moves the current absence's ends onto worked days (deleting it when none
// is left), restores its report-card half-days when asked, writes it and
// merges its student's absences.
void NormaliserAbsenceCourante(bool AActualiserDJ);
// Deletes the current absence when it lies on one day that is not worked.
void SupprimerAbsenceCouranteSurJourNonTravaille();
// APrecedente ends where ACourante begins, non-worked half-days between
// them skipped, with the same student and reason.
bool AbsencesContigues(const TypeAbsenceEleve& ACourante, const TypeAbsenceEleve& APrecedente);
// Merges the student's contiguous absences of one reason into the earlier.
void RegrouperAbsencesEleve(Cardinal ANumeroEleve);

// Load-time repairs, given the loaded base's version record.
void CorrigerAbsencesApresChargement(const core::TypeVersion& AVersion);
void CorrigerAbsencesAuChargement();
void FermerAbsencesOuvertesEnFinDAnnee();
void RecalculerDJAbsencesOuvertes();
void SupprimerAbsencesChevauchantes();

// Counts. The window [AW1, AW2] is in annual places; 0 and
// kPlaceFinAbsenceOuverte take the whole absence.
// Whether the student has lessons, not exempted, in the morning and the
// afternoon of ADate.
void CoursDeLEleveDansLesDemiJournees(Cardinal ANumeroEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi);
Cardinal NombreDemiJourneesBrutesAbsence(const TypeAbsenceEleve& AAbsence, Cardinal AW1, Cardinal AW2,
                                         const TypeDemiJoursLibres& AJoursLibres, const TypeJoursOuvres& AJoursOuvres);
Cardinal NombreDemiJourneesBrutesAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2);
Cardinal NombreDemiJourneesBrutesAbsenceCourante();
Cardinal NombreDemiJourneesBrutesAbsenceNumero(Cardinal ANumero);
// Hundredths of a half-day, in proportion to the absent places.
Cardinal NombreDemiJourneesCalculeesAbsence(const TypeAbsenceEleve& AAbsence, Cardinal AW1, Cardinal AW2,
                                            const TypeDemiJoursLibres& AJoursLibres,
                                            const TypeJoursOuvres& AJoursOuvres);
Cardinal NombreDemiJourneesCalculeesAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2);
Cardinal NombreDemiJourneesCalculeesAbsenceCourante();
Cardinal NombreDemiJourneesCalculeesAbsenceNumero(Cardinal ANumero);
// The current absence's report-card half-days within the window, hundredths.
Cardinal NombreDemiJourneesBulletinAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2);
// The current absence's first half-day is the one its student's previous
// absence ends in, and that one's reason is no exemption.
bool DemiJourneePartageeAvecAbsencePrecedente();
// The value a row keeps as its report-card half-days: 0 for an exemption
// reason, else raw x 100 or calculated, as the absence parameters say.
Cardinal DureeAbsenceEleveNumero(Cardinal ANumero);
Cardinal DureeAbsenceEleveCourante();
// The same of a record not stored yet (a change about to be written).
Cardinal DureeAbsenceEleve(const TypeAbsenceEleve& AAbsence);
// Places of the student's lessons the current absence misses.
Cardinal NombrePlacesCoursAbsenceCourante();
Cardinal NombrePlacesCoursAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2);
// Missed places per subject: entry i - 1 for the subject of rank i in the
// subjects' index.
TCardinalDynArray PlacesParMatiereAbsenceCourante();
TCardinalDynArray PlacesParMatiereAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2);
// The current absence cut into half-day slices (an open one is one slice),
// the cursor row narrowed to each in memory for the callback, then restored.
bool ParcourirDemiJourneesAbsenceCourante(const TRappelParcours& ARappel);
// Over the current student's absences, in half-days. ARecevabilite and
// AReglement: bit 0 accepts true, bit 1 false; AMotifs, when given, the
// reasons accepted.
double SommeDemiJourneesBulletinEleveCourant(Cardinal AW1, Cardinal AW2, core::Byte ARecevabilite,
                                             const TypeTableauIndices* AMotifs, core::Byte AReglement);
Cardinal SommePlacesCoursEleveCourant(Cardinal AW1, Cardinal AW2);
// The current absence lasts more than ADureeMin units within the module's
// extraction period.
bool DureeAbsenceSuperieureA(Cardinal ADureeMin, TypeChoixComptabilisation AUnite);

}  // namespace business::people
