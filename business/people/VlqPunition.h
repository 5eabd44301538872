#pragma once
// Students' punishments over the current base: lookups, lists and counts of
// a student's punishments and course exclusions, their display texts, the
// walks, the lesson that fills in a course exclusion (subject, requester,
// length), the corrections after a base is loaded, and the two option
// records of the punishment lists. A course exclusion here is a punishment
// of the built-in course-exclusion kind (NumeroNatureExclusionCours) where
// a walk or a filling says so, of any GP_ExclusionCours kind elsewhere.
// Missing rows give 0, false, empty texts or empty lists.
#include <map>
#include <memory>

#include "business/people/CadreObjetsVlq.h"
#include "core/TypeVersion.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "objectdb/InterfacesNetBase.h"

namespace business::people {

using model::schoollife::TypeGenrePunition;
using model::schoollife::TypePunition;

class TPunition {
 public:
  TPunition() = delete;
  // The first punishment, in (student, request date) order, of the same
  // student at exactly the same request date; 0 when none.
  static Cardinal GetArticleNumero(const TypePunition& APunition);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypePunition& APunition);
  // By request date.
  static TCardinalDynArray ListePunitionsDEleve(Cardinal ANumeroEleve);
  static Cardinal NombrePunitionsDEleve(Cardinal ANumeroEleve);
  // Those asked by the teacher on exactly that date, by request date.
  static TCardinalDynArray ListePunitionsDEleveDonneeParProfesseurALaDate(Cardinal ANumeroEleve,
                                                                         Cardinal ANumeroProfesseur, TDateTime ADate);
  // The same without those of the first GP_ExclusionCours kind in label order.
  static TCardinalDynArray ListePunitionsDEleveHorsExclusionDonneeParProfesseurALaDate(Cardinal ANumeroEleve,
                                                                                      Cardinal ANumeroProfesseur,
                                                                                      TDateTime ADate);
  // The same restricted to the kinds of that genre.
  static TCardinalDynArray ListePunitionsDEleveDeGenreDonneeParProfesseurALaDate(Cardinal ANumeroEleve,
                                                                                TypeGenrePunition AGenrePunition,
                                                                                Cardinal ANumeroProfesseur,
                                                                                TDateTime ADate);
  // Its kind is of genre GP_ExclusionCours; false for a missing kind.
  static bool EstUneExclusion(const TypePunition& APunition);
  static bool EstUneExclusion(Cardinal ANumero);
  static bool AUneLettreEnvoyee(Cardinal ANumero);
  static bool AUnSMSEnvoye(Cardinal ANumero);
  // The student's GP_ExclusionCours punishments whose exclusion place lies
  // in [APlaceDebut, APlaceFin], by request date.
  static TCardinalDynArray ListeExclusionCoursDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin);
  // The count of that list between the annual places of the two date-times.
  static Cardinal NombreExclusionCoursDEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                         TDateTime ADateFin);
  // The student's GP_ExclusionCours punishments whose exclusion place falls
  // on a date of [ADateDebut, ADateFin] in an open half-day and at which he
  // has no lesson.
  static Cardinal ExclusionsNonMatiereDEleveNumeroEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                TDateTime ADateFin);
};

// Display texts, from a number (empty for a missing row) or a row.
class TChainePunition : public TPunition {
 public:
  TChainePunition() = delete;
  static String StrEleve(Cardinal ANumero, model::queries::TypeModeNomEtPrenom AModeNomEtPrenom);
  static String StrEleve(const TypePunition& APunition, model::queries::TypeModeNomEtPrenom AModeNomEtPrenom);
  // The student's last class at the request date.
  static String StrClasse(Cardinal ANumero);
  static String StrClasse(const TypePunition& APunition);
  // "Le dd/mm/yy".
  static String StrDate(Cardinal ANumero);
  static String StrDate(const TypePunition& APunition);
  // The motive's label; empty without one, raises when the motive's row is
  // missing.
  static String StrMotif(Cardinal ANumero);
  static String StrMotif(const TypePunition& APunition);
  static String StrMatiere(Cardinal ANumero);
  static String StrMatiere(const TypePunition& APunition);
  // "First Name (function)": the teachers' staff function for a teacher,
  // the member's own (when he has one) for a staff member.
  static String StrDemandeur(Cardinal ANumero);
  static String StrDemandeur(const TypePunition& APunition);
  // The start hour of the exclusion place, then "/" and its length as hours
  // and minutes when it has one.
  static String StrHeureDureeExclusion(Cardinal ANumero);
  static String StrHeureDureeExclusion(const TypePunition& APunition);
  // The request's comment, its line breaks removed unless AAvecRetourChariot.
  static String StrTravailAFaire(Cardinal ANumero, bool AAvecRetourChariot);
  static String StrTravailAFaire(const TypePunition& APunition, bool AAvecRetourChariot);
  static String StrLettreType(Cardinal ANumero);
  static String StrLettreType(const TypePunition& APunition);
  static String StrSMSType(Cardinal ANumero);
  static String StrSMSType(const TypePunition& APunition);
  static String StrCirconstance(Cardinal ANumero);
  static String StrCirconstance(const TypePunition& APunition);
};

