#pragma once
// The links that tie an assignment to each teaching service it counts for,
// with the notation period (and an optional second one) it counts in there:
// the walk over the assignments of a service with its filters, its
// recursion into sub-subject, part and attached services and its
// de-duplication; the counts built on it; whether an assignment can still
// be modified; the row callbacks that re-point links; the checks of the
// links after a load or a teacher-edition import. Over the current base
// (BaseVlq); every write goes through the Boolean wrappers, whose false
// result is ignored. Every cursor moved is put back unless a routine says
// it positions one. Main thread only.
#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/params/Type_GenreNotation.h"
#include "objectdb/InterfacesNetBase.h"

namespace business::assessment {

using model::assessment::TypeRelationDevoirService;
using model::params::TypeGenreNotation;

class TRelationDevoirService {
 public:
  TRelationDevoirService() = delete;
  static bool Existe(Cardinal ANumeroDevoir, Cardinal ANumeroService);
  // The link of the row's assignment and service; 0 when none.
  static Cardinal GetArticleNumero(const TypeRelationDevoirService& AArticle);
  static Cardinal GetArticleNumero(Cardinal ARangBase, const TypeRelationDevoirService& AArticle);
  static bool EstUnArticleParDefaut(const TypeRelationDevoirService&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

// What the walks take from the layer that owns the calculation period, the
// grades and the notation periods' dates; it installs them at start-up.
// Without one: every assignment is in the calculation period, none
// concerns a student, no assignment has a grade, and a date falls in no
// standard period (0).
struct TTestsDevoirs {
  // The current assignment belongs to the calculation period for the class
  // (whose class or group then has students on its date; 0 for any).
  bool (*DevoirCourantDansLaPeriodeCalcul)(Cardinal ANumeroClasse) = nullptr;
  // The current assignment concerns the current student in the calculation
  // period and, unless ANumeroClasse is 0, his class on its date is that one.
  bool (*DevoirCourantConcerneLEleveCourant)(Cardinal ANumeroClasse) = nullptr;
  // Appends the students who have a grade in the assignment.
  void (*ElevesNotesDuDevoir)(Cardinal ANumeroDevoir, TCardinalDynArray& AEleves) = nullptr;
  // The standard period of the kind holding the date; 0 when none.
  Cardinal (*PeriodeNotationDeLaDate)(TypeGenreNotation AGenre, TDateTime ADate) = nullptr;
};
void InstallerTestsDevoirs(const TTestsDevoirs& ATests);
const TTestsDevoirs& TestsDevoirs();

// The teachers a walk keeps; null or empty keeps every service.
using TFiltreProfesseurs = const TCardinalDynArray*;

// Leaves the link table on the link when it exists.
bool ChercherLienDevoirService(Cardinal ANumeroDevoir, Cardinal ANumeroService);
// Leaves the service table on the first service, in service order, of the
// current assignment's links that names a row.
bool PositionnerServiceDuDevoirCourant();
// For each position i whose link (assignment, service i) exists: main
// period := main i, then second := second i.
void ModifierPeriodesDesLiensDuDevoir(Cardinal ANumeroDevoir, const TCardinalDynArray& AServices,
                                      const TCardinalDynArray& APeriodesPrincipales,
                                      const TCardinalDynArray& APeriodesSecondaires);

// The assignments of the current service, each made current with its link,
// in (service, assignment) order: a service with a class walks its links,
// then (a subject service) with AAvecSousServices its sub-subject services,
// then with AAvecServicesRattaches the services attached to it; a group
// service walks its part services. An assignment met again in the same
// walk, nested walks included, is skipped unless ASansDedoublonnage. With
// ASansPeriodeCloturee a link whose main or second period has grades
// closed for the class is skipped; with ADansLaPeriodeCalcul one outside
// the calculation period for the class. A service with a class is walked
// only when, given a non-empty filter, its teacher, its co-teacher (a
// subject service) or its parent's teacher or co-teacher (a sub-subject
// service) is in the filter.
bool ParcourirDevoirsDuService(const TRappelParcours& ARappel, bool AAvecSousServices, bool AAvecServicesRattaches,
                               bool ASansDedoublonnage, bool ASansPeriodeCloturee, bool ADansLaPeriodeCalcul,
                               TFiltreProfesseurs AProfesseurs = nullptr);
// The assignments the de-duplicated walk visits.
Cardinal NombreDevoirsDuService(bool AAvecSousServices, bool AAvecServicesRattaches, bool ASansPeriodeCloturee,
                                TFiltreProfesseurs AProfesseurs = nullptr);
// 0 when the service names no row.
Cardinal NombreDevoirsDuServiceNumero(Cardinal ANumeroService, bool AAvecSousServices, bool AAvecServicesRattaches,
                                      bool ASansPeriodeCloturee, TFiltreProfesseurs AProfesseurs = nullptr);
// Those in the calculation period for the service's class.
Cardinal NombreDevoirsDuServiceDansLaPeriodeCalcul(bool AAvecSousServices, bool AAvecServicesRattaches,
                                                   TFiltreProfesseurs AProfesseurs = nullptr);
// Those that concern the current student in the calculation period.
Cardinal NombreDevoirsDeLEleveCourantDuService(bool AAvecSousServices, bool AAvecServicesRattaches);
// The same, his class on the assignment's date being ANumeroClasse unless 0.
Cardinal NombreDevoirsDeLEleveCourantDuServicePourLaClasse(bool AAvecSousServices, bool AAvecServicesRattaches,
                                                           TFiltreProfesseurs AProfesseurs, Cardinal ANumeroClasse);
// Every link in number order, made current.
bool ParcourirLiensDevoirService(const TRappelParcours& ARappel);

// Bits of EtatVerrouillageDevoir.
inline constexpr Cardinal kDevoirVerrouille = 1;
inline constexpr Cardinal kDevoirDansPeriodeCloturee = 2;
// Bit 0: the assignment is locked; bit 1: one of its links has grades
// closed in its main or second period for its service. 0 for no row.
Cardinal EtatVerrouillageDevoir(Cardinal ANumeroDevoir);
bool DevoirNumeroModifiable(Cardinal ANumeroDevoir);
// At least one link, and for each both periods active for the service (a
// link without second period is judged on its main one).
bool PeriodesDesLiensActivesPourLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService);

// Row callbacks for other walks, on the current link and assignment; each
// answers false so the walk goes on.
struct TDonneesAffectationSelonGenre {
  Cardinal NumeroService = 0;
  TypeGenreNotation Genre = TypeGenreNotation::Aucun;
};
// The assignment linked to the service with the link's periods, each of
// them mapped to the period of the kind holding the assignment's date
// unless it is a user period (above 6); a second equal to the main is 0.
bool AffecterDevoirCourantAuServiceSelonGenre(TDonneesAffectationSelonGenre& ADonnees);
// A link of that service gets the period of the current class's kind
// holding the assignment's date, and no second period.
bool RecalerPeriodePrincipaleLienCourant(Cardinal& ANumeroService);
// Each of the link's periods whose kind is not 0 becomes the period of the
// given kind holding the assignment's date.
bool RecalerPeriodesLienCourantSelonGenre(TypeGenreNotation& AGenre);
// In the calculation period only: the link moves to the service (for a
// group service, to its part of the class of the link's present service).
bool RattacherLienCourantAuService(Cardinal& ANumeroService);

// Links naming no assignment or no service are destroyed; a link of
// another service than its assignment's (a part service read as its group
// service) either gives the assignment that service, when every student
// graded in it belongs on its date to the link's group (or class), or is
// destroyed.
void VerifierLiensDevoirService();
// The links of a subject service having sub-subject services over the
// link's main period are destroyed (that period left as the calculation
// period); the links of an assignment met on a sub-subject part service
// are spread over its parent's part services by class.
void RedistribuerLiensDevoirService();
// The check run at load: VerifierLiensDevoirService, then, while the stored
// base is being converted, RedistribuerLiensDevoirService.
void ConvertirRelationsDevoirService(const objectdb::TChargementBase& AChargement);
// After a teacher-edition import: VerifierLiensDevoirService, then, when
// the switch is set, RedistribuerLiensDevoirService.
void VerifierRelationsDevoirServiceApresImport();
// The switch of the redistribution of the links, off at start-up; the load
// step also runs the load check only when it is set.
bool RedistribuerLiensDevoirServiceActive();
void SetRedistribuerLiensDevoirServiceActive(bool AActive);

}  // namespace business::assessment
