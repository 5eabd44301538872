// File 3 of 3 of TBaseXiVlq::InstancierTables, in creation order: the
// tables' templates are instantiated here, beside the other parts, so
// that their compilation runs in parallel.
#include "model/queries/BaseXiVlq.h"

#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_SousItem.h"
#include "model/shared/TableQdr_SujetDeStage.h"

namespace model::queries {

void TBaseXiVlq::InstancierTablesTranche3() {
  FStatsUtilisateurInternet = CreerTable<sl::TXiStatsUtilisateurInternet>(
      FEleve, FInspecteurPedagogique, FMaitreDeStage, FPersonnel, FProfesseur, FResponsable);
  FDossier = CreerTable<sl::TXiDossier>(FActeurDossier, FEleve, FLieuDossier, FObjetDossier, FPersonnel);
  FCommunication = CreerTable<sl::TXiCommunication>(FEleve, FLettreEnvoyee, FMedia, FPersonnel, FSMSType);
  FNaturePunition = CreerTable<sl::TXiNaturePunition>(FLettreType, FSMSType);
  FPunition = CreerTable<sl::TXiPunition>(FEleve, FLettreType, FMatiere, FNaturePunition, FObjetDossier, FPersonnel,
                                          FProfesseur, FSMSType);
  FReportPunition = CreerTable<sl::TXiReportPunition>(FLieuDossier, FPersonnel, FProfesseur);
  FProgrammationPunition =
      CreerTable<sl::TXiProgrammationPunition>(FLieuDossier, FPersonnel, FProfesseur, FPunition, FReportPunition);
  FNatureSanction = CreerTable<sl::TXiNatureSanction>(FLettreType, FSMSType);
  FSanction = CreerTable<sl::TXiSanction>(FEleve, FLettreType, FNatureSanction, FObjetDossier, FPersonnel, FSMSType);
  FElementDossier = CreerTable<sl::TXiElementDossier>(FAbsenceEleve, FCommunication, FDispense, FDossier, FPunition,
                                                      FRetard, FSanction);
  FInternetRelationEvenementPublic = CreerTable<sl::TXiInternetRelationEvenementPublic>(
      FClasse, FGroupe, FInspecteurPedagogique, FInternetEvenement, FPersonnel, FProfesseur);
  FPublicationSurInternet = CreerTable<sl::TXiPublicationSurInternet>();
  FCategorieCahierDeTexte = CreerTable<sl::TXiCategorieCahierDeTexte>();
  FCahierDeTexte = CreerTable<sl::TXiCahierDeTexte>(FCategorieCahierDeTexte, FCours, FPersonnel);
  FModeleTravailAFaire = CreerTable<sl::TXiModeleTravailAFaire>(FProfesseur);
  FTravailAFaire = CreerTable<sl::TXiTravailAFaire>(FCahierDeTexte);
  FRelationTravailAFaireEleve = CreerTable<sl::TXiRelationTravailAFaireEleve>(FEleve, FTravailAFaire);
  FDocumentJoint = CreerTable<sl::TXiDocumentJoint>(FFichierExterne, FProfesseur);
  FRelationDocumentJointTAF =
      CreerTable<sl::TXiRelationDocumentJointTAF>(FCahierDeTexte, FDocumentJoint, FTravailAFaire);
  FMotifAbsenceRessource = CreerTable<sl::TXiMotifAbsenceRessource>();
  FAbsenceRessource = CreerTable<sl::TXiAbsenceRessource>(FMotifAbsenceRessource, FProfesseur);
  FAnnulationCours = CreerTable<as::TXiAnnulationCours>(FAbsenceRessource, FCours);
  FRelationNiveauPeriodeNotation = CreerTable<as::TXiRelationNiveauPeriodeNotation>(FNiveau, FPeriodeNotation);
  FSymptomeMedical = CreerTable<sl::TXiSymptomeMedical>();
  FPassageInfirmerie = CreerTable<sl::TXiPassageInfirmerie>(FActeMedical, FEleve, FSymptomeMedical);
  FRelationPeriodeNotationEleve = CreerTable<as::TXiRelationPeriodeNotationEleve>(FEleve, FMention, FPeriodeNotation);
  FTypeDeStage = CreerTable<sl::TXiTypeDeStage>();
  FSessionDeStage = CreerTable<sl::TXiSessionDeStage>(FTypeDeStage);
  FRelationSessionDeStageClasse = CreerTable<sl::TXiRelationSessionDeStageClasse>(FClasse, FSessionDeStage);
  FOffreDeStage = CreerTable<sl::TXiOffreDeStage>(FEntreprise, FSujetDeStage, FTypeDeStage);
  FStage = CreerTable<sl::TXiStage>(FEleve, FEntreprise, FOffreDeStage, FSessionDeStage, FSujetDeStage);
  FRelationStageMaitreDeStage = CreerTable<sl::TXiRelationStageMaitreDeStage>(FMaitreDeStage, FStage);
  FRelationStageProfesseur = CreerTable<sl::TXiRelationStageProfesseur>(FProfesseur, FStage);
  FSuiviStage =
      CreerTable<sl::TXiSuiviStage>(FLettreType, FLieuDossier, FMaitreDeStage, FObjetDossier, FSMSType, FStage);
  FCorrespondanceENT = CreerTable<as::TXiCorrespondanceENT>();
  FRelationClassePilierDeCompetence =
      CreerTable<as::TXiRelationClassePilierDeCompetence>(FClasse, FPalier, FPilierDeCompetence);
  FRelationElevePilierDeCompetence =
      CreerTable<as::TXiRelationElevePilierDeCompetence>(FEleve, FPalier, FPilierDeCompetence, FService);
  FInfosBrevetEleve = CreerTable<as::TXiInfosBrevetEleve>(FEleve, FRelationElevePilierDeCompetence);
  FRelationEleveElementPilier = CreerTable<as::TXiRelationEleveElementPilier>(FElementPilierDeCompetence, FEleve,
                                                                              FRelationElevePilierDeCompetence);
  FRelationEleveCompetence =
      CreerTable<as::TXiRelationEleveCompetence>(FCompetence, FEleve, FRelationElevePilierDeCompetence);
  FEvaluation = CreerTable<as::TXiEvaluation>(FService);
  FRelationEvaluationSousItem = CreerTable<as::TXiRelationEvaluationSousItem>(FCompetence, FEvaluation, FSousItem);
  FRelationEvaluationEleve = CreerTable<as::TXiRelationEvaluationEleve>(FEleve, FRelationEvaluationSousItem);
  FRelationEleveSousItem =
      CreerTable<as::TXiRelationEleveSousItem>(FEleve, FRelationElevePilierDeCompetence, FSousItem);
}

}  // namespace model::queries
