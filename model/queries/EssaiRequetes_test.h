#pragma once
// A base of the tables the membership, service and rights queries read,
// wired as the product base wires them (references declared, the service
// genre associated with the sub-subjects and the subjects); the tables
// nobody here reads are left out and their references unchecked.
#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "objectdb/BaseXi.h"
#include "platform/Horloge.h"

namespace model::queries::essai {

namespace a = model::assessment;
namespace s = model::shared;
using a::essai::Creer;
using core::Cardinal;
using core::String;
using core::TDateTime;

inline TDateTime D(int AAnnee, int AMois, int AJour) { return platform::EncoderDate(AAnnee, AMois, AJour); }

struct TypeAbsenceEssai {
  Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceEssai, Ident)
class TXiAbsenceEssai : public objectdb::TXiConvention<TypeAbsenceEssai> {};

class TBaseRequetes : public objectdb::TBaseXi {
 public:
  TBaseRequetes();
  ~TBaseRequetes() override;
  void InstancierTables() override;
  void InstancierInfoParGenre() override;

  // --- rows
  Cardinal Niveau(const String& ALibelle);
  Cardinal Classe(const String& ANom, Cardinal ANiveau = 0, Cardinal APrincipal = 0, Cardinal APrincipal2 = 0);
  Cardinal Groupe(const String& ANom);
  // A teacher of a profile without any right.
  Cardinal Professeur(const String& ANom);
  Cardinal Professeur(const String& ANom, Cardinal AProfil);
  Cardinal Eleve(const String& ANom);
  Cardinal Matiere(const String& ACode);
  Cardinal DansLaClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin);
  Cardinal DansLeGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin);
  // A subject service; a part has both a class and a group and its group
  // service for parent; any other subject service is its own parent.
  Cardinal Service(Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse, Cardinal AGroupe = 0,
                   Cardinal APere = 0, bool ACoEnseignement = false);
  // A sub-subject service of APere (its parent), on a sub-subject of its own.
  Cardinal SousService(Cardinal APere, Cardinal AProfesseur, const String& ALibelle);
  Cardinal UnService(a::TypeGenreService AGenre, Cardinal AMatiere, Cardinal AProfesseur, Cardinal AClasse,
                     Cardinal AGroupe, Cardinal APere, bool ACoEnseignement);
  // The service's row for the period, active unless told.
  Cardinal PeriodeDuService(Cardinal APeriode, Cardinal AService, bool AActive = true, bool AAvecBonus = false);
  Cardinal Periode(const String& ALibelle);
  Cardinal UnCours(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe = 0,
                   a::TypeStatutCours AStatut = a::TypeStatutCours::CoursNormal);
  void Enseigne(Cardinal ACours, Cardinal AProfesseur);
  Cardinal Pilier(const String& ACode, s::TypeOrigineCreationPilier AOrigine);
  Cardinal Profil(const String& ALibelle, void (*ARemplir)(s::TypeAutorisationProfesseur&));

  model::params::TParametresContact Contact;
  model::params::TParametresNotation Notation;
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee;
  model::params::TParametresPrevisionnel Previsionnel;
  model::params::TParametresRessources Ressources;
  model::params::TParametresConfiguration Configuration;
  Cardinal Maquette = 0;
  Cardinal ProfilSansDroit = 0;

  s::TXiExamenScolaire* Examens;
  s::TXiNiveau* Niveaux;
  s::TXiPilierDeCompetence* Piliers;
  s::TXiAutorisationProfesseur* Profils;
  s::TXiMEF* MEF;
  s::TXiMatiere* Matieres;
  a::TXiSousMatiere* SousMatieres;
  s::TXiSurMatiere* SurMatieres;
  a::TXiRelationMatiereMEF* RelationsMatiereMEF;
  s::TXiProfesseur* Professeurs;
  a::TXiFiliere* Filieres;
  a::TXiMaquetteReleve* Maquettes;
  a::TXiClasse* Classes;
  a::TXiGroupe* Groupes;
  a::TXiService* Services;
  a::TXiEleve* Eleves;
  a::TXiRelationClasseEleve* RelationsClasseEleve;
  TXiAbsenceEssai* Absences;
  a::TXiCours* Cours;
  a::TXiRelationCoursRessource* CoursProfesseurs;
  a::TXiRelationCoursSubstitut* Substituts;
  a::TXiAnnulationCours* Annulations;
  a::TXiPeriodeNotation* Periodes;
  a::TXiRelationGroupeEleve* RelationsGroupeEleve;
  a::TXiDevoir* Devoirs;
  a::TXiRelationDevoirService* RelationsDevoirService;
  a::TXiRelationPeriodeNotationService* PeriodesService;
  a::TXiRelationEleveService* ElevesService;
  a::TXiRelationNiveauPeriodeNotation* NiveauxPeriode;
};

}  // namespace model::queries::essai
