#pragma once
// Reads over the teaching services of the current base (BaseVlq): the
// kinds of rows and how they relate (subject services of a class, a group
// or a class's part of a group; sub-services on sub-subjects; co-teaching,
// one sub-service per teacher), the teachers of a service, the services of
// a teacher or a student, their labels, weekly hours, meta-subject and
// level. Stateless: every routine leaves every cursor as it found it. The
// "current service" is the row the service table is positioned on. A
// number naming no row answers 0, false, empty.
#include <set>

#include "business/assessment/ParcoursVlq.h"
#include "core/TableauIndex.h"
#include "core/TypeVersion.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/queries/RequetesVisu_Individu.h"

namespace business::assessment {

struct TMemoiresCorrectionServices;

using core::String;
using core::TTableauIndices;
using model::assessment::TypeRelationDevoirService;
using model::assessment::TypeService;
using model::queries::TypeModeNomEtPrenom;
using model::queries::TypePeriodeNotationCalcul;

// A subject's display text: its label; with AAvecCode and a non-empty
// code, the code, " - " and the label. Empty for a subject naming no row.
String StrMatiereNumero(Cardinal ANumeroMatiere, bool AAvecCode);

class TService {
 public:
  // A row of exactly this genre (a subject service when AEstService),
  // subject, teacher, group and class.
  static bool Existe(bool AEstService, Cardinal ANumeroMatiere, Cardinal ANumeroProfesseur, Cardinal ANumeroGroupe,
                     Cardinal ANumeroClasse);
  // The service of the assignment that the student's class at the
  // assignment's date follows. Without a class at that date: false, both
  // outputs untouched; without a match: false, the outputs holding the last
  // relation and service examined. Raises the missing-row exception for an
  // assignment or a related service naming no row.
  static bool GetServiceDeLElevePourLeDevoir(Cardinal ANumeroEleve, Cardinal ANumeroDevoir,
                                             TypeRelationDevoirService& ARelationDevoirService, TypeService& AArticle);
  // Empties the list, then the walk over the teacher's services.
  static void GetListeDesServicesDuProfesseur(Cardinal ANumeroProfesseur, TCardinalDynArray& AListe);
  // Empties the list, then the student's services over the school year.
  static void GetListeDesServicesDeLEleve(Cardinal ANumeroEleve, TCardinalDynArray& AListe);
  static bool EstUnServiceDeLEleve(Cardinal ANumeroService, Cardinal ANumeroEleve);
  // Weekly hours in places: a sub-service's own; for a subject service the
  // sum over its normal courses, a course repeated but for its room and
  // weeks counted once, half a course (rounded down) on alternate weeks.
  static Cardinal CalculVolumeHoraire(Cardinal ANumeroService);