// Every punishment in creation order, each made current in turn.
bool ParcourirPunitions(const TRappelParcours& ARappel);
// The student's (the student table's current student's) by request date.
bool ParcourirPunitionsDeLEleve(Cardinal ANumeroEleve, const TRappelParcours& ARappel);
bool ParcourirPunitionsDeLEleveCourant(const TRappelParcours& ARappel);
// Creation order, the callback called only for those of the kind.
bool ParcourirPunitionsDeLaNature(Cardinal ANumeroNature, const TRappelParcours& ARappel);
bool ParcourirPunitionsDeLaNatureCourante(const TRappelParcours& ARappel);
// The current student's punishments of the built-in course-exclusion kind,
// by request date; those whose exclusion place lies in [APlaceDebut,
// APlaceFin]; those asked on exactly ADate.
bool ParcourirExclusionsCoursDeLEleveCourant(const TRappelParcours& ARappel);
bool ParcourirExclusionsCoursDeLEleveCourantEntreLesPlaces(const TRappelParcours& ARappel, Cardinal APlaceDebut,
                                                           Cardinal APlaceFin);
bool ParcourirExclusionsCoursDeLEleveCourantALaDate(const TRappelParcours& ARappel, TDateTime ADate);
// Those whose exclusion place's date lies in [ADateDebut, ADateFin].
Cardinal NombreExclusionsCoursDeLEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin);
// The current student's punishments asked in [ADateDebut, ADateFin].
Cardinal NombrePunitionsDeLEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin);

// A student's lesson at an annual place: its subject, its first teacher (by
// number) and the course, all 0 when he has none there.
struct TCoursDEleve {
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NumeroCours = 0;
};
TCoursDEleve CoursDeLEleveALaPlaceAnnuelle(Cardinal ANumeroEleve, Cardinal APlaceAnnuelle);

// On a record about to be written, of the built-in course-exclusion kind
// (else nothing changes): the subject and teacher of the student's lesson
// at the exclusion place become its subject and requester (no staff
// requester), and its length the places left in that lesson from there;
// no lesson gives subject 0, no requester and length 1. Without any course
// in the base only the length changes, to 1.
void AffecterMatiereEtDureeSelonCours(TypePunition& APunition);
// The length a lesson from APlaceCours for ADureeCours places gives an
// exclusion at the timetable place APlaceExclusion: the places left from
// there when the lesson has not ended before it, else the stored length;
// never 0.
Cardinal DureeExclusionSelonCours(Cardinal APlaceCours, Cardinal ADureeCours, Cardinal APlaceExclusion,
                                  Cardinal ADureeStockee);
// Keeps the exclusion's place in the day, on ADate's day, then fills it in.
void DeplacerExclusionALaDate(TypePunition& APunition, TDateTime ADate);
// The subject a change of requester leaves: the stored one unless it is a
// course exclusion asked by a teacher, then that of the lesson at the
// exclusion place when the teacher teaches it, else 0.
Cardinal MatiereDePunitionNumero(Cardinal ANumero);
Cardinal MatiereDeLaPunitionCourante();
// The same for a record not yet written (its requesters as they will be).
Cardinal MatiereDePunition(const TypePunition& APunition);
bool ObjetDePunitionExigeUnDossier(Cardinal ANumero);
bool ObjetDeLaPunitionCouranteExigeUnDossier();
Cardinal NumeroObjetDossierDePunitionNumero(Cardinal ANumero);
TypeGenrePunition GenrePunitionDeLaPunitionCourante();
String StrNaturePunitionDePunitionNumero(Cardinal ANumero);
// The translated name of the genre (its top bit ignored), singular or
// plural; any other value gives the empty text.
String StrGenrePunition(TypeGenrePunition AGenre, bool ASingulier);

// The texts' short date, "dd/mm/yy".
String DateCourteAnneeSurDeuxChiffres(TDateTime ADate);

// After a base is loaded, given its version and its load: a base older
// than 9.0.0.8 gets a file for each punishment whose motive requires one;
// a base being converted has its renamed course exclusions brought back to
// the built-in kind and a session made for each punishment without one.
// Changes go through the services.
void CorrigerPunitionsApresChargement(const core::TypeVersion& AVersionBase,
                                      const objectdb::TChargementBase& AChargement);

// One option record of the punishment lists: the period shown (twice: the
// period and the selection), a flag, the kinds, motives and classes
// retained, and the requesters retained under "aucun", "professeur" and
// "personnel".
struct TJeuCouleursPunitions {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  TDateTime DateDebutSelection = 0;
  TDateTime DateFinSelection = 0;
  core::Byte Drapeau = 0;
  bool Option = false;
  core::TypeTableauIndices Natures;
  core::TypeTableauIndices ObjetsDossier;
  core::TypeTableauIndices Classes;
  std::map<String, std::unique_ptr<core::TTableauIndices>> Demandeurs;
};

// The two records, process-wide, main thread only; they live from one
// base reading to the next.
class TContexteJeuxCouleursPunitions {
 public:
  // ARang 0 or 1.
  static TJeuCouleursPunitions& Jeu(int ARang);
  // Both emptied: before each reading and when the base closes.
  static void Liberer();
  // The same, for the tests; a reset of the process context does it too.
  static void Reinitialiser() { Liberer(); }
};
// Fills both records from the current base and today's date: the first
// with flag 1, the second with flag 0.
void InitialiserJeuxCouleursPunitions();

}  // namespace business::people
