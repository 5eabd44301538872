// File 3 of 3 of TBaseXiVlq::InstancierTables, in creation order: the
// tables' templates are instantiated here, beside the other parts, so
// that their compilation runs in parallel.
#include "model/queries/BaseXiVlq.h"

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
