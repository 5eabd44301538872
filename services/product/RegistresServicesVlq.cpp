#include "services/product/RegistresServicesVlq.h"

#include "services/product/ImplServiceVlq_AbsenceEleve.h"
#include "services/product/ImplServiceVlq_AbsenceFormatGEP.h"
#include "services/product/ImplServiceVlq_AbsenceInternat.h"
#include "services/product/ImplServiceVlq_AbsenceRepas.h"
#include "services/product/ImplServiceVlq_AbsenceRessource.h"
#include "services/product/ImplServiceVlq_Appreciation.h"
#include "services/product/ImplServiceVlq_AppreciationAnnuelle.h"
#include "services/product/ImplServiceVlq_AppreciationGenerique.h"
#include "services/product/ImplServiceVlq_BasesProfesseurs.h"
#include "services/product/ImplServiceVlq_Bulletin.h"
#include "services/product/ImplServiceVlq_CadreOrientation.h"
#include "services/product/ImplServiceVlq_CahierDeTexte.h"
#include "services/product/ImplServiceVlq_Classe.h"
#include "services/product/ImplServiceVlq_CoefficientGeneral.h"
#include "services/product/ImplServiceVlq_Communication.h"
#include "services/product/ImplServiceVlq_Correspondance.h"
#include "services/product/ImplServiceVlq_CorrespondanceENT.h"
#include "services/product/ImplServiceVlq_CorrespondanceMetaMatiere.h"
#include "services/product/ImplServiceVlq_Cours.h"
#include "services/product/ImplServiceVlq_Devoir.h"
#include "services/product/ImplServiceVlq_Dispense.h"
#include "services/product/ImplServiceVlq_DocJointEtablissement.h"
#include "services/product/ImplServiceVlq_DocumentJoint.h"
#include "services/product/ImplServiceVlq_Dossier.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_Eleve.h"
#include "services/product/ImplServiceVlq_Entreprise.h"
#include "services/product/ImplServiceVlq_Evaluation.h"
#include "services/product/ImplServiceVlq_FichiersHebergement.h"
#include "services/product/ImplServiceVlq_Filiere.h"
#include "services/product/ImplServiceVlq_Groupe.h"
#include "services/product/ImplServiceVlq_Historique.h"
#include "services/product/ImplServiceVlq_InternetInfosDiverses.h"
#include "services/product/ImplServiceVlq_InternetRelations.h"
#include "services/product/ImplServiceVlq_JourFerie.h"
#include "services/product/ImplServiceVlq_LibelleHeure.h"
#include "services/product/ImplServiceVlq_Lieu.h"
#include "services/product/ImplServiceVlq_MaitreDeStage.h"
#include "services/product/ImplServiceVlq_Media.h"
#include "services/product/ImplServiceVlq_Mention.h"
#include "services/product/ImplServiceVlq_ModeleTravailAFaire.h"
#include "services/product/ImplServiceVlq_ParametresAbsence.h"
#include "services/product/ImplServiceVlq_ParametresBrevet.h"
#include "services/product/ImplServiceVlq_ParametresConfiguration.h"
#include "services/product/ImplServiceVlq_ParametresExport.h"
#include "services/product/ImplServiceVlq_ParametresIdentite.h"
#include "services/product/ImplServiceVlq_ParametresImpression.h"
#include "services/product/ImplServiceVlq_ParametresNotation.h"
#include "services/product/ImplServiceVlq_ParametresPropriete.h"
#include "services/product/ImplServiceVlq_ParametresZkt.h"
#include "services/product/ImplServiceVlq_PassageInfirmerie.h"
#include "services/product/ImplServiceVlq_InformationBase.h"
#include "services/product/ImplServiceVlq_JeuCoefficient.h"
#include "services/product/ImplServiceVlq_InfosBrevetEleve.h"
#include "services/product/ImplServiceVlq_LiensStructureClasse.h"
#include "services/product/ImplServiceVlq_MotifAbsenceEleve.h"
#include "services/product/ImplServiceVlq_MotifAbsenceRessource.h"
#include "services/product/ImplServiceVlq_MotifRetard.h"
#include "services/product/ImplServiceVlq_NaturePunition.h"
#include "services/product/ImplServiceVlq_NoteDEleve.h"
#include "services/product/ImplServiceVlq_NatureSanction.h"
#include "services/product/ImplServiceVlq_OrientationEleve.h"
#include "services/product/ImplServiceVlq_RelationClassePilierDeCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveElementPilier.h"
#include "services/product/ImplServiceVlq_RelationElevePilierDeCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveResponsable.h"
#include "services/product/ImplServiceVlq_Photos.h"
#include "services/product/ImplServiceVlq_ProgrammationPunition.h"
#include "services/product/ImplServiceVlq_Punition.h"
#include "services/product/ImplServiceVlq_RelationClasseEleve.h"
#include "services/product/ImplServiceVlq_RelationDevoirService.h"
#include "services/product/ImplServiceVlq_RelationEleveJeuCoefficient.h"
#include "services/product/ImplServiceVlq_RelationEleveService.h"
#include "services/product/ImplServiceVlq_RelationEleveSousItem.h"
#include "services/product/ImplServiceVlq_RelationEvaluationEleve.h"
#include "services/product/ImplServiceVlq_RelationEvaluationSousItem.h"
#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"
#include "services/product/ImplServiceVlq_RelationMatiereEleve.h"
#include "services/product/ImplServiceVlq_RelationMetaMatiereEleve.h"
#include "services/product/ImplServiceVlq_RelationPeriodeNotationClasse.h"
#include "services/product/ImplServiceVlq_RelationPeriodeNotationEleve.h"
#include "services/product/ImplServiceVlq_RelationTravailAFaireEleve.h"
#include "services/product/ImplServiceVlq_ReportPunition.h"
#include "services/product/ImplServiceVlq_Retard.h"
#include "services/product/ImplServiceVlq_Sanction.h"
#include "services/product/ImplServiceVlq_SequenceAbsence.h"
#include "services/product/ImplServiceVlq_Service.h"
#include "services/product/ImplServiceVlq_Simulation.h"
#include "services/product/ImplServiceVlq_SousFamille.h"
#include "services/product/ImplServiceVlq_StatsUtilisateurInternet.h"
#include "services/product/ImplServiceVlq_SousMatiere.h"
#include "services/product/ImplServiceVlq_Stage.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/product/ImplServiceVlq_SymptomeMedical.h"
#include "services/product/ImplServiceVlq_TelephoneEleve.h"
#include "services/product/ImplServiceVlq_TravailAFaire.h"
#include "services/product/ServiceCategorieCahierDeTexte.h"
#include "services/product/ServiceFichierExterneVlq.h"
#include "services/product/ServiceInternetCategorie.h"
#include "services/product/ServiceMaquetteReleve.h"
#include "services/product/ServicePeriodeNotation.h"
#include "services/product/ServicePublicationSurInternet.h"
#include "services/product/ServiceRelationNiveauPeriodeNotation.h"
#include "services/product/ServiceRelationPeriodeNotationService.h"
#include "services/product/ServicesServeurWeb.h"
#include "services/shared/ImplServiceQdr_Discipline.h"
#include "services/shared/ImplServiceQdr_Etablissement.h"
#include "services/shared/ImplServiceQdr_InspecteurPedagogique.h"
#include "services/shared/ImplServiceQdr_Ville.h"

