// File 4 of 5 of the objects without the base, in creation order.
#include "bench/BaseXiVlq/ObjetsSansBase.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationClasseInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_InternetRelationGroupeInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_ModeleOrientation.h"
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
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"

namespace model::queries {

void TObjetsSansBase::ConstruireTranche4() {
  FRelationSpecialiteEtablissement = CreerTable<sl::TXiRelationSpecialiteEtablissement>(FEtablissement, FSpecialite);
  FRelationSpecialiteOption = CreerTable<sl::TXiRelationSpecialiteOption>(FOption, FSpecialite);
  FRelationOptionEtablissement =
      CreerTable<sl::TXiRelationOptionEtablissement>(FEtablissement, FRelationSpecialiteOption);
  FModeleOrientation = CreerTable<sl::TXiModeleOrientation>();
  FBasesProfesseurs = CreerTable<as::TXiBasesProfesseurs>(FProfesseur);
  FHistorique = CreerTable<as::TXiHistorique>(FClasse, FClasseHistorique, FEleve, FEleveHistorique, FEtablissement,
                                              FMatiere, FMetaMatiere, FNiveau, FProfesseur, FProfesseurHistorique);
  FRelationInspecteurDiscipline =
      CreerTable<as::TXiRelationInspecteurDiscipline>(FDiscipline, FInspecteurPedagogique);
  FMedia = CreerTable<sl::TXiMedia>();
  FSuiviAbsenceRetard = CreerTable<sl::TXiSuiviAbsenceRetard>(FAbsenceEleve, FAbsenceInternat, FAbsenceRepas,
                                                              FLettreType, FMedia, FPersonnel, FRetard, FSMSType);
  FCorrespondanceMetaMatiere = CreerTable<as::TXiCorrespondanceMetaMatiere>();
  FFamilleGenerique = CreerTable<as::TXiFamilleGenerique>(FProfesseur);
  FAppreciationGenerique = CreerTable<as::TXiAppreciationGenerique>(FFamilleGenerique, FProfesseur);
  FInformationBase = CreerTable<as::TXiInformationBase>();
  FDispense = CreerTable<sl::TXiDispense>(FEleve, FMatiere);
  FInternetCategorie = CreerTable<sl::TXiInternetCategorie>(FFichierExterne);
  FInternetInfosDiverses = CreerTable<sl::TXiInternetInfosDiverses>(FInternetCategorie, FInternetEnumere);
  FInternetReponseQuest = CreerTable<sl::TXiInternetReponseQuest>(FEleve, FInternetInfosDiverses);
  FDocJointEtablissement = CreerTable<sl::TXiDocJointEtablissement>(FFichierExterne);
  FInternetRelationActualiteDocJointEtablissement = CreerTable<sl::TXiInternetRelationActualiteDocJointEtablissement>(
      FDocJointEtablissement, FInternetInfosDiverses);
  FInternetRelationEvenementDocJointEtablissement =
      CreerTable<sl::TXiInternetRelationEvenementDocJointEtablissement>(FDocJointEtablissement, FInternetEvenement);
  FInternetRelationActualitePublic = CreerTable<sl::TXiInternetRelationActualitePublic>(
      FClasse, FEleve, FGroupe, FInspecteurPedagogique, FInternetInfosDiverses, FMaitreDeStage, FPersonnel,
      FProfesseur, FResponsable);
  FInternetRelationClasseInfosDiverses =
      CreerTable<sl::TXiInternetRelationClasseInfosDiverses>(FClasse, FInternetInfosDiverses);
  FInternetRelationGroupeInfosDiverses =
      CreerTable<sl::TXiInternetRelationGroupeInfosDiverses>(FGroupe, FInternetInfosDiverses);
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
}

}  // namespace model::queries
