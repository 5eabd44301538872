#pragma once
// Reads over the teaching services of the current base (BaseVlq): the
// kinds of rows and how they relate (subject services of a class, a group
// or a class's part of a group; sub-services on sub-subjects; co-teaching,
// one sub-service per teacher), the teachers of a service, the services of
// a teacher or a student, their labels, weekly hours, meta-subject and
// level. Stateless: every routine leaves every cursor as it found it. The
// "current service" is the row the service table is positioned on. A
// number naming no row answers 0, false, empty.
#include "business/assessment/ParcoursVlq.h"
#include "core/TableauIndex.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/RequetesVisu_Individu.h"

namespace business::assessment {

using core::String;
using core::TTableauIndices;
using model::assessment::TypeRelationDevoirService;
using model::assessment::TypeService;
using model::queries::TypeModeNomEtPrenom;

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

}  // namespace business::assessment
