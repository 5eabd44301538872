#pragma once
// Reads over the courses of the current base (BaseVlq): the weekly lessons
// of a class, a group or both, at a grid place, for a number of places, on
// a set of weeks. Lists of courses by subject, class, group, service,
// student or teacher, over the weeks of a span of annual places; the weeks
// each course is held on; walks; the teachers of a course; ident lookups.
// Stateless: every routine leaves every cursor as it found it, except
// AccederAuCoursDIdent. A number naming no row answers 0, false, empty.
//
// A course is held in week w of a span when w is one of its weeks, its
// place in w is a working place (no holiday, an open day, no free
// half-day), it overlaps the span's part of that week, and, unless asked
// otherwise, it is not cancelled that week. Only a course of status
// CoursNormal is ever cancelled in a week (by a cancellation or a
// substitute course); the other statuses carry their state themselves.
#include "business/assessment/ParcoursVlq.h"
#include "core/Domaine.h"
#include "core/Mappings.h"
#include "core/TableauIndex.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/shared/Type_GenreRessource.h"

namespace core {
// Mappings to week domains order their values as the course indexes do.
template <>
struct OrdreMapping<TypeDomaine> {
  static int Comparer(const TypeDomaine& a, const TypeDomaine& b) { return ComparerDomaines(a, b); }
};
}  // namespace core

namespace business::assessment {

using core::Integer;
using core::String;
using core::TTableauIndices;
using core::TypeDomaine;
using model::assessment::TypeCours;
using model::assessment::TypeStatutCours;
using model::shared::TypeGenreRessource;

// Course number to the weeks it is held on, in course-number order.
struct TMappingCoursDomaine : core::_TEMPLATE_MAPPING<Cardinal, TypeDomaine> {
  // A course already there keeps the union of both week sets (significant
  // weeks only); a new one comes with its weeks.
  void Unir(Cardinal ACours, const TypeDomaine& ASemaines) {
    Integer p;
    if (!ChercherCle(ACours, p)) {
      AjouterEn(p, ACours, ASemaines);
      return;
    }
    const TypeDomaine ancien = CoupleEn(*IndexParCle, p).Valeur;
    Remplacer(p, TypeDomaine::DepuisImage((ancien.Image() | ASemaines.Image()) & TypeDomaine::kMasque));
  }
};

class TCours {
 public:
  // The course with the same class, group, place, weeks pattern, status and
  // weeks (significant weeks only); 0 when none.
  static Cardinal GetArticleNumero(const TypeCours& ACours);
  static Cardinal GetArticleNumero(const TBaseVlq& ABase, const TypeCours& ACours);
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static bool EstUnArticleParDefaut(const TypeCours&) { return false; }

  // By subject then class.
  static TCardinalDynArray GetListeArticleDeMatiere(Cardinal ANumeroMatiere);
  // A class's courses, with or without group, by group then place.
  static TCardinalDynArray GetListeArticleDeClasse(Cardinal ANumeroClasse);
  // A group's courses, with or without class, by class then place.
  static TCardinalDynArray GetListeArticleDeGroupe(Cardinal ANumeroGroupe);
  // The courses of the service's subject and class (group) that its
  // teacher teaches; empty without service or without class (group).
  static TCardinalDynArray GetListeArticleDeServiceEnClasseNumero(Cardinal ANumeroService);
  static TCardinalDynArray GetListeArticleDeServiceEnGroupeNumero(Cardinal ANumeroService);
  // The students of the course's class on the date, else of its group.
  // Raises the missing-row exception for a course naming no row.
  static TCardinalDynArray GetEleves(Cardinal ANumeroCours, TDateTime ADate);

  static bool EstUnCoursNormal(Cardinal ANumero);
  static bool EstAnnullePourLaSemaine(Cardinal ANumero, Integer ASemaine);
  // The weeks of the span of annual places the course is held on, in
  // ADomaineActif (emptied first); true when there is one.
  static bool LeCoursNumeroEstDansLaPeriode(Cardinal ANumeroCours, Cardinal APlaceAnnuelleDebut,
                                            Cardinal APlaceAnnuelleFin, TypeDomaine& ADomaineActif,
                                            bool AAvecCoursAnnule);
  static TCardinalDynArray GetListeArticleDeClasseSurLaPeriode(Cardinal ANumeroClasse, Cardinal APlaceAnnuelleDebut,
                                                               Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule);
  static TCardinalDynArray GetListeArticleDeGroupeSurLaPeriode(Cardinal ANumeroGroupe, Cardinal APlaceAnnuelleDebut,
                                                               Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule);
  // The courses of each class of the student over the week (or the span),
  // then of each of his groups; a course of both a class and a group of
  // his comes twice.
  static TCardinalDynArray GetListeArticleDEleveSurLaSemaine(Cardinal ANumeroEleve, Integer ASemaine,
                                                             bool AAvecCoursAnnule);
  static TCardinalDynArray GetListeArticleDELeveSurLaPeriode(Cardinal ANumeroEleve, Cardinal APlaceAnnuelleDebut,
                                                             Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule);

