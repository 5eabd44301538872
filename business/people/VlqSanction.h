#pragma once
// Students' sanctions over the current base: lookups and lists, the kind
// tests through the sanction's kind, the exclusions that overlap two annual
// places or cover a date, the duration texts, the walks, the corrections of
// an old base and the option record of the sanction lists. A number that
// names no row gives false, 0 or an empty text.
//
// Half-day sets are bytes: bit 0 the morning, bit 1 the afternoon, 3 the
// whole day.
#include "business/people/CadreObjetsVlq.h"
#include "core/TypeVersion.h"
#include "model/schoollife/TableVlq_Sanction.h"

namespace business::people {

using core::Byte;
using model::schoollife::TypeGenreDureeSanction;
using model::schoollife::TypeGenreSanction;
using model::schoollife::TypeSanction;

class TSanction {
 public:
  TSanction() = delete;
  // The sanction of the same student asked at exactly the same date-time; 0
  // when none.
  static Cardinal GetArticleNumero(const TypeSanction& ASanction);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeSanction& ASanction);
  // Every sanction, by (student, request date).
  static TCardinalDynArray ListeSanctions();
  // The student's, by request date.
  static TCardinalDynArray ListeSanctionsDEleve(Cardinal ANumeroEleve);
  static Cardinal NombreSanctionsDEleve(Cardinal ANumeroEleve);
  // By (student, request date).
  static TCardinalDynArray ListeSanctionsDeGenre(TypeGenreSanction AGenreSanction);
  static TCardinalDynArray ListeSanctionsDeNature(Cardinal ANumeroNature);
  // Temporary or definitive.
  static bool EstUneExclusion(Cardinal ANumero);
  static bool EstUneExclusionTemporaire(Cardinal ANumero);
  static bool EstUneExclusionDefinitive(Cardinal ANumero);
  static bool EstUneExclusionInternat(Cardinal ANumero);
  // A temporary exclusion of length 0.5, whatever its unit.
  static bool EstUneExclusionDemiJournee(Cardinal ANumero);
  static bool AUneLettreEnvoyee(Cardinal ANumero);
  static bool AUnSMSEnvoye(Cardinal ANumero);
  // The student's temporary or definitive exclusions overlapping the days of
  // the two annual places, by request date; a half-day exclusion only when
  // it starts in the half-day of either place.
  static TCardinalDynArray ListeExclusionDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin);
  static TCardinalDynArray ListeExclusionTemporaireDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                          Cardinal APlaceFin);
  // The student's sanctions of the genre overlapping the two days.
  static TCardinalDynArray ListeExclusionDEleveDeGenre(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin,
                                                       TypeGenreSanction AGenreSanction);
  static TCardinalDynArray ListeExclusionInternatDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                        Cardinal APlaceFin);
  static TCardinalDynArray ListeExclusionDemiPensionDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                           Cardinal APlaceFin);
  // The label of its kind.
  static String StrNatureSanction(Cardinal ANumero);
  // "1/2 journée", "3 jours", "1 nuit", "2 semaines", "1 mois"...; the number
  // in the number format settings' decimal form.
  static String StrDuree(Cardinal ANumero);
};

// Every sanction in creation order, positioned, until the callback answers true.
bool ParcourirSanctions(const TRappelParcours& ARappel);
// The same walk, the callback called for the sanctions of the kind table's
// current kind only.
bool ParcourirSanctionsDeLaNatureCourante(const TRappelParcours& ARappel);
// The student table's current student's sanctions asked in [ADateDebut,
// ADateFin], both included.
Cardinal NombreSanctionsDeLEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin);
// The comment, each "\r\n" made a blank when asked.
String StrCommentaireDeLaSanctionCourante(bool ASansRetourChariot);
String StrCommentaireDeSanctionNumero(Cardinal ANumero, bool ASansRetourChariot);
// The first of the student's sanctions of the genre, by kind, that covers
// the date for the half-days; 0 when none.
Cardinal SanctionDeLEleveDeGenreALaDate(Cardinal ANumeroEleve, TypeGenreSanction AGenreSanction, Byte ADemiJournees,
                                        TDateTime ADate);
// The same for the current student; when found the sanction table is left
// on it.
bool ChercherSanctionDeLEleveCouranteDeGenreALaDate(TypeGenreSanction AGenreSanction, Byte ADemiJournees,
                                                    TDateTime ADate);
// Days for DS_Jour, 7 a week, 30 a month; 0 for another unit.
float DureeSanctionEnJours(TypeGenreDureeSanction AGenreDuree, float ADuree);
// Bases read from before 9.0.0.9, and again before 11.0.0.9, get every
// sanction's period cut to whole days through the sanction service.
void CorrigerSanctionsApresChargement(const core::TypeVersion& AVersionBase);

// What the sanction lists propose until the next base reading: a week of the
// year, the staff members allowed to give sanctions (0 first), every class,
// every kind (0 first); the arrays sorted.
struct TypeSanctionParDefaut {
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  TypeTableauIndices Personnels;
  TypeTableauIndices Classes;
  TypeTableauIndices Natures;
};
// Releases AOptions, then fills it from the current base: the week of today
// when today lies in the year's 365 days from the first week's start, else
// the year's second week; it ends that many open days later as the grid has
// open days in a week.
void InitialiserSanctionParDefaut(TypeSanctionParDefaut& AOptions);
// Empties the arrays and zeroes the dates.
void LibererSanctionParDefaut(TypeSanctionParDefaut& AOptions);

// The process-wide option record of the sanction lists: filled after each
// base reading, released before the next one and when the base closes.
class TContexteSanctionParDefaut {
 public:
  static TypeSanctionParDefaut& Options();
  static void Initialiser() { InitialiserSanctionParDefaut(Options()); }
  static void Liberer() { LibererSanctionParDefaut(Options()); }
  // Tests.
  static void Reinitialiser() { Liberer(); }
};

}  // namespace business::people
