// File 5 of 5 of the objects without the base, in creation order.
#include "bench/BaseXiVlq/ObjetsSansBase.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/queries/Requete_SuppressionArticleBrisquet.h"
#include "model/queries/RequetesVisu_Authentifiants.h"
#include "model/queries/RequetesVisu_CahierDeTexte.h"
#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Classe.h"
#include "model/queries/RequetesVisu_Competence.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_Departement.h"
#include "model/queries/RequetesVisu_Devoir.h"
#include "model/queries/RequetesVisu_DomaineProfessionnel.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/RequetesVisu_Entreprise.h"
#include "model/queries/RequetesVisu_Etablissement.h"
#include "model/queries/RequetesVisu_EtablissementBase.h"
#include "model/queries/RequetesVisu_Evaluation.h"
#include "model/queries/RequetesVisu_InspecteurPedagogique.h"
#include "model/queries/RequetesVisu_LienParente.h"
#include "model/queries/RequetesVisu_MaitreDeStage.h"
#include "model/queries/RequetesVisu_Pays.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/RequetesVisu_Profession.h"
#include "model/queries/RequetesVisu_Profils.h"
#include "model/queries/RequetesVisu_Punition.h"
#include "model/queries/RequetesVisu_Responsable.h"
#include "model/queries/RequetesVisu_ServiceNotation.h"
#include "model/queries/RequetesVisu_Situation.h"
#include "model/queries/RequetesVisu_Stage.h"
#include "model/queries/RequetesVisu_Ville.h"
#include "model/queries/Requetes_Appreciation.h"
#include "model/queries/Requetes_AppreciationAnnuelle.h"
#include "model/queries/Requetes_AppreciationGenerique.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_CahierDeTexte.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/queries/Requetes_Classe.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_CompetenceEleve.h"
#include "model/queries/Requetes_Coordonnees.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Etablissement.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_MessageCP.h"
#include "model/queries/Requetes_Personne.h"
#include "model/queries/Requetes_Photo.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_Punition.h"
#include "model/queries/Requetes_RelationClassePilierDeCompetence.h"
#include "model/queries/Requetes_RelationElevePilierDeCompetence.h"
#include "model/queries/Requetes_Sconet.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/queries/Requetes_SousItem.h"
#include "model/queries/Requetes_SousItemEleve.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/queries/Requetes_VlqSconet.h"