  // Course to its weeks over the span. The merged forms keep, for a course
  // met twice, the union of its weeks.
  static void GetListeArticleDomaineDeClasseSurLaPeriode(Cardinal ANumeroClasse, Cardinal APlaceAnnuelleDebut,
                                                         Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                         TMappingCoursDomaine& AMapping);
  static void GetListeArticleDomaineDeGroupeSurLaPeriode(Cardinal ANumeroGroupe, Cardinal APlaceAnnuelleDebut,
                                                         Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                         TMappingCoursDomaine& AMapping);
  // The class's, merged with those of every group its students are in over the span.
  static void GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(Cardinal ANumeroClasse,
                                                                     Cardinal APlaceAnnuelleDebut,
                                                                     Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                                     TMappingCoursDomaine& AMapping);
  // Every class, then every group, of the student over the span, merged.
  static void GetListeArticleDomaineDELeveSurLaPeriode(Cardinal ANumeroEleve, Cardinal APlaceAnnuelleDebut,
                                                       Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                       TMappingCoursDomaine& AMapping);
  static void GetListeArticleDomaineDeProfesseurSurLaPeriode(Cardinal ANumeroProfesseur, Cardinal APlaceAnnuelleDebut,
                                                             Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                             TMappingCoursDomaine& AMapping);

  // The places of the student's courses over the span, cancelled weeks left
  // out: each week of a course counts its duration when the student is, on
  // that day, in the course's class (its group for a course without class)
  // and has no exemption from it that week.
  static Cardinal GetDureeDesCoursDeLElevePourLaPeriode(Cardinal ANumeroEleve, Cardinal APlaceAnnuelleDebut,
                                                        Cardinal APlaceAnnuelleFin);

  // A class alone (no group) / a group alone (no class).
  static bool EstEnClasse(Cardinal ANumero);
  static bool EstEnClasse(const TypeCours& AArticle) { return AArticle.NumeroClasse != 0 && AArticle.NumeroGroupe == 0; }
  static bool EstEnGroupe(Cardinal ANumero);
  static bool EstEnGroupe(const TypeCours& AArticle) { return AArticle.NumeroGroupe != 0 && AArticle.NumeroClasse == 0; }
  static TypeDomaine GetDomaineCours(Cardinal ANumero);

