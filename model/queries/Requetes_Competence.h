#pragma once
// The common-core competence framework as the classes, groups, students,
// services and evaluations use it: which level-pillar pairs apply where,
// whether a pair is in use, what a teacher may see and validate.
//
// Every number is an article number, 0 for none; a number naming no row is
// skipped (a list omits it, a test answers false). A teacher of 0 means no
// teacher restriction (a staff member or an administrator), except in the
// validation queries, which refuse him. Lists say whether they are sets
// (ascending, once), lists (first-found order, repeats kept) or distinct
// lists (first-found order, once). Each call reads the rows anew; every
// existence and visibility test stops at the first element that decides.
// Holds the tables and queries it reads, owns none; main thread only.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/Requetes_Classe.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesCompetence : public objectdb::TRequetesXi {
 public:
  TRequetesCompetence(model::shared::TXiPalier* AXiPalier, model::shared::TXiPilierDeCompetence* AXiPilierDeCompetence,
                      model::shared::TXiRelationPalierPilierDeCompetence* AXiRelationPalierPilierDeCompetence,
                      model::shared::TXiElementPilierDeCompetence* AXiElementPilierDeCompetence,
                      model::shared::TXiCompetence* AXiCompetence, model::shared::TXiSousItem* AXiSousItem,
                      model::assessment::TXiClasse* AXiClasse, model::assessment::TXiGroupe* AXiGroupe,
                      model::shared::TXiNiveau* AXiNiveau, TRequetesEleve* ARequetesEleve,
                      TRequetesClasse* ARequetesClasse, TRequetesGroupe* ARequetesGroupe,
                      model::assessment::TXiRelationClassePilierDeCompetence* AXiRelationClassePilierDeCompetence,
                      model::assessment::TXiRelationElevePilierDeCompetence* AXiRelationElevePilierDeCompetence,
                      model::assessment::TXiEvaluation* AXiEvaluation,
                      model::assessment::TXiRelationEvaluationSousItem* AXiRelationEvaluationSousItem,
                      model::assessment::TXiService* AXiService, TRequetesServiceNotation* ARequetesService,
                      model::shared::TXiMetaMatiere* AXiMetaMatiere, TRequetesVlqAutorisation* ARequetesAutorisation,
                      model::assessment::TXiInfosBrevetEleve* AInfosBrevetEleve)
      : FXiPalier(AXiPalier),
        FXiPilierDeCompetence(AXiPilierDeCompetence),
        FXiRelationPalierPilierDeCompetence(AXiRelationPalierPilierDeCompetence),
        FXiElementPilierDeCompetence(AXiElementPilierDeCompetence),
        FXiCompetence(AXiCompetence),
        FXiSousItem(AXiSousItem),
        FXiClasse(AXiClasse),
        FXiGroupe(AXiGroupe),
        FXiNiveau(AXiNiveau),
        FRequetesEleve(ARequetesEleve),
        FRequetesClasse(ARequetesClasse),
        FRequetesGroupe(ARequetesGroupe),
        FXiRelationClassePilierDeCompetence(AXiRelationClassePilierDeCompetence),
        FXiRelationElevePilierDeCompetence(AXiRelationElevePilierDeCompetence),
        FXiEvaluation(AXiEvaluation),
        FXiRelationEvaluationSousItem(AXiRelationEvaluationSousItem),
        FXiService(AXiService),
        FRequetesService(ARequetesService),
        FXiMetaMatiere(AXiMetaMatiere),
        FRequetesAutorisation(ARequetesAutorisation),
        FInfosBrevetEleve(AInfosBrevetEleve) {}
  TRequetesCompetence(const TRequetesCompetence&) = delete;
  TRequetesCompetence& operator=(const TRequetesCompetence&) = delete;

  // --- level-pillar relations, pillars and levels of levels, classes and groups
  // List: the lower-secondary defaults for a lower-secondary class level,
  // then the upper-secondary ones for an upper-secondary one; else empty.
  TCardinalDynArray NumerosRelationsPalierPilierParDefautDeNiveau(Cardinal ANumero);
  // Set: the level-pillar relation of each of the class's pillar rows that has one.
  TCardinalDynArray NumerosRelationsPalierPilierDeClasse(Cardinal ANumero);
  // Set: those the class uses (LaRelationPalierPilierEstUtiliseeParClasse).
  TCardinalDynArray NumerosRelationsPalierPilierUtiliseesDeClasse(Cardinal ANumero);
  // Set: the union over the classes.
  TCardinalDynArray NumerosRelationsPalierPilierDesClasses(const TCardinalDynArray& ANumeros);
  // Lists: the pillar rows of the group's classes, class by class in group order.
  TCardinalDynArray NumerosRelationsClassePilierDeGroupe(Cardinal ANumeroGroupe);
  TCardinalDynArray NumerosRelationsClassePilierDeGroupeEtPilier(Cardinal ANumeroGroupe, Cardinal ANumeroPilier);
  TCardinalDynArray NumerosRelationsClassePilierDeGroupeEtPalier(Cardinal ANumeroGroupe, Cardinal ANumeroPalier);
  bool ExisteRelationsClassePilierDeGroupe(Cardinal ANumeroGroupe);
  bool ExisteRelationsClassePilierDeGroupeEtPilier(Cardinal ANumeroGroupe, Cardinal ANumeroPilier);
  bool ExisteRelationsClassePilierDeGroupeEtPalier(Cardinal ANumeroGroupe, Cardinal ANumeroPalier);
  bool ExisteRelationsClassePilierDeGroupePilierEtPalier(Cardinal ANumeroGroupe, Cardinal ANumeroPilier,
                                                         Cardinal ANumeroPalier);
  // Set.
  TCardinalDynArray NumerosPaliersDeGroupeEtPilier(Cardinal ANumeroGroupe, Cardinal ANumeroPilier);
  // Distinct list, classes in group order.
  TCardinalDynArray NumerosPiliersDeGroupe(Cardinal ANumeroGroupe);

  // --- use of levels and pillars
  // By one of the class's students, else by the evaluations of its services.
  bool LaRelationPalierPilierEstUtiliseeParClasse(Cardinal ANumeroRelationPP, Cardinal ANumeroClasse);
  // An evaluation of the class's services names a sub-item or a competence
  // of the pillar at the level.
  bool LePalierPilierSontUtilisesParEvaluationDeClasse(Cardinal ANumeroPalier, Cardinal ANumeroPilier,
                                                       Cardinal ANumeroClasse);
  // One of the student's rows of the pair (any service) is filled in, or
  // referenced by a row of another table than the brevet information.
  bool LePalierEtPilierSontUtilisesParEleve(Cardinal ANumeroPalier, Cardinal ANumeroPilier, Cardinal ANumeroEleve);
  // Distinct list; the brevet information counts as a reference here.
  TCardinalDynArray NumerosPiliersUtilisesParLEleveDeLaClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse);
  // By the evaluations of some class having the pair.
  bool LePalierPilierSontUtilisesParEvaluation(Cardinal ANumeroPalier, Cardinal ANumeroPilier);
  bool ExisteRelationsEvaluationSousItemDEvaluationPiliersPersosEtPalier(Cardinal ANumeroEvaluation,
                                                                         Cardinal ANumeroPalier);

  // --- teachers, services, evaluations and foreign languages
  // List, in the pillars' order at the level.
  TCardinalDynArray NumerosPilierDeProfesseurServicePalier(Cardinal ANumeroProfesseur, Cardinal ANumeroService,
                                                           Cardinal ANumeroPalier);
  // List: the service's evaluations naming something of the level.
  TCardinalDynArray NumerosEvaluationDeServicePalier(Cardinal ANumeroService, Cardinal ANumeroPalier);
  // List: those given that name nothing.
  TCardinalDynArray NumerosEvaluationsSansRelationANettoyer(const TCardinalDynArray& AParmiLaListeDEvaluation);
  // Distinct lists of foreign-language services.
  TCardinalDynArray NumeroServicesLVEDeProfesseur(Cardinal ANumeroProfesseur);
  TCardinalDynArray NumeroServicesLVEDeClasse(Cardinal ANumeroClasse);
  TCardinalDynArray NumeroServicesLVEDeClasseEtPalier(Cardinal ANumeroClasse, Cardinal ANumeroPalier);
  TCardinalDynArray NumeroServicesLVEDeGroupe(Cardinal ANumeroGroupe);
  TCardinalDynArray NumeroServicesLVEDeGroupeEtPalier(Cardinal ANumeroGroupe, Cardinal ANumeroPalier);
  // Distinct lists: the group's students whose last class has the pillar
  // (at the level).
  TCardinalDynArray NumerosElevesDeGroupePilier(Cardinal ANumeroGroupe, Cardinal ANumeroPilier);
  TCardinalDynArray NumerosElevesDeGroupePilierEtPalier(Cardinal ANumeroGroupe, Cardinal ANumeroPilier,
                                                        Cardinal ANumeroPalier);
  // The pillar of the service's meta-subject; 0 for none.
  Cardinal NumeroPilierAssocieParDefautAuService(Cardinal ANumeroService);

  // --- what a user may see (teacher 0: no restriction)
  bool LaClasseADesCompetencesDefiniesPourLUtilisateur(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur);
  // False for an empty list.
  bool AuMoinsUneDesClassesADesCompetencesDefiniesPourLUtilisateur(const TCardinalDynArray& ANumerosClasses,
                                                                   Cardinal ANumeroProfesseur);
  bool AuMoinsUnDesGroupesADesCompetencesDefiniesPourLUtilisateur(const TCardinalDynArray& ANumerosGroupes,
                                                                  Cardinal ANumeroProfesseur);
  bool LEleveADesCompetencesDefiniesPourLUtilisateur(Cardinal ANumeroEleve, Cardinal ANumeroProfesseur);
  bool AuMoinsUnDesElevesADesCompetencesDefiniesPourLUtilisateur(const TCardinalDynArray& ANumerosEleves,
                                                                 Cardinal ANumeroProfesseur);
  // False for a teacher without access to the B2I; else true for an empty
  // list, or when one of the list has the B2I pillar.
  bool AuMoinsUneDesClassesALeB2IDefiniePourLUtilisateur(const TCardinalDynArray& ANumerosClasses,
                                                         Cardinal ANumeroProfesseur);
  bool AuMoinsUnDesGroupesALeB2IDefiniePourLUtilisateur(const TCardinalDynArray& ANumerosGroupes,
                                                        Cardinal ANumeroProfesseur);
  bool AuMoinsUnDesElevesALeB2IDefiniePourLUtilisateur(const TCardinalDynArray& ANumerosEleves,
                                                       Cardinal ANumeroProfesseur);
  // Without a teacher: the class (group) has the pillar. With one: he is of
  // its teaching team and has access to the pillar, whatever its pillars.
  bool UnEleveDeLaClassePeutEtreVueParLUtilisateurPourLePilier(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur,
                                                               Cardinal ANumeroPilier);
  bool UnEleveDuGroupePeutEtreVueParLUtilisateurPourLePilier(Cardinal ANumeroGroupe, Cardinal ANumeroProfesseur,
                                                             Cardinal ANumeroPilier);
  // The student has the pillar and, with a teacher, he has access to it.
  bool LElevePeutEtreVueParLUtilisateurPourLePilier(Cardinal ANumeroEleve, Cardinal ANumeroProfesseur,
                                                    Cardinal ANumeroPilier);
  bool LElevePeutEtreVueParLUtilisateurPourLesPiliersPersos(Cardinal ANumeroEleve, Cardinal ANumeroProfesseur);
  // A service of the student's foreign-language rows is one of the teacher's.
  bool LV2A2DeLElevePeutEtreEvalueParLeProfesseur(Cardinal ANumeroEleve, Cardinal ANumeroProfesseur);
  bool UnEleveDeLaClasseAChoisiUnServiceLVEDuProfesseur(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur);

  // --- validation rights: false for teacher 0
  bool LeProfesseurPeutValiderLesEvaluationsDuPilierEtDuService(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier,
                                                                Cardinal ANumeroService);
  bool LeProfesseurPeutValiderLesItemsDuPilierEtDeLaClasse(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier,
                                                           Cardinal ANumeroClasse);
  bool LeProfesseurPeutValiderLesCompetencesDuPilierEtDeLaClasse(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier,
                                                                 Cardinal ANumeroClasse);
  // He teaches the student, or is a main teacher of the student's last class.
  bool LeProfesseurPeutValiderLesCompetencesDeLEleve(Cardinal ANumeroProfesseur, Cardinal ANumeroEleve);

 private:
  // The teacher has access to the pillar; teacher 0 always has.
  bool AccesAuPilier(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier);
  // The pillar's access, then main teacher or the given right.
  bool PeutValiderPourLaClasse(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier, Cardinal ANumeroClasse,
                               bool (TRequetesAutorisation::*ADroit)(Cardinal));
  // The distinct list of the group's students whose last class passes the test.
  template <class F>
  TCardinalDynArray ElevesDeGroupeSelonDerniereClasse(Cardinal ANumeroGroupe, F&& AClasseRetenue);
  // The distinct list of the students' foreign-language services, each student's as given.
  template <class F>
  TCardinalDynArray ServicesLVEDesEleves(const TCardinalDynArray& AEleves, F&& AServicesDEleve);
  // The group's classes' pillar rows, class by class, each class's as given.
  template <class F>
  TCardinalDynArray RelationsDesClassesDuGroupe(Cardinal ANumeroGroupe, F&& ARelationsDeClasse);

  // None owned. The levels, elements and groups are held with the rest
  // though no question here reads them itself.
  [[maybe_unused]] model::shared::TXiPalier* FXiPalier;
  model::shared::TXiPilierDeCompetence* FXiPilierDeCompetence;
  model::shared::TXiRelationPalierPilierDeCompetence* FXiRelationPalierPilierDeCompetence;
  [[maybe_unused]] model::shared::TXiElementPilierDeCompetence* FXiElementPilierDeCompetence;
  model::shared::TXiCompetence* FXiCompetence;
  model::shared::TXiSousItem* FXiSousItem;
  model::assessment::TXiClasse* FXiClasse;
  [[maybe_unused]] model::assessment::TXiGroupe* FXiGroupe;
  model::shared::TXiNiveau* FXiNiveau;
  TRequetesEleve* FRequetesEleve;
  TRequetesClasse* FRequetesClasse;
  TRequetesGroupe* FRequetesGroupe;
  model::assessment::TXiRelationClassePilierDeCompetence* FXiRelationClassePilierDeCompetence;
  model::assessment::TXiRelationElevePilierDeCompetence* FXiRelationElevePilierDeCompetence;
  model::assessment::TXiEvaluation* FXiEvaluation;
  model::assessment::TXiRelationEvaluationSousItem* FXiRelationEvaluationSousItem;
  model::assessment::TXiService* FXiService;
  TRequetesServiceNotation* FRequetesService;
  model::shared::TXiMetaMatiere* FXiMetaMatiere;
  TRequetesVlqAutorisation* FRequetesAutorisation;
  model::assessment::TXiInfosBrevetEleve* FInfosBrevetEleve;
};

}  // namespace model::queries
