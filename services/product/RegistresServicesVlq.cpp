#include "services/product/RegistresServicesVlq.h"

#include "services/product/ImplServiceVlq_BasesProfesseurs.h"
#include "services/product/ImplServiceVlq_Classe.h"
#include "services/product/ImplServiceVlq_Cours.h"
#include "services/product/ImplServiceVlq_Dossier.h"
#include "services/product/ImplServiceVlq_ElementDossier.h"
#include "services/product/ImplServiceVlq_Eleve.h"
#include "services/product/ImplServiceVlq_Filiere.h"
#include "services/product/ImplServiceVlq_Groupe.h"
#include "services/product/ImplServiceVlq_Historique.h"
#include "services/product/ImplServiceVlq_JourFerie.h"
#include "services/product/ImplServiceVlq_LibelleHeure.h"
#include "services/product/ImplServiceVlq_ParametresAbsence.h"
#include "services/product/ImplServiceVlq_ParametresBrevet.h"
#include "services/product/ImplServiceVlq_ParametresConfiguration.h"
#include "services/product/ImplServiceVlq_ParametresExport.h"
#include "services/product/ImplServiceVlq_ParametresIdentite.h"
#include "services/product/ImplServiceVlq_ParametresImpression.h"
#include "services/product/ImplServiceVlq_ParametresNotation.h"
#include "services/product/ImplServiceVlq_ParametresPropriete.h"
#include "services/product/ImplServiceVlq_ParametresZkt.h"
#include "services/product/ImplServiceVlq_InformationBase.h"
#include "services/product/ImplServiceVlq_LiensStructureClasse.h"
#include "services/product/ImplServiceVlq_RelationEleveResponsable.h"
#include "services/product/ImplServiceVlq_Photos.h"
#include "services/product/ImplServiceVlq_ProgrammationPunition.h"
#include "services/product/ImplServiceVlq_Punition.h"
#include "services/product/ImplServiceVlq_RelationClasseEleve.h"
#include "services/product/ImplServiceVlq_RelationEleveService.h"
#include "services/product/ImplServiceVlq_RelationGroupeEleve.h"
#include "services/product/ImplServiceVlq_RelationMatiereEleve.h"
#include "services/product/ImplServiceVlq_RelationMetaMatiereEleve.h"
#include "services/product/ImplServiceVlq_RelationPeriodeNotationClasse.h"
#include "services/product/ImplServiceVlq_RelationPeriodeNotationEleve.h"
#include "services/product/ImplServiceVlq_ReportPunition.h"
#include "services/product/ImplServiceVlq_Retard.h"
#include "services/product/ImplServiceVlq_Sanction.h"
#include "services/product/ImplServiceVlq_SequenceAbsence.h"
#include "services/product/ImplServiceVlq_Service.h"
#include "services/product/ImplServiceVlq_Simulation.h"
#include "services/product/ImplServiceVlq_SousFamille.h"
#include "services/product/ImplServiceVlq_SousMatiere.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/product/ImplServiceVlq_SymptomeMedical.h"
#include "services/product/ImplServiceVlq_TelephoneEleve.h"
#include "services/product/ImplServiceVlq_TravailAFaire.h"
#include "services/product/ServiceCategorieCahierDeTexte.h"
#include "services/product/ServiceInternetCategorie.h"
#include "services/product/ServiceMaquetteReleve.h"
#include "services/product/ServicePeriodeNotation.h"
#include "services/product/ServicePublicationSurInternet.h"
#include "services/product/ServiceRelationNiveauPeriodeNotation.h"
#include "services/product/ServiceRelationPeriodeNotationService.h"
#include "services/product/ServicesServeurWeb.h"