namespace services::product {

namespace {

using shared::Creer;
using shared::TEntreeRegistre;

// Not constant: the import service's creator is installed from above.
TEntreeRegistre kServicesLocauxVlq[] = {
    {u"TServiceParametresConfiguration", &Creer<TServiceParametresConfiguration>},
    {u"TServiceParametresAbsence", &Creer<TServiceParametresAbsence>},
    {u"TServiceParametresBrevet", &Creer<TServiceParametresBrevet>},
    {u"TServiceParametresZkt", &Creer<TServiceParametresZkt>},
    {u"TServiceParametresExport", &Creer<TServiceParametresExport>},
    {u"TServiceParametresNotation", &Creer<TServiceParametresNotation>},
    {u"TServiceParametresImpression", &Creer<TServiceParametresImpression>},
    {u"TServiceParametresPropriete", &Creer<TServiceParametresPropriete>},
    {u"TServiceParametresIdentite", &Creer<TServiceParametresIdentite>},
    {u"TServiceLibelleHeure", &Creer<TServiceLibelleHeure>},
    {u"TServiceAbsenceEleve", &Creer<TServiceAbsenceEleve>},
    {u"TServiceAbsenceFormatGEP", &Creer<TServiceAbsenceFormatGEP>},
    {u"TServiceAbsenceInternat", &Creer<TServiceAbsenceInternat>},
    {u"TServiceAbsenceRepas", &Creer<TServiceAbsenceRepas>},
    {u"TServiceAbsenceRessource", &Creer<TServiceAbsenceRessource>},
    {u"TServiceAnnulationCours", &Creer<TServiceAnnulationCours>},
    {u"TServiceAppreciation", &Creer<TServiceAppreciation>},
    {u"TServiceAppreciationAnnuelle", &Creer<TServiceAppreciationAnnuelle>},
    {u"TServiceAppreciationGenerique", &Creer<TServiceAppreciationGenerique>},
    {u"TServiceBasesProfesseurs", &Creer<TServiceBasesProfesseurs>},
    {u"TServiceBulletin", &Creer<TServiceBulletin>},
    {u"TServiceCahierDeTexte", &Creer<TServiceCahierDeTexte>},
    {u"TServiceCategorieCahierDeTexte", &Creer<TServiceCategorieCahierDeTexte>},
    {u"TServiceClasse", &Creer<TServiceClasse>},
    {u"TServiceCoefficientGeneral", &Creer<TServiceCoefficientGeneral>},
    {u"TServiceCommentaireOrientation", &Creer<TServiceCommentaireOrientation>},
    {u"TServiceCommunication", &Creer<TServiceCommunication>},
    {u"TServiceCorrespondance", &Creer<TServiceCorrespondance>},
    {u"TServiceCorrespondanceENT", &Creer<TServiceCorrespondanceENT>},
    {u"TServiceCorrespondanceMetaMatiere", &Creer<TServiceCorrespondanceMetaMatiere>},
    {u"TServiceCours", &Creer<TServiceCours>},
    {u"TServiceDevoir", &Creer<TServiceDevoir>},
    {u"TServiceDispense", &Creer<TServiceDispense>},
    {u"TServiceDocJointEtablissement", &Creer<TServiceDocJointEtablissement>},
    {u"TServiceDocumentJoint", &Creer<TServiceDocumentJoint>},
    {u"TServiceDossier", &Creer<TServiceDossier>},
    {u"TServiceElementDossier", &Creer<TServiceElementDossier>},
    {u"TServiceEleve", &Creer<TServiceEleve>},
    {u"TServiceEntreprise", &Creer<TServiceEntreprise>},
    {u"TServiceEvaluation", &Creer<TServiceEvaluation>},
    {u"TServiceFamille", &Creer<TServiceFamille>},
    {u"TServiceFamilleGenerique", &Creer<TServiceFamilleGenerique>},
    {u"TServiceFiliere", &Creer<TServiceFiliere>},
    {u"TServiceGroupe", &Creer<TServiceGroupe>},
    {u"TServiceHistorique", &Creer<TServiceHistorique>},
    {u"TServiceInformationBase", &Creer<TServiceInformationBase>},
    {u"TServiceInfosBrevetEleve", &Creer<TServiceInfosBrevetEleve>},
    {u"TServiceInternetCategorie", &Creer<TServiceInternetCategorie>},
    {u"TServiceInternetInfosDiverses", &Creer<TServiceInternetInfosDiverses>},
    {u"TServiceInternetRelationActualiteDocJointEtablissement", &Creer<TServiceInternetRelationActualiteDocJointEtablissement>},
    {u"TServiceInternetRelationActualitePublic", &Creer<TServiceInternetRelationActualitePublic>},
    {u"TServiceInternetRelationEvenementDocJointEtablissement", &Creer<TServiceInternetRelationEvenementDocJointEtablissement>},
    {u"TServiceInternetRelationEvenementPublic", &Creer<TServiceInternetRelationEvenementPublic>},
    {u"TServiceInternetReponseQuest", &Creer<TServiceInternetReponseQuest>},
    {u"TServiceJeuCoefficient", &Creer<TServiceJeuCoefficient>},
    {u"TServiceJourFerie", &Creer<TServiceJourFerie>},
    {u"TServiceLieu", &Creer<TServiceLieu>},
    {u"TServiceMaitreDeStage", &Creer<TServiceMaitreDeStage>},
    {u"TServiceMaquetteReleve", &Creer<TServiceMaquetteReleve>},
    {u"TServiceMedia", &Creer<TServiceMedia>},
    {u"TServiceMention", &Creer<TServiceMention>},
    {u"TServiceModeleOrientation", &Creer<TServiceModeleOrientation>},
    {u"TServiceModeleTravailAFaire", &Creer<TServiceModeleTravailAFaire>},
    {u"TServiceMotifAbsenceEleve", &Creer<TServiceMotifAbsenceEleve>},
    {u"TServiceMotifAbsenceRessource", &Creer<TServiceMotifAbsenceRessource>},
    {u"TServiceMotifRetard", &Creer<TServiceMotifRetard>},
    {u"TServiceNature", &Creer<TServiceNature>},
    {u"TServiceNaturePunition", &Creer<TServiceNaturePunition>},
    {u"TServiceNatureSanction", &Creer<TServiceNatureSanction>},
    {u"TServiceNoteDEleve", &Creer<TServiceNoteDEleve>},
    {u"TServiceOffreDeStage", &Creer<TServiceOffreDeStage>},
    {u"TServiceOrientationEleve", &Creer<TServiceOrientationEleve>},
    {u"TServicePassageInfirmerie", &Creer<TServicePassageInfirmerie>},
    {u"TServicePeriodeNotation", &Creer<TServicePeriodeNotation>},
    {u"TServiceProgrammationPunition", &Creer<TServiceProgrammationPunition>},
    {u"TServicePublicationSurInternet", &Creer<TServicePublicationSurInternet>},
    {u"TServicePunition", &Creer<TServicePunition>},
    {u"TServiceRelationClasseEleve", &Creer<TServiceRelationClasseEleve>},
    {u"TServiceRelationClasseMEF", &Creer<TServiceRelationClasseMEF>},
    {u"TServiceRelationClassePilierDeCompetence", &Creer<TServiceRelationClassePilierDeCompetence>},
    {u"TServiceRelationClasseSimulation", &Creer<TServiceRelationClasseSimulation>},
    {u"TServiceRelationCoursEtiquette", &Creer<TServiceRelationCoursEtiquette>},
    {u"TServiceRelationCoursRessource", &Creer<TServiceRelationCoursRessource>},
    {u"TServiceRelationCoursSubstitut", &Creer<TServiceRelationCoursSubstitut>},
    {u"TServiceRelationDevoirService", &Creer<TServiceRelationDevoirService>},
    {u"TServiceRelationDocumentJointTAF", &Creer<TServiceRelationDocumentJointTAF>},
    {u"TServiceRelationEleveCompetence", &Creer<TServiceRelationEleveCompetence>},
    {u"TServiceRelationEleveElementPilier", &Creer<TServiceRelationEleveElementPilier>},
    {u"TServiceRelationEleveJeuCoefficient", &Creer<TServiceRelationEleveJeuCoefficient>},
    {u"TServiceRelationElevePilierDeCompetence", &Creer<TServiceRelationElevePilierDeCompetence>},
    {u"TServiceRelationEleveResponsable", &Creer<TServiceRelationEleveResponsable>},
    {u"TServiceRelationEleveService", &Creer<TServiceRelationEleveService>},
    {u"TServiceRelationEleveSousItem", &Creer<TServiceRelationEleveSousItem>},
    {u"TServiceRelationEtablissementLV1", &Creer<TServiceRelationEtablissementLV1>},
    {u"TServiceRelationEvaluationEleve", &Creer<TServiceRelationEvaluationEleve>},
    {u"TServiceRelationEvaluationSousItem", &Creer<TServiceRelationEvaluationSousItem>},
    {u"TServiceRelationExamenScolaireMetaMatiere", &Creer<TServiceRelationExamenScolaireMetaMatiere>},
    {u"TServiceRelationFamille", &Creer<TServiceRelationFamille>},
    {u"TServiceRelationGroupeClasse", &Creer<TServiceRelationGroupeClasse>},
    {u"TServiceRelationGroupeEleve", &Creer<TServiceRelationGroupeEleve>},
    {u"TServiceRelationInspecteurDiscipline", &Creer<TServiceRelationInspecteurDiscipline>},
    {u"TServiceRelationMatiereEleve", &Creer<TServiceRelationMatiereEleve>},
    {u"TServiceRelationMatiereMEF", &Creer<TServiceRelationMatiereMEF>},
    {u"TServiceRelationMetaMatiereEleve", &Creer<TServiceRelationMetaMatiereEleve>},
    {u"TServiceRelationNiveauMetaMatiere", &Creer<TServiceRelationNiveauMetaMatiere>},
    {u"TServiceRelationNiveauPeriodeNotation", &Creer<TServiceRelationNiveauPeriodeNotation>},
    {u"TServiceRelationOptionEtablissement", &Creer<TServiceRelationOptionEtablissement>},
    {u"TServiceRelationOrientationEtablissement", &Creer<TServiceRelationOrientationEtablissement>},
    {u"TServiceRelationOrientationNiveau", &Creer<TServiceRelationOrientationNiveau>},
    {u"TServiceRelationPeriodeNotationClasse", &Creer<TServiceRelationPeriodeNotationClasse>},
    {u"TServiceRelationPeriodeNotationEleve", &Creer<TServiceRelationPeriodeNotationEleve>},
    {u"TServiceRelationPeriodeNotationService", &Creer<TServiceRelationPeriodeNotationService>},
    {u"TServiceRelationProfMetaMatiere", &Creer<TServiceRelationProfMetaMatiere>},
    {u"TServiceRelationSessionDeStageClasse", &Creer<TServiceRelationSessionDeStageClasse>},
    {u"TServiceRelationSpecialiteEtablissement", &Creer<TServiceRelationSpecialiteEtablissement>},
    {u"TServiceRelationSpecialiteOption", &Creer<TServiceRelationSpecialiteOption>},
    {u"TServiceRelationStageMaitreDeStage", &Creer<TServiceRelationStageMaitreDeStage>},
    {u"TServiceRelationStageProfesseur", &Creer<TServiceRelationStageProfesseur>},
    {u"TServiceRelationTravailAFaireEleve", &Creer<TServiceRelationTravailAFaireEleve>},
    {u"TServiceReportPunition", &Creer<TServiceReportPunition>},
    {u"TServiceRetard", &Creer<TServiceRetard>},
    {u"TServiceSanction", &Creer<TServiceSanction>},
    {u"TServiceSecteurDActivite", &Creer<TServiceSecteurDActivite>},
    {u"TServiceSequenceAbsence", &Creer<TServiceSequenceAbsence>},
    {u"TServiceService", &Creer<TServiceService>},
    {u"TServiceSessionDeStage", &Creer<TServiceSessionDeStage>},
    {u"TServiceSimulation", &Creer<TServiceSimulation>},
    {u"TServiceSousFamille", &Creer<TServiceSousFamille>},
    {u"TServiceSousMatiere", &Creer<TServiceSousMatiere>},
    {u"TServiceSpecialite", &Creer<TServiceSpecialite>},
    {u"TServiceStage", &Creer<TServiceStage>},
    {u"TServiceStatsUtilisateurInternet", &Creer<TServiceStatsUtilisateurInternet>},
    {u"TServiceSuiviAbsenceRetard", &Creer<TServiceSuiviAbsenceRetard>},
    {u"TServiceSuiviStage", &Creer<TServiceSuiviStage>},
    {u"TServiceSymptomeMedical", &Creer<TServiceSymptomeMedical>},
    {u"TServiceTelephoneEleve", &Creer<TServiceTelephoneEleve>},
    {u"TServiceTravailAFaire", &Creer<TServiceTravailAFaire>},
    {u"TServiceTypeDeStage", &Creer<TServiceTypeDeStage>},
    {u"TServicePhotos", &Creer<TServicePhotos>},
    {u"TServiceMessagesALire", &Creer<TServiceMessagesALire>},
    {u"TServiceRozozUva", &Creer<TServiceRozozUva>},
    {u"TServiceImportBrisquet", nullptr, u"service non construit dans ce programme"},
    {u"TServiceFichiersHebergement", &Creer<TServiceFichiersHebergement>},
};

constexpr TEntreeRegistre kServicesLocauxClientVlq[] = {
    {u"TServiceEtablissement", &Creer<shared::TServiceEtablissement>},
    {u"TServiceDiscipline", &Creer<shared::TServiceDiscipline>},
    {u"TServiceInspecteurPedagogique", &Creer<shared::TServiceInspecteurPedagogique>},
    {u"TServiceVille", &Creer<shared::TServiceVille>},
};

constexpr TEntreeRegistre kServicesLocauxServeurHttpVlq[] = {
    {u"TServiceFichierExterneVlq", &Creer<TServiceFichierExterneVlq>},
};

}  // namespace

std::span<const TEntreeRegistre> ServicesLocauxVlq() { return kServicesLocauxVlq; }

void InstallerCreateurServiceImportBrisquet(decltype(TEntreeRegistre::Creer) ACreer) {
  for (TEntreeRegistre& e : kServicesLocauxVlq)
    if (std::u16string_view(e.Classe) == u"TServiceImportBrisquet") e.Creer = ACreer;
}
std::span<const TEntreeRegistre> ServicesLocauxClientVlq() { return kServicesLocauxClientVlq; }
std::span<const TEntreeRegistre> ServicesLocauxServeurHttpVlq() { return kServicesLocauxServeurHttpVlq; }

}  // namespace services::product