  // Same subject, class, group, place, duration, weeks pattern, status and
  // teachers; the room and the weeks are not compared.
  static bool EstIdentiqueALaSallePres(Cardinal ANumeroArticle1, Cardinal ANumeroArticle2);
};

// The upkeep of the course table.
class TGestionCours : public TCours {
 public:
  TGestionCours() = delete;
  // The diary entries of every course without weeks, and those of a course
  // with weeks that fall outside them, added to the array (sorted, once each).
  static void RechercheCahiersDeTextesAssociesADesCoursSansDomaine(TTableauIndices& ATabDesCDTAPbme);
  // Every course without weeks deleted through the course service, one by one.
  static void NettoyerLesCoursSansDomaine();
};

// Every course meeting the morning (0) or the afternoon (1) of the grid's
// day AJour deleted through SupprimerCours; another half-day deletes nothing.
void SupprimerLesCoursDeLaDemiJournee(Cardinal AJour, Cardinal ADemiJournee);
// The course service's writes: true when the call gives no result or one
// that is no error, false otherwise (an exception included); an empty array
// is true without a call.
bool SupprimerCours(Cardinal ANumeroCours);
bool SupprimerTableauCours(const TCardinalDynArray& ATableau);

// Whether the student is exempted from the course in the week: the
// exemptions belong to the people layer, which installs this test at start-up.
// Without one nobody is exempted. Process-wide; a reset removes it.
using TTestDispenseCours = bool (*)(Cardinal ANumeroEleve, Cardinal ANumeroCours, Integer ASemaine);
void InstallerTestDispenseCours(TTestDispenseCours ATest);

// Merges ASource into ADestination course by course (Unir).
void FusionnerMappingsCours(TMappingCoursDomaine& ADestination, const TMappingCoursDomaine& ASource);

// The teachers of the current course (of a course), ascending; nullptr for
// a course naming no row.
std::unique_ptr<TTableauIndices> ProfesseursDuCoursCourant();
std::unique_ptr<TTableauIndices> ProfesseursDuCoursNumero(Cardinal ANumeroCours);
// The first teacher of the current course by teacher number; 0 when none.
Cardinal PremierProfesseurDuCoursCourant();
// Both courses set and taught by the same teachers.
bool CoursOntLesMemesProfesseurs(Cardinal ANumeroCours1, Cardinal ANumeroCours2);
bool LeProfesseurEstDansLeCoursCourant(Cardinal ANumeroProfesseur);
bool LeProfesseurEstDansLeCoursNumero(Cardinal ANumeroProfesseur, Cardinal ANumeroCours);

// Leaves the course table on the course of that ident; true on an exact hit.
bool AccederAuCoursDIdent(Cardinal AIdent);
Cardinal NumeroCoursDIdent(Cardinal AIdent);
Cardinal IdentDuCoursNumero(Cardinal ANumero);
// The subject's label (without code); empty for 0 or a missing course.
String StrMatiereDuCoursNumero(Cardinal ANumero);

// Walks; the callback sees the course as the current row. Every course in
// creation order; a class's (group's) by group (class) then place.
bool ParcourirCours(const TRappelParcours& ARappel);
bool ParcourirCoursDeLaClasseCourante(const TRappelParcours& ARappel);
bool ParcourirCoursDuGroupeCourant(const TRappelParcours& ARappel);
// Held between two date-times: in one of the weeks, from the first
// date-time's place to the end of the last one's day.
bool ParcourirCoursDeLaClasseCouranteSurLaPeriode(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                                  TDateTime ADateFin, bool AAvecCoursAnnule);
bool ParcourirCoursDuGroupeCourantSurLaPeriode(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                               TDateTime ADateFin, bool AAvecCoursAnnule);
// Each class of the current student over the dates, then each of his
// groups: a callback's true ends the walk of that class or group only.
bool ParcourirCoursDeLEleveCourantSurLaPeriode(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                               TDateTime ADateFin, bool AAvecCoursAnnule);
// The same three, the span taken between the two date-times' places.
bool ParcourirCoursDeLaClasseCouranteSurLesDates(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                                 TDateTime ADateFin, bool AAvecCoursAnnule);
bool ParcourirCoursDuGroupeCourantSurLesDates(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                              TDateTime ADateFin, bool AAvecCoursAnnule);
bool ParcourirCoursDeLEleveCourantSurLesDates(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                              TDateTime ADateFin, bool AAvecCoursAnnule);
// The current class's courses, then those of every group its students are
// in over the dates (first form of the period test).
bool ParcourirCoursDeLaClasseEtDeSesGroupes(const TRappelParcours& ARappel, TDateTime ADateDebut, TDateTime ADateFin,
                                            bool AAvecCoursAnnule);

// Course states and replacements.
//
// A normal course is cancelled in a week by a cancellation row (by hand, by
// a teacher absence, by a class council) or by a substitute course (of
// status CoursRemplacement) that replaces it that week. Week sets are
// one-week domains of the significant weeks (1 to 52); the reads on a
// missing course give their stated value and never raise.

// How a substitute course S stands to the regular course R it replaces:
// flags of ComparerCoursSubstitutEtCoursRemplace.
namespace ComparaisonCours {
inline constexpr Integer MemePlace = 0x1;  // same place and length, with DansLeTemps and MemeDuree
inline constexpr Integer DansLeTemps = 0x2;  // S within R's places
inline constexpr Integer MemeDuree = 0x4;
inline constexpr Integer SemainesIncluses = 0x8;  // S's significant weeks are R's
inline constexpr Integer Identiques = 0x10;       // MemeGroupe, MemeSalle and MemesProfesseurs
inline constexpr Integer MemeClasse = 0x20;       // same class and same group, with MemeGroupe
inline constexpr Integer MemeGroupe = 0x40;
inline constexpr Integer UnProfesseurChange = 0x80;  // as many teachers, one differs on each side
inline constexpr Integer ProfesseurCommun = 0x200;
inline constexpr Integer MemeMatiere = 0x400;
inline constexpr Integer PublicCommun = 0x1000;  // same class and group, or overlapping ones
inline constexpr Integer MemesProfesseurs = 0x2000;
inline constexpr Integer MemeSalle = 0x4000;
inline constexpr Integer MemeSalleBis = 0x8000;         // always with MemeSalle
inline constexpr Integer PublicCommunBis = 0x10000;     // always with PublicCommun
}  // namespace ComparaisonCours

// The text shown for the course in the week for that kind of view: the
// course label of the week when there is one, else by status (Algorithms
// of the state labels: translation keys "VlqCours..." and the literal
// "Conseil de classe"); empty when nothing is to be shown.
String StrEtatCoursSurSemaine(Cardinal ANumeroCours, Integer ASemaine, TypeGenreRessource AGenrePourLibelle);
// How the substitute stands to the course it replaces in the week: 0 same
// place and time, 1 within its time, 2 moved, 3 modified, 4 and 5 another
// teaching for the same pupils (same place and length or not), 6 an
// exceptional course (it replaces nothing that week), 7 a change of
// teacher, 8 anything else or a missing course. AComparaison gets the
// flags (0 unless both courses are there).
Integer GenreRemplacementCoursSurSemaine(Cardinal ANumeroCoursSubstitut, Integer ASemaine, Integer& AComparaison);
// The ComparaisonCours flags; 0 when either number is 0 or names no course,
// or when no substitute row has the substitute replace that course in a
// week of ADomaine.
Integer ComparerCoursSubstitutEtCoursRemplace(Cardinal ANumeroCoursSubstitut, Cardinal ANumeroCoursRemplace,
                                              const TypeDomaine& ADomaine);
// The course's status, CoursAnnule for a normal course cancelled that week;
// CoursNormal for a missing course.
TypeStatutCours CoursNumeroEstAnnuleSurLaSemaine(Cardinal ANumeroCours, Integer ASemaine);
// Emptied, then, for a course cancelled that week, its substitutes of that
// week, ascending, each once.
void NumerosCoursSubstitutsDuCoursSurSemaine(Cardinal ANumeroCours, Integer ASemaine, TTableauIndices& ATableau);
// Whether a replacement course, or else a study-period course, held in the
// week overlaps the current course's places: one the current teacher
// teaches (APourProfesseurCourant), else one of a class or group the
// current student is in during the calculation period in force
// (APourEleveCourant), else any.
bool ExisteRemplacementOuPermanenceSurSemaine(Integer ASemaine, bool APourProfesseurCourant, bool APourEleveCourant);
// The courses of that status by place; the substitutes of the course whose
// substitute row meets ADomaine, by substitute number. Each made current.
bool ParcourirCoursDeStatut(const TRappelParcours& ARappel, TypeStatutCours AStatut);
bool ParcourirSubstitutsDuCoursSurDomaine(const TRappelParcours& ARappel, Cardinal ANumeroCours,
                                          const TypeDomaine& ADomaine);

// Lessons: a course in one week of its weeks.

// The course the current student (a student) attends at the annual place,
// 0 when none, with ADecalage the place's offset in it (0 when none): his
// classes' courses first, then his groups'; a course cancelled that week
// and covered for him by a replacement or study period does not count.
Cardinal CoursDeLEleveCourantALaPlaceAnnuelle(Cardinal APlaceAnnuelle, Integer& ADecalage);
Cardinal CoursDeLEleveALaPlaceAnnuelle(Cardinal ANumeroEleve, Cardinal APlaceAnnuelle, Integer& ADecalage);
bool LEleveCourantAUnCoursALaPlace(Cardinal APlaceZkT, Integer ASemaine);
// The current student's latest lesson before the current course in week
// ASemaine (then in the weeks before) with the current teacher in the
// current subject; 0 when none. ASemaine comes back as the week it was
// found in, 1 when none was.
Cardinal CoursPrecedentDuProfesseurDansLaMatiere(Integer& ASemaine);
// The date of the next (ASuivant) or previous lesson of the course's
// class, group and subject with its teacher (the current teacher when he
// teaches it), searched from the week of ADomaineRecherche on (back),
// ending at week 52 (1); 0 when none, ACours then 0 and ASemaine untouched.
// ADomaineReference is the week of the reference lesson: on its date no
// lesson counts unless AAvecMemeDate, and in that week only those after
// (before) it unless ASansConditionDePlace. A lesson cancelled that week
// counts only with AAvecCoursAnnules and when no replacement or study
// period covers it for the teacher. The next-lesson search with the place
// condition skips its first ANombreASauter lessons.
TDateTime ChercherCoursSuivantOuPrecedent(const TypeDomaine& ADomaineRecherche, const TypeDomaine& ADomaineReference,
                                          Cardinal ANumeroCours, bool AAvecCoursAnnules, Integer ANombreASauter,
                                          bool AAvecMemeDate, bool ASuivant, bool ASansConditionDePlace,
                                          Integer& ASemaine, Cardinal& ACours);
TDateTime ChercherCoursSuivant(const TypeDomaine& ADomaine, Cardinal ANumeroCours, bool AAvecCoursAnnules,
                               bool AAvecMemeDate, Integer& ASemaine, Cardinal& ACours);
TDateTime ChercherCoursPrecedent(const TypeDomaine& ADomaine, Cardinal ANumeroCours, bool AAvecCoursAnnules,
                                 bool AAvecMemeDate, Integer& ASemaine, Cardinal& ACours);

}  // namespace business::assessment