namespace services::product {

namespace {

using shared::Creer;
using shared::TEntreeRegistre;

constexpr TEntreeRegistre kServicesLocauxVlq[] = {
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
    {u"TServiceAbsenceEleve", nullptr},
    {u"TServiceAbsenceFormatGEP", nullptr},
    {u"TServiceAbsenceInternat", nullptr},
    {u"TServiceAbsenceRepas", nullptr},
    {u"TServiceAbsenceRessource", nullptr},
    {u"TServiceAnnulationCours", &Creer<TServiceAnnulationCours>},
    {u"TServiceAppreciation", nullptr},
    {u"TServiceAppreciationAnnuelle", nullptr},
    {u"TServiceAppreciationGenerique", nullptr},
    {u"TServiceBasesProfesseurs", &Creer<TServiceBasesProfesseurs>},
    {u"TServiceBulletin", nullptr},
    {u"TServiceCahierDeTexte", nullptr},
    {u"TServiceCategorieCahierDeTexte", &Creer<TServiceCategorieCahierDeTexte>},
    {u"TServiceClasse", &Creer<TServiceClasse>},
    {u"TServiceCoefficientGeneral", nullptr},
    {u"TServiceCommentaireOrientation", nullptr},
    {u"TServiceCommunication", nullptr},
    {u"TServiceCorrespondance", nullptr},
    {u"TServiceCorrespondanceENT", nullptr},
    {u"TServiceCorrespondanceMetaMatiere", nullptr},
    {u"TServiceCours", &Creer<TServiceCours>},
    {u"TServiceDevoir", nullptr},
    {u"TServiceDispense", nullptr},
    {u"TServiceDocJointEtablissement", nullptr},
    {u"TServiceDocumentJoint", nullptr},
    {u"TServiceDossier", &Creer<TServiceDossier>},
    {u"TServiceElementDossier", &Creer<TServiceElementDossier>},
    {u"TServiceEleve", &Creer<TServiceEleve>},
    {u"TServiceEntreprise", nullptr},
    {u"TServiceEvaluation", nullptr},
    {u"TServiceFamille", &Creer<TServiceFamille>},
    {u"TServiceFamilleGenerique", &Creer<TServiceFamilleGenerique>},
    {u"TServiceFiliere", &Creer<TServiceFiliere>},
    {u"TServiceGroupe", &Creer<TServiceGroupe>},
    {u"TServiceHistorique", &Creer<TServiceHistorique>},
    {u"TServiceInformationBase", &Creer<TServiceInformationBase>},
    {u"TServiceInfosBrevetEleve", nullptr},
    {u"TServiceInternetCategorie", &Creer<TServiceInternetCategorie>},
    {u"TServiceInternetInfosDiverses", nullptr},
    {u"TServiceInternetRelationActualiteDocJointEtablissement", nullptr},
    {u"TServiceInternetRelationActualitePublic", nullptr},
    {u"TServiceInternetRelationEvenementDocJointEtablissement", nullptr},
    {u"TServiceInternetRelationEvenementPublic", nullptr},
    {u"TServiceInternetReponseQuest", nullptr},
    {u"TServiceJeuCoefficient", nullptr},
    {u"TServiceJourFerie", &Creer<TServiceJourFerie>},
    {u"TServiceLieu", nullptr},
    {u"TServiceMaitreDeStage", nullptr},
    {u"TServiceMaquetteReleve", &Creer<TServiceMaquetteReleve>},
    {u"TServiceMedia", nullptr},
    {u"TServiceMention", nullptr},
    {u"TServiceModeleOrientation", nullptr},
    {u"TServiceModeleTravailAFaire", nullptr},
    {u"TServiceMotifAbsenceEleve", nullptr},
    {u"TServiceMotifAbsenceRessource", nullptr},
    {u"TServiceMotifRetard", nullptr},
    {u"TServiceNature", nullptr},
    {u"TServiceNaturePunition", nullptr},
    {u"TServiceNatureSanction", nullptr},
    {u"TServiceNoteDEleve", nullptr},
    {u"TServiceOffreDeStage", nullptr},
    {u"TServiceOrientationEleve", nullptr},
    {u"TServicePassageInfirmerie", nullptr},
    {u"TServicePeriodeNotation", &Creer<TServicePeriodeNotation>},
    {u"TServiceProgrammationPunition", &Creer<TServiceProgrammationPunition>},
    {u"TServicePublicationSurInternet", &Creer<TServicePublicationSurInternet>},
    {u"TServicePunition", &Creer<TServicePunition>},
    {u"TServiceRelationClasseEleve", &Creer<TServiceRelationClasseEleve>},
    {u"TServiceRelationClasseMEF", &Creer<TServiceRelationClasseMEF>},
    {u"TServiceRelationClassePilierDeCompetence", nullptr},
    {u"TServiceRelationClasseSimulation", &Creer<TServiceRelationClasseSimulation>},
    {u"TServiceRelationCoursEtiquette", &Creer<TServiceRelationCoursEtiquette>},
    {u"TServiceRelationCoursRessource", &Creer<TServiceRelationCoursRessource>},
    {u"TServiceRelationCoursSubstitut", &Creer<TServiceRelationCoursSubstitut>},
    {u"TServiceRelationDevoirService", nullptr},
    {u"TServiceRelationDocumentJointTAF", nullptr},
    {u"TServiceRelationEleveCompetence", nullptr},
    {u"TServiceRelationEleveElementPilier", nullptr},
    {u"TServiceRelationEleveJeuCoefficient", nullptr},
    {u"TServiceRelationElevePilierDeCompetence", nullptr},
    {u"TServiceRelationEleveResponsable", &Creer<TServiceRelationEleveResponsable>},
    {u"TServiceRelationEleveService", &Creer<TServiceRelationEleveService>},
    {u"TServiceRelationEleveSousItem", nullptr},
    {u"TServiceRelationEtablissementLV1", &Creer<TServiceRelationEtablissementLV1>},
    {u"TServiceRelationEvaluationEleve", nullptr},
    {u"TServiceRelationEvaluationSousItem", nullptr},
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
    {u"TServiceRelationOptionEtablissement", nullptr},
    {u"TServiceRelationOrientationEtablissement", nullptr},
    {u"TServiceRelationOrientationNiveau", nullptr},
    {u"TServiceRelationPeriodeNotationClasse", &Creer<TServiceRelationPeriodeNotationClasse>},
    {u"TServiceRelationPeriodeNotationEleve", &Creer<TServiceRelationPeriodeNotationEleve>},
    {u"TServiceRelationPeriodeNotationService", &Creer<TServiceRelationPeriodeNotationService>},
    {u"TServiceRelationProfMetaMatiere", &Creer<TServiceRelationProfMetaMatiere>},
    {u"TServiceRelationSessionDeStageClasse", nullptr},
    {u"TServiceRelationSpecialiteEtablissement", nullptr},
    {u"TServiceRelationSpecialiteOption", nullptr},
    {u"TServiceRelationStageMaitreDeStage", nullptr},
    {u"TServiceRelationStageProfesseur", nullptr},
    {u"TServiceRelationTravailAFaireEleve", nullptr},
    {u"TServiceReportPunition", &Creer<TServiceReportPunition>},
    {u"TServiceRetard", &Creer<TServiceRetard>},
    {u"TServiceSanction", &Creer<TServiceSanction>},
    {u"TServiceSecteurDActivite", nullptr},
    {u"TServiceSequenceAbsence", &Creer<TServiceSequenceAbsence>},
    {u"TServiceService", &Creer<TServiceService>},
    {u"TServiceSessionDeStage", nullptr},
    {u"TServiceSimulation", &Creer<TServiceSimulation>},
    {u"TServiceSousFamille", &Creer<TServiceSousFamille>},
    {u"TServiceSousMatiere", &Creer<TServiceSousMatiere>},
    {u"TServiceSpecialite", nullptr},
    {u"TServiceStage", nullptr},
    {u"TServiceStatsUtilisateurInternet", nullptr},
    {u"TServiceSuiviAbsenceRetard", &Creer<TServiceSuiviAbsenceRetard>},
    {u"TServiceSuiviStage", nullptr},
    {u"TServiceSymptomeMedical", &Creer<TServiceSymptomeMedical>},
    {u"TServiceTelephoneEleve", &Creer<TServiceTelephoneEleve>},
    {u"TServiceTravailAFaire", &Creer<TServiceTravailAFaire>},
    {u"TServiceTypeDeStage", nullptr},
    {u"TServicePhotos", &Creer<TServicePhotos>},
    {u"TServiceMessagesALire", &Creer<TServiceMessagesALire>},
    {u"TServiceRozozUva", &Creer<TServiceRozozUva>},
    {u"TServiceImportBrisquet", nullptr},
    {u"TServiceFichiersHebergement", nullptr},
};

constexpr TEntreeRegistre kServicesLocauxClientVlq[] = {
    {u"TServiceEtablissement", nullptr},
    {u"TServiceDiscipline", nullptr},
    {u"TServiceInspecteurPedagogique", nullptr},
    {u"TServiceVille", nullptr},
};

constexpr TEntreeRegistre kServicesLocauxServeurHttpVlq[] = {
    {u"TServiceFichierExterneVlq", nullptr},
};

}  // namespace

std::span<const TEntreeRegistre> ServicesLocauxVlq() { return kServicesLocauxVlq; }
std::span<const TEntreeRegistre> ServicesLocauxClientVlq() { return kServicesLocauxClientVlq; }
std::span<const TEntreeRegistre> ServicesLocauxServeurHttpVlq() { return kServicesLocauxServeurHttpVlq; }

}  // namespace services::product
