// The assembly tests' walks over a built product base (the shared base's
// are in EssaiAssemblageVerification_test.cpp).
#include "model/queries/EssaiAssemblage_test.h"

namespace model::queries::essai {

void VerifierVlqParametresEtTables(const TBaseXiVlq& B, TVerificateurListes& V) {
  {
    V.Parametres(B.ParametresConfiguration());
    V.Parametres(B.ParametresAbsence());
    V.Parametres(B.ParametresBrevet());
    V.Parametres(B.ParametresZkt());
    V.Parametres(B.ParametresExport());
    V.Parametres(B.ParametresNotation());
    V.Parametres(B.ParametresImpression());
    V.Parametres(B.ParametresPropriete());
    V.Parametres(B.ParametresIdentite());
    V.Parametres(B.ParametresMonoposte());
    V.Parametres(B.ParametresLibelleHeure());
    V.Parametres(B.ParametresBrisquet());
    V.Table(B.XiFamille());
    V.Table(B.XiSousFamille());
    V.Table(B.XiFiliere());
    V.Table(B.XiBulletin());
    V.Table(B.XiMaquetteReleve());
    V.Table(B.XiMention());
    V.Table(B.XiClasse());
    V.Table(B.XiGroupe());
    V.Table(B.XiSousMatiere());
    V.Table(B.XiRelationNiveauMetaMatiere());
    V.Table(B.XiRelationExamenScolaireMetaMatiere());
    V.Table(B.XiRelationProfMetaMatiere());
    V.Table(B.XiRelationClasseMEF());
    V.Table(B.XiRelationMatiereMEF());
    V.Table(B.XiLieu());
    V.Table(B.XiEntreprise());
    V.Table(B.XiMaitreDeStage());
    V.Table(B.XiPeriodeNotation());
    V.Table(B.XiJeuCoefficient());
    V.Table(B.XiEleve());
    V.Table(B.XiRelationEleveResponsable());
    V.Table(B.XiRelationEleveJeuCoefficient());
    V.Table(B.XiTelephoneEleve());
    V.Table(B.XiRelationFamille());
    V.Table(B.XiRelationMatiereEleve());
    V.Table(B.XiRelationMetaMatiereEleve());
    V.Table(B.XiRelationClasseEleve());
    V.Table(B.XiService());
    V.Table(B.XiRelationPeriodeNotationService());
    V.Table(B.XiRelationEleveService());
    V.Table(B.XiDevoir());
    V.Table(B.XiRelationDevoirService());
    V.Table(B.XiRelationGroupeClasse());
    V.Table(B.XiRelationGroupeEleve());
    V.Table(B.XiNoteDEleve());
    V.Table(B.XiAppreciation());
    V.Table(B.XiAppreciationAnnuelle());
    V.Table(B.XiSimulation());
    V.Table(B.XiCoefficientGeneral());
    V.Table(B.XiRelationClasseSimulation());
    V.Table(B.XiJourFerie());
    V.Table(B.XiSequenceAbsence());
    V.Table(B.XiMotifAbsenceEleve());
    V.Table(B.XiAbsenceEleve());
    V.Table(B.XiAbsenceInternat());
    V.Table(B.XiRelationPeriodeNotationClasse());
    V.Table(B.XiMotifRetard());
    V.Table(B.XiAbsenceFormatGEP());
    V.Table(B.XiRetard());
    V.Table(B.XiCours());
    V.Table(B.XiRelationCoursRessource());
    V.Table(B.XiRelationCoursSubstitut());
    V.Table(B.XiRelationCoursEtiquette());
    V.Table(B.XiAbsenceRepas());
    V.Table(B.XiCorrespondance());
    V.Table(B.XiNature());
    V.Table(B.XiRelationOrientationNiveau());
    V.Table(B.XiSecteurDActivite());
    V.Table(B.XiSpecialite());
    V.Table(B.XiCommentaireOrientation());
    V.Table(B.XiOrientationEleve());
    V.Table(B.XiRelationEtablissementLV1());
    V.Table(B.XiRelationOrientationEtablissement());
    V.Table(B.XiRelationSpecialiteEtablissement());
    V.Table(B.XiRelationSpecialiteOption());
    V.Table(B.XiRelationOptionEtablissement());
    V.Table(B.XiModeleOrientation());
    V.Table(B.XiBasesProfesseurs());
    V.Table(B.XiHistorique());
    V.Table(B.XiRelationInspecteurDiscipline());
    V.Table(B.XiMedia());
    V.Table(B.XiSuiviAbsenceRetard());
    V.Table(B.XiCorrespondanceMetaMatiere());
    V.Table(B.XiFamilleGenerique());
    V.Table(B.XiAppreciationGenerique());
    V.Table(B.XiInformationBase());
    V.Table(B.XiDispense());
    V.Table(B.XiInternetCategorie());
    V.Table(B.XiInternetInfosDiverses());
    V.Table(B.XiInternetReponseQuest());
    V.Table(B.XiDocJointEtablissement());
    V.Table(B.XiInternetRelationActualiteDocJointEtablissement());
    V.Table(B.XiInternetRelationEvenementDocJointEtablissement());
    V.Table(B.XiInternetRelationActualitePublic());
    V.Table(B.XiInternetRelationClasseInfosDiverses());
    V.Table(B.XiInternetRelationGroupeInfosDiverses());
    V.Table(B.XiStatsUtilisateurInternet());
    V.Table(B.XiDossier());
    V.Table(B.XiCommunication());
    V.Table(B.XiNaturePunition());
    V.Table(B.XiPunition());
    V.Table(B.XiReportPunition());
    V.Table(B.XiProgrammationPunition());
    V.Table(B.XiNatureSanction());
    V.Table(B.XiSanction());
    V.Table(B.XiElementDossier());
    V.Table(B.XiInternetRelationEvenementPublic());
    V.Table(B.XiPublicationSurInternet());
    V.Table(B.XiCategorieCahierDeTexte());
    V.Table(B.XiCahierDeTexte());
    V.Table(B.XiModeleTravailAFaire());
    V.Table(B.XiTravailAFaire());
    V.Table(B.XiRelationTravailAFaireEleve());
    V.Table(B.XiDocumentJoint());
    V.Table(B.XiRelationDocumentJointTAF());
    V.Table(B.XiMotifAbsenceRessource());
    V.Table(B.XiAbsenceRessource());
    V.Table(B.XiAnnulationCours());
    V.Table(B.XiRelationNiveauPeriodeNotation());
    V.Table(B.XiSymptomeMedical());
    V.Table(B.XiPassageInfirmerie());
    V.Table(B.XiRelationPeriodeNotationEleve());
    V.Table(B.XiTypeDeStage());
    V.Table(B.XiSessionDeStage());
    V.Table(B.XiRelationSessionDeStageClasse());
    V.Table(B.XiOffreDeStage());
    V.Table(B.XiStage());
    V.Table(B.XiRelationStageMaitreDeStage());
    V.Table(B.XiRelationStageProfesseur());
    V.Table(B.XiSuiviStage());
    V.Table(B.XiCorrespondanceENT());
    V.Table(B.XiRelationClassePilierDeCompetence());
    V.Table(B.XiRelationElevePilierDeCompetence());
    V.Table(B.XiInfosBrevetEleve());
    V.Table(B.XiRelationEleveElementPilier());
    V.Table(B.XiRelationEleveCompetence());
    V.Table(B.XiEvaluation());
    V.Table(B.XiRelationEvaluationSousItem());
    V.Table(B.XiRelationEvaluationEleve());
    V.Table(B.XiRelationEleveSousItem());
  }
}

void VerifierVlqRequetes(const TBaseXiVlq& B, TVerificateurListes& V) {
  {
    V.Requete(B.RequetesPlaces());
    V.Requete(B.requetesAppreciation());
    V.Requete(B.requetesAppreciationAnnuelle());
    V.Requete(B.requetesAppreciationGenerique());
    V.Requete(B.RequetesCalculMoyenne());
    V.Requete(B.RequetesCours());
    V.Requete(B.RequetesClasse());
    V.Requete(B.RequetesEleve());
    V.Requete(B.RequetesPunition());
    V.Requete(B.RequetesServiceNotation());
    V.Requete(B.RequetesGroupe());
    V.Requete(B.RequetesAutorisation());
    V.Requete(B.RequetesCompetence());
    V.Requete(B.RequetesCompetenceEleve());
    V.Requete(B.RequeteSuppressionArticleBrisquet());
    V.Requete(B.RequetesSousItemEleve());
    V.Requete(B.RequetesRelationClassePilierDeCompetence());
    V.Requete(B.RequetesCahierDeTexte());
    V.Requete(B.RequetesVlqSconet());
    V.Requete(B.RequetesPhoto());
    V.Requete(B.RequetesRelationElevePilierDeCompetence());
  }
}

void VerifierVlqRequetesVisu(const TBaseXiVlq& B, TVerificateurListes& V) {
  {
    V.Requete(B.RequetesVisuDevoir());
    V.Requete(B.RequetesVisuStage());
    V.Requete(B.RequetesVisuServiceNotation());
    V.Requete(B.RequetesVisuCompetence());
    V.Requete(B.RequetesVisuEleve());
    V.Requete(B.RequetesVisuMaitreDeStage());
    V.Requete(B.RequetesVisuEvaluation());
    V.Requete(B.RequetesVisuCahierDeTexte());
    V.Requete(B.RequetesVisuClasse());
    V.Requete(B.RequetesVisuEntreprise());
    V.Requete(B.RequetesVisuPlaces());
    V.Requete(B.RequetesVisuPunition());
  }
}

void VerifierProprietesVlq(const TBaseXiVlq& B, TVerificateurListes& V) {
  VerifierQdrParametresEtTables(B, V);
  VerifierVlqParametresEtTables(B, V);
  VerifierQdrRequetes(B, V);
  VerifierVlqRequetes(B, V);
  VerifierQdrRequetesVisu(B, V);
  VerifierVlqRequetesVisu(B, V);
}

}  // namespace model::queries::essai