namespace model::queries {

void TObjetsSansBase::ConstruireTranche5() {
  FRelationEleveCompetence =
      CreerTable<as::TXiRelationEleveCompetence>(FCompetence, FEleve, FRelationElevePilierDeCompetence);
  FEvaluation = CreerTable<as::TXiEvaluation>(FService);
  FRelationEvaluationSousItem = CreerTable<as::TXiRelationEvaluationSousItem>(FCompetence, FEvaluation, FSousItem);
  FRelationEvaluationEleve = CreerTable<as::TXiRelationEvaluationEleve>(FEleve, FRelationEvaluationSousItem);
  FRelationEleveSousItem =
      CreerTable<as::TXiRelationEleveSousItem>(FEleve, FRelationElevePilierDeCompetence, FSousItem);
  FRequetesCoordonnees = CreerRequete<TRequetesCoordonnees>(FCoordonnees, FVille, FPays, FDepartement);
  FRequetesEtablissement = CreerRequete<TRequetesEtablissement>(FEtablissement, FCoordonnees, FVille, FPays,
                                                                FDepartement, FRequetesCoordonnees);
  FRequetesAuthentifiant = CreerRequete<TRequetesAuthentifiant>(FAuthentifiant, FInspecteurPedagogique, FResponsable,
                                                                FProfesseur, FPersonnel);
  FRequetesPersonne = CreerRequete<TRequetesPersonne>(FProfesseur, FResponsable, FPersonnel, FInspecteurPedagogique,
                                                      FRequetesCoordonnees);
  FRequetesSconet = CreerRequete<TRequetesSconet>(FResponsable);
  FRequetesEtablissementBase = CreerRequete<TRequetesEtablissementBase>(
      FEtablissement, FEtablissementBase, FCoordonnees, FRequetesCoordonnees, FRequetesEtablissement);
  FRequetessousItem = CreerRequete<TRequetesSousItem>(FPalier, FPilierDeCompetence, FSousItem,
                                                      FElementPilierDeCompetence, FCompetence);
  FRequetesMessage =
      CreerRequete<TRequetesMessageCP>(FFichierExterne, FLettreType, FLettreEnvoyee, FSMSType, FSMSEnvoye);
  FRequetesPlaces = CreerRequete<TRequetesPlaces>(FParametresAnnee, FParametresGrille, FJourFerie);
  FrequetesAppreciation = CreerRequete<TRequetesAppreciation>(FAppreciation);
  FrequetesAppreciationAnnuelle = CreerRequete<TRequetesAppreciationAnnuelle>(FAppreciationAnnuelle);
  FrequetesAppreciationGenerique =
      CreerRequete<TRequetesAppreciationGenerique>(FAppreciationGenerique, FFamilleGenerique);
  FRequetesCalculMoyenne = CreerRequete<TRequetesCalculMoyenne>(FParametresNotation);
  FRequetesCours = CreerRequete<TRequetesCours>(FParametresAnnee, FClasse, FCours, FRelationCoursRessource,
                                                FAnnulationCours, FRelationCoursSubstitut);
  FRequetesClasse = CreerRequete<TRequetesClasse>(FClasse, FNiveau, FService, FCours, FRelationCoursRessource,
                                                  FPeriodeNotation, FRelationNiveauPeriodeNotation);
  FRequetesEleve = CreerRequete<TRequetesEleve>(FParametresAnnee, FEleve, FClasse, FGroupe, FRelationClasseEleve,
                                                FRelationGroupeEleve);
  FRequetesPunition = CreerRequete<TRequetesPunition>(FPunition, FProgrammationPunition, FReportPunition);
  FRequetesServiceNotation = CreerRequete<TRequetesServiceNotation>(
      FParametresBrevet, FClasse, FGroupe, FDevoir, FService, FPeriodeNotation, FRelationDevoirService,
      FRequetesEleve, FParametresAnnee, FMatiere, FRelationClasseEleve, FRelationEleveService,
      FRelationPeriodeNotationService, FMetaMatiere);
  FRequetesGroupe =
      CreerRequete<TRequetesGroupe>(FParametresAnnee, FClasse, FGroupe, FRelationClasseEleve, FRelationGroupeEleve,
                                    FService, FRequetesServiceNotation, FCours, FRelationCoursRessource);
  FRequetesAutorisation =
      CreerRequete<TRequetesVlqAutorisation>(FAutorisationPersonnel, FAutorisationProfesseur, FPersonnel, FProfesseur,
                                             FClasse, FRequetesClasse, FPilierDeCompetence);
  FRequetesCompetence = CreerRequete<TRequetesCompetence>(
      FPalier, FPilierDeCompetence, FRelationPalierPilierDeCompetence, FElementPilierDeCompetence, FCompetence,
      FSousItem, FClasse, FGroupe, FNiveau, FRequetesEleve, FRequetesClasse, FRequetesGroupe,
      FRelationClassePilierDeCompetence, FRelationElevePilierDeCompetence, FEvaluation, FRelationEvaluationSousItem,
      FService, FRequetesServiceNotation, FMetaMatiere, FRequetesAutorisation, FInfosBrevetEleve);
  FRequetesCompetenceEleve = CreerRequete<TRequetesCompetenceEleve>(
      FParametresAnnee, FPalier, FPilierDeCompetence, FElementPilierDeCompetence, FCompetence, FSousItem,
      FRelationPalierPilierDeCompetence, FMatiere, FRequetesEleve, FRequetesCompetence,
      FRelationElevePilierDeCompetence, FRelationEleveElementPilier, FRelationEleveCompetence, FRelationEleveSousItem,
      FRelationEvaluationSousItem, FRelationEvaluationEleve, FService, FRequetesServiceNotation);
  FRequeteSuppressionArticleBrisquet = CreerRequete<TRequeteSuppressionArticleBrisquet>(
      Tables(), FParametresBrisquet->GetCompteurIdentBaseDOrigine(), FParametresBrisquet->GetArticlesSupprimes());
  FRequetesSousItemEleve = CreerRequete<TRequetesSousItemEleve>(FRelationEleveSousItem, FSousItem, FCompetence,
                                                                FElementPilierDeCompetence);
  FRequetesRelationClassePilierDeCompetence = CreerRequete<TRequetesRelationClassePilierDeCompetence>(
      FRelationClassePilierDeCompetence, FPilierDeCompetence, FClasse);
  FRequetesCahierDeTexte =
      CreerRequete<TRequetesCahierDeTexte>(FCahierDeTexte, FCours, FRequetesCours, FRequetesPlaces);
  FRequetesVlqSconet = CreerRequete<TRequetesVlqSconet>(FResponsable, FEleve);
  FRequetesPhoto = CreerRequete<TRequetesPhoto>(FProfesseur, FPersonnel, FEleve, RangBase());
  FRequetesRelationElevePilierDeCompetence = CreerRequete<TRequetesRelationElevePilierDeCompetence>(
      FRelationElevePilierDeCompetence, FElementPilierDeCompetence, FRelationEleveElementPilier, FCompetence,
      FSousItem, FRelationEvaluationSousItem, FRelationEleveCompetence, FRelationEleveSousItem,
      FRelationPalierPilierDeCompetence);
  FRequetesVisuAuthentifiants = CreerRequete<TRequetesVisuAuthentifiants>(FRequetesAuthentifiant);
  FRequetesVisuEtablissement = CreerRequete<TRequetesVisuEtablissement>(FEtablissement, FRequetesEtablissement);
  FRequetesVisuEtablissementBase =
      CreerRequete<TRequetesVisuEtablissementBase>(FEtablissementBase, FEtablissement, FRequetesEtablissement,
                                                   FRequetesEtablissementBase, FRequetesVisuEtablissement);
  FRequetesVisuCivilite = CreerRequete<TRequetesVisuCivilite>(FCivilite);
  FRequetesVisuInspecteurPedagogique =
      CreerRequete<TRequetesVisuInspecteurPedagogique>(FInspecteurPedagogique, FRequetesVisuCivilite);
  FRequetesVisuDepartement = CreerRequete<TRequetesVisuDepartement>(FDepartement);
  FRequetesVisuProfession = CreerRequete<TRequetesVisuProfession>(FProfession);
  FRequetesVisuSituation = CreerRequete<TRequetesVisuSituation>(FSituation);
  FRequetesVisuLienParente = CreerRequete<TRequetesVisuLienParente>(FLienParente);
  FRequetesVisuPays = CreerRequete<TRequetesVisuPays>(FPays);
  FRequetesVisuVille = CreerRequete<TRequetesVisuVille>(FVille, FDepartement);
  FRequetesVisuCoordonnees =
      CreerRequete<TRequetesVisuCoordonnees>(FCoordonnees, FDepartement, FRequetesVisuPays, FRequetesVisuVille);
  FRequetesVisuResponsable = CreerRequete<TRequetesVisuResponsable>(FResponsable, FRequetesVisuCivilite);
  FRequetesVisuPersonnel =
      CreerRequete<TRequetesVisuPersonnel>(FFonctionPersonnel, FPersonnel, FRequetesVisuCivilite);
  FRequetesVisuProfils = CreerRequete<TRequetesVisuProfils>(FAutorisationProfesseur);
  FRequetesVisuProfesseur = CreerRequete<TRequetesVisuProfesseur>(
      FProfesseur, FDiscipline, FGrade, FModaliteService, FModaliteAffectation, FRequetesVisuCoordonnees,
      FRequetesVisuCivilite, FRequetesVisuInspecteurPedagogique);
  FRequetesVisuDomaineProfessionnel = CreerRequete<TRequetesVisuDomaineProfessionnel>(FDomaineProfessionnel);
  FRequetesVisuDevoir = CreerRequete<TRequetesVisuDevoir>(FDevoir);
  FRequetesVisuStage = CreerRequete<TRequetesVisuStage>(FEntreprise, FFonctionEntreprise, FMaitreDeStage);
  FRequetesVisuServiceNotation = CreerRequete<TRequetesVisuServiceNotation>(
      FService, FMatiere, FSousMatiere, FRequetesVisuProfesseur, FRequetesServiceNotation);
  FRequetesVisuCompetence = CreerRequete<TRequetesVisuCompetence>(
      FParametresBrevet, FPalier, FPilierDeCompetence, FRelationPalierPilierDeCompetence, FElementPilierDeCompetence,
      FCompetence, FSousItem, FRelationClassePilierDeCompetence, FRelationElevePilierDeCompetence,
      FRelationEleveElementPilier, FRelationEleveCompetence, FRelationClasseEleve, FEleve, FInfosBrevetEleve,
      FRequetesVisuServiceNotation, FRequetesRelationClassePilierDeCompetence);
  FRequetesVisuEleve = CreerRequete<TRequetesVisuEleve>(FEleve, FProvenance);
  FRequetesVisuMaitreDeStage = CreerRequete<TRequetesVisuMaitreDeStage>(FMaitreDeStage, FRequetesVisuCivilite);
  FRequetesVisuEvaluation = CreerRequete<TRequetesVisuEvaluation>(FEvaluation, FRelationEvaluationEleve, FService,
                                                                  FProfesseur, FMatiere, FRequetesVisuProfesseur,
                                                                  FRequetesServiceNotation, FRequetesVisuCompetence);
  FRequetesVisuCahierDeTexte = CreerRequete<TRequetesVisuCahierDeTexte>(
      FCahierDeTexte, FCategorieCahierDeTexte, FCours, FPersonnel, FRequetesPlaces, FRequetesVisuPersonnel);
  FRequetesVisuClasse = CreerRequete<TRequetesVisuClasse>(FClasse);
  FRequetesVisuEntreprise = CreerRequete<TRequetesVisuEntreprise>(
      FEntreprise, FRequetesVisuCivilite, FRequetesVisuDomaineProfessionnel, FRequetesVisuPays);
  FRequetesVisuPlaces = CreerRequete<TRequetesVisuPlaces>(FParametresGrille, FParametresLibelleHeure);
  FRequetesVisuPunition = CreerRequete<TRequetesVisuPunition>(
      FPunition, FProgrammationPunition, FFonctionPersonnel, FLieuDossier, FRequetesPunition, FRequetesVisuProfesseur,
      FRequetesVisuPersonnel, FRequetesVisuPlaces);
}

}  // namespace model::queries