  // Empty for 0; the subject's text for a subject service, the
  // sub-subject's label for a sub-service. Raises for a missing service.
  static String StrLibelleMatiere(Cardinal ANumero);
  // The subject's text, a sub-service's taken on its parent.
  static String StrMatiere(Cardinal ANumero);
  // A sub-service's sub-subject label; empty otherwise.
  static String StrSousMatiere(Cardinal ANumero);
  // The subject label, then, unless the current teacher is teacher 1, the
  // separator and the service's teachers joined by "/".
  static String StrInfosProfesseurEtMatiere(Cardinal ANumero, const String& ASeparateur,
                                            TypeModeNomEtPrenom ATypeNomPrenom);
  // The stored weekly hours (a part's taken on its group service) as hours
  // and minutes; empty for 0 or a missing parent. Raises for a missing service.
  static String StrVolumeHoraire(Cardinal ANumero);
};

// Label of a service: "<label> (Matière)" or "<label> (Sous-Matière)", then,
// unless the current teacher is teacher 1, " > " and its teachers, then
// " > " and the class, " > " and the group when it has them.
void StrServiceCourant(String& AChaine);
// For a number naming no row: "Le service numéro <n> n'existe plus".
void StrServiceNumero(Cardinal ANumeroService, String& AChaine);
void StrProfesseursDuServiceCourant(bool AAvecResponsable, TypeModeNomEtPrenom ATypeNomPrenom,
                                    const String& ASeparateur, String& AChaine);
void StrProfesseursDuServiceNumero(Cardinal ANumeroService, bool AAvecResponsable,
                                   TypeModeNomEtPrenom ATypeNomPrenom, const String& ASeparateur, String& AChaine);
void StrLibelleMatiereDuServiceCourant(String& AChaine);

// The teachers of the current service: its own (with AAvecResponsable), and
// for a co-taught subject service each sub-service's (0 for one without),
// those equal to its own left out without AAvecResponsable; a
// sub-service's own teacher.
void RemplirProfesseursDuServiceCourant(TTableauIndices& AProfesseurs, bool AAvecResponsable, bool AVider);
void TableauProfesseursDuServiceNumero(Cardinal ANumeroService, bool AAvecResponsable, TCardinalDynArray& ATableau);
// Distinct teachers of the current service's sub-services, 0 included.
Cardinal NombreProfesseursDuServiceCourant();
// Sub-services taught by the teacher, counted from the current row's
// subject service.
Cardinal NombreSousServicesDuProfesseur(Cardinal ANumeroProfesseur);
bool LeProfesseurAAuPlusUnSousServiceDansLeServiceNumero(Cardinal ANumeroProfesseur, Cardinal ANumeroService);

// The row's teacher, or a teacher of the subject service above it: of one
// of its sub-services (or their attachments) when it is co-taught, its own
// otherwise.
bool LeProfesseurEnseigneDansLeServiceCourant(Cardinal ANumeroProfesseur);
// The same tests on another base, made current for the call.
bool LeProfesseurEnseigneDansLeServiceNumero(const TBaseVlq& ABase, Cardinal ANumeroProfesseur,
                                             Cardinal ANumeroService);
bool LeProfesseurEnseigneDansLesSousServicesDuServiceNumero(const TBaseVlq& ABase, Cardinal ANumeroProfesseur,
                                                            Cardinal ANumeroService);
// The test on service ANumeroService (false for 0 or a missing row), with
// the current row of every table of the current base put back after it
// (ArticlesCourantsBase.h).
bool LeProfesseurEnseigneDansLeService(Cardinal ANumeroService, Cardinal ANumeroProfesseur);
// The row's teacher; for a subject service also its sub-services and, when
// it has no group, the services attached to it, recursively.
bool LeProfesseurEnseigneDansLeServiceOuSesRattaches(Cardinal ANumeroProfesseur);

// Read on the parent for a sub-service.
bool EstEnCoEnseignementServiceCourant();
bool EstEnCoEnseignementServiceNumero(Cardinal ANumeroService);
// The lowest sub-service teacher other than the service's own; 0 unless co-taught.
Cardinal NumeroCoEnseignantDuServiceCourant();

Cardinal NumeroMetaMatiereDuServiceCourant();
Cardinal NumeroMetaMatiereDuServiceNumero(Cardinal ANumeroService);
// The class's level; for a service without class, that of a class of the
// group's students over the school year.
Cardinal NumeroNiveauDuServiceCourant();
Cardinal NumeroNiveauDuServiceNumero(Cardinal ANumeroService);
model::shared::TColor CouleurMetaMatiereDuServiceCourant();

// The student has a meta-subject relation for that meta-subject and the
// service's mother subject.
bool LaMatiereDuServiceEstDansLaMetaMatiereDeLEleve(Cardinal ANumeroMetaMatiere, Cardinal ANumeroService,
                                                    Cardinal ANumeroEleve);
bool LeProfesseurEnseigneUneMatiereDeLaMetaMatiereDansLaClasse(Cardinal ANumeroProfesseur,
                                                              Cardinal ANumeroMetaMatiere, Cardinal ANumeroClasse);
bool LeProfesseurEnseigneLaMetaMatiereALEleve(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere,
                                              Cardinal ANumeroEleve, Cardinal ANumeroClasse);
bool LeProfesseurEnseigneLaMetaMatiereDansLaClasse(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere,
                                                   Cardinal ANumeroClasse);
// For the current student's membership in the current class: that class's
// subject services among his services over the membership whose
// meta-subject matches (through his own meta-subject relations when he has
// a national exam).
void RemplirServicesDeLaMetaMatiereDeLEleveCourant(TTableauIndices& AServices, Cardinal ANumeroMetaMatiere);
Cardinal PremierServiceDeLaMetaMatiereDeLEleveCourant(Cardinal ANumeroMetaMatiere);

// The notation rhythm of the service's class; with the attached services'
// for a subject service without group, its sons' for one without class.
void GenresNotationDuServiceCourant(model::queries::TypeEnsembleGenreNotation& AGenres);

// The services of a teacher: his rows, and for each co-taught subject
// service above one of them all its sons and sub-services, once each in
// ascending number; the teacher table's cursor is saved around each call.
bool ParcourirServicesDuProfesseurCourant(const TRappelParcours& ARappel);
bool ParcourirServicesDuProfesseurNumero(const TRappelParcours& ARappel, Cardinal ANumeroProfesseur);

// The service matters to the calculation period in force: always, unless
// the period is a plain one (NotationParDefaut); then when the service's
// class follows the period's rhythm, or (subject service without group) an
// attached service does, or (service without class) one of its sons does.
bool ServiceCourantConcerneParLaPeriode();
// False for a sub-service; true for a subject service without group; for
// one with a group, true unless it or one of its parts is attached.
bool EstServiceNonRattache();

// Attachments. The row read is the current one; a sub-service reads its
// subject service (a part sub-service its part service). A group service is
// attached when one of its parts is (AIdent then left as it was). Otherwise
// AIdent, when given, receives the row's attachment, else the first of its
// sons' non-zero ones.
bool IdentServiceDeRattachementCourant(Cardinal* AIdent = nullptr);
// 0 when none.
Cardinal IdentDuServiceDeRattachement();
Cardinal NumeroServiceDeRattachement();
// Leaves the service table on the service found, when there is one.
bool AccederAuServiceDeRattachementEffectif();
// On the row's own attachment only: none answers true without moving; a
// missing one puts the table back on the row and answers false.
bool AccederAuServiceDeRattachement();
Cardinal NombreServicesRattaches();
// Of the current service: the services attached to it; the services it
// could be attached to (its class's other subject services of the same
// periods); the services it is attached to (its attachment, 0 or 1).
struct TNombresRattachements {
  Cardinal ServicesRattaches = 0, RattachementsPossibles = 0, ServicesRattachement = 0;
};
TNombresRattachements NombresRattachementsDuServiceCourant();
// Of a group subject service: its parts that are attached; 0 otherwise.
Cardinal NombreServicesPartiesRattaches();
// Of a part sub-service: leaves the table on the part service of its class
// (the first son of the group service with that class); when the group
// service has none, on the group service itself, so that its attachment and
// co-teaching are read. Any other row stays current.
void AccederAuServicePartieDuSousServiceCourant();

// Empty when the service does not exist.
void GetNumerosSousServicesDuServiceNumero(Cardinal ANumeroService, TCardinalDynArray& ATableau);
// The sons; with AAvecSousServices, after each son C the sons of each of
// C's sub-services that have C's class.
void GetNumerosServicesFilsDuServiceNumero(Cardinal ANumeroService, bool AAvecSousServices,
                                           TCardinalDynArray& ATableau);
// With ASurPeriode, only those for which the period is active.
Cardinal NombreSousServices(bool ASurPeriode, const TypePeriodeNotationCalcul& APeriode);
Cardinal NombreSousServicesDuServiceNumero(Cardinal ANumeroService, bool ASurPeriode,
                                           const TypePeriodeNotationCalcul& APeriode);
// The row of the value's genre, subject, class, group and teacher; 0 when none.
Cardinal RetrouverServiceIdentique(const TypeService& AService);
// The stored weekly hours; a part's taken on its group service.
Cardinal VolumeHoraireDuServiceCourant();

// Every service, in the table's first index order.
bool ParcourirServices(const TRappelParcours& ARappel);
bool ParcourirServicesFilsDuServiceCourant(const TRappelParcours& ARappel, bool AAvecSousServices);
// The sub-services of the current subject service for which the period is
// active, the period in force set to it for the walk and put back after.
bool ParcourirSousServicesSurPeriode(const TRappelParcours& ARappel, const TypePeriodeNotationCalcul& APeriode);
// Of the current subject service with a class: its class's whole-class
// subject services compatible with it over the notation periods, ascending.
// False for any other row.
bool ParcourirServicesDeLaClasseAuxMemesPeriodes(const TRappelParcours& ARappel);
Cardinal NombreServicesDeLaClasseAuxMemesPeriodes();

// Callbacks for the walks over services, each with its data as the walk's
// pointer. They answer false (the walk goes on) but EstLaClasseCourante.
// AjouterServiceCourantALaListe: ADonnees is a TCardinalDynArray*.
bool AjouterServiceCourantALaListe(void* ADonnees);
// ADonnees is a Cardinal* holding a class number.
bool EstLaClasseCourante(void* ADonnees);
struct TDonneesAjoutService {
  TTableauIndices* Services = nullptr;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroMetaMatiere = 0;
  const TTableauIndices* MetaMatieres = nullptr;
  // 0 lets every service pass; otherwise he must teach it or one attached.
  Cardinal NumeroProfesseur = 0;
};
// ADonnees is a TDonneesAjoutService* in each of the four.
// Unattached, of the class or without one.
bool AjouterServiceSansRattachementDeLaClasse(void* ADonnees);
bool AjouterServiceDeLaMetaMatiere(void* ADonnees);
// With a national exam the current student's own meta-subject rows decide.
bool AjouterServiceDeLaMetaMatiereDeLEleve(void* ADonnees);
bool AjouterServiceDesMetaMatieres(void* ADonnees);

// --- upkeep of the services, each write through its Boolean wrapper

// Both false and the set emptied; for an existing service the set takes
// the teachers of its sub-services; APlusieursProfesseurs: at least two
// sub-services and more than one teacher among them;
// AResponsableSansSousService: the set is not empty and lacks the
// service's own teacher.
void EtatProfesseursDesSousServices(Cardinal ANumeroService, bool& AResponsableSansSousService,
                                    bool& APlusieursProfesseurs, std::set<Cardinal>& AProfesseurs);
// With a count above 0, every subject service without subject average and
// without sub-service gets one.
void ActiverMoyenneMatiereDesServices(Cardinal ANombre);
// The report-card order and visibility of the source class's unattached
// subject services (part services included) copied, subject by subject, to
// those of the target classes; a subject the source lacks gives the order
// 4294967295 and visible. Nothing when the source has no such service.
void AppliquerOrdreReleveDeLaClasse(Cardinal ANumeroClasse, const TCardinalDynArray& AClasses);
// The current service attached to nothing; its weekly hours put to 0.
bool DetacherServiceCourant();
bool RemettreAZeroVolumeHoraireServiceCourant();
// A subject service switched between one teacher and co-teaching display,
// written whether changed or not; false for a missing service. With sons:
// a service without class that succeeded does the same on each son.
bool AppliquerAffichageCoEnseignement(Cardinal ANumeroService, Cardinal ANumeroProfesseur, bool AEstEnCoEnseignement);
bool AppliquerAffichageCoEnseignementAvecFils(Cardinal ANumeroService, Cardinal ANumeroProfesseur,
                                              bool AEstEnCoEnseignement);

// What follows the creation of a service: a sub-service's weekly hours put
// to 0, a subject service its own father; without class, the part services
// (one per class of the group's students over the year, or per son of a
// group sub-service's father, unless one exists); a co-taught subject
// service's display and sub-services; the teacher/meta-subject and
// level/meta-subject relations and the period rows it lacks; the father of
// a first sub-service averaged by sub-subject. Nothing for no row.
void TraiterServiceApresCreation(Cardinal ANumeroService, const TCardinalDynArray& ACoEnseignants);
// One sub-service for the teacher (when the service has none yet, it takes
// the assignments), then one per co-teacher, on the sub-subject named like
// the subject, coefficient 256. True for no co-teacher or no row; false
// when a creation failed (the first stops at once, the others go on).
bool CreerSousServicesDeCoEnseignement(Cardinal ANumeroService, Cardinal ANumeroProfesseur,
                                       const TCardinalDynArray& ACoEnseignants);
// The sub-subject of the subject labelled like it, created when missing;
// 0 for subject 0 or when neither can be had.
Cardinal NumeroSousMatiereHomonymeDeLaMatiere(Cardinal ANumeroMatiere);
// The current service counts no assignment, sub-services and attached
// services included when one of its sub-services is active over the
// calculation period in force, excluded otherwise.
bool AucunDevoirDansLeServiceCourant();
// For a group service (group, no class): its part for the class, then its
// own assignments linked to that part after the class's rhythm. Nothing
// for any other row or when the creation fails.
void TraiterServiceDeGroupePourLaClasse(Cardinal ANumeroService, Cardinal ANumeroClasse);
// Callback over a group's services (ADonnees a TDonneesChangementClasse*):
// a part of the old class moves to the new one, its links' main period
// realigned on the new class's rhythm; refused, or a new class 0, the part
// is deleted. Answers false.
struct TDonneesChangementClasse {
  Cardinal AncienneClasse = 0;
  Cardinal NouvelleClasse = 0;
};
bool ChangerClasseDuServicePartieCourant(void* ADonnees);
// The source's own assignments moved to the target (not to a part); their
// links go to the target, or, for a group target, to its part of the
// source's class when it has one.
void DeplacerDevoirsDuService(Cardinal ANumeroService, Cardinal ANumeroServiceCible, bool ASansDedoublonnage,
                              bool ASansPeriodeCloturee);

// The corrections of an old or converted base after its load. In
// conversion every row goes through CorrigerServiceCourant, the services
// to complete get their parts, and every service its missing relations;
// before 8.0.0.12 the single-teacher "Vie Scolaire" services show their
// responsible teacher; before 11.0.0.9 with teacher bases, or in
// conversion, sub-services on another subject's sub-subject move to the
// same label under their father's subject. AAvecBasesProfesseurs: the
// base holds teacher bases.
struct TResultatCorrectionServices {
  // Sub-services moved to their father's subject (part sub-services with them).
  Cardinal SousMatieresCorrigees = 0;
  // Sub-services no "Correction<n>" sub-subject could take (n up to 99):
  // left unchanged.
  TCardinalDynArray NonCorriges;
};
TResultatCorrectionServices CorrigerServicesApresChargement(const core::TypeVersion& AVersion,
                                                            bool AAvecBasesProfesseurs);
// The current row's father, period rows and family put right; the services
// to complete join the sorted set, a deleted row leaves it.
// With ACompletes, the row's ident joins it when its period rows are all
// there afterwards. AMemoires: those of the correction running, if any.
void CorrigerServiceCourant(std::set<Cardinal>& AACompleter, TResultatCorrectionServices& AResultat,
                            std::set<Cardinal>* ACompletes = nullptr, TMemoiresCorrectionServices* AMemoires = nullptr);
inline constexpr Cardinal kMaxSousMatieresCorrection = 99;

}  // namespace business::assessment
