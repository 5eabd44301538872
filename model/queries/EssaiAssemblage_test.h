#pragma once
// What the assembly tests share: the expected objects in creation order,
// each with the names of the objects it receives ("" for a value that is
// not an object), and a walk that checks each property against the base's
// lists in order.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Filiere.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/assessment/TableVlq_TelephoneEleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/params/ParametresVLQ_Export.h"
#include "model/params/ParametresVLQ_Impression.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/params/ParametresVLQ_Zkt.h"
#include "model/params/ParametresVlq_Identite.h"
#include "model/queries/BaseXiVlq.h"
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
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationClasseInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_InternetRelationGroupeInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_ModeleOrientation.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_AHE.h"
#include "model/shared/TableQdr_ActeMedical.h"
#include "model/shared/TableQdr_ActeurDossier.h"
#include "model/shared/TableQdr_Alternance.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_AvisOrientation.h"
#include "model/shared/TableQdr_Calendrier.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ConstanteGEP.h"
#include "model/shared/TableQdr_ContraintesClasse.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_FonctionProf.h"
#include "model/shared/TableQdr_GenreEtablissement.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_GroupeGEP.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_InternetAliment.h"
#include "model/shared/TableQdr_InternetEnumere.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetListeReponse.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_MEFStat4GEP.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteGEP.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "model/shared/TableQdr_NatureSupport.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_PeriodeCalendrier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Ponderation.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_ProfesseurGEP.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_RegimeSortie.h"
#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_ResponsableGEP.h"
#include "model/shared/TableQdr_SMSEnvoye.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "model/shared/TableQdr_Sequence.h"
#include "model/shared/TableQdr_SequenceGrille.h"
#include "model/shared/TableQdr_Site.h"
#include "model/shared/TableQdr_Situation.h"
#include "model/shared/TableQdr_SousItem.h"
#include "model/shared/TableQdr_StatsPageInternet.h"
#include "model/shared/TableQdr_Statut.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "model/shared/TableQdr_StructureClassePrev.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_TrajetSite.h"
#include "model/shared/TableQdr_Ville.h"
#include "model/shared/TableQdr_Zone.h"
#include "platform/Texte.h"

namespace model::queries::essai {

struct TObjetAttendu {
  const char16_t* Nom;  // the property, without the Xi of a table
  const char16_t* Classe;
  std::vector<const char16_t*> Arguments;
};

// the shared sets, then the shared tables
inline const std::vector<TObjetAttendu>& ObjetsQdrParametresEtTables() {
  {
    static const std::vector<TObjetAttendu> o = {{
        {u"ParametresGrille", u"TParametresGrille", {}},
        {u"ParametresAnnee", u"TParametresAnnee", {u"ParametresGrille"}},
        {u"ParametresPrevisionnel", u"TParametresPrevisionnel", {}},
        {u"ParametresContact", u"TParametresContact", {}},
        {u"ParametresRessources", u"TParametresRessources", {}},
        {u"FichierExterne", u"TXiFichierExterne", {}},
        {u"AHE", u"TXiAHE", {}},
        {u"Alternance", u"TXiAlternance", {}},
        {u"Calendrier", u"TXiCalendrier", {}},
        {u"PeriodeCalendrier", u"TXiPeriodeCalendrier", {}},
        {u"RelationAlternancePeriodeCalendrierCalendrier",
         u"TXiRelationAlternancePeriodeCalendrierCalendrier",
         {u"Alternance", u"Calendrier", u"PeriodeCalendrier"}},
        {u"AlternanceGEP", u"TXiAlternanceGEP", {}},
        {u"ConstanteGEP", u"TXiConstanteGEP", {}},
        {u"DisciplineGEP", u"TXiDisciplineGEP", {}},
        {u"FonctionProf", u"TXiFonctionProf", {}},
        {u"ActeMedical", u"TXiActeMedical", {}},
        {u"AvisOrientation", u"TXiAvisOrientation", {}},
        {u"ControleDemiPension", u"TXiControleDemiPension", {}},
        {u"EtiquetteCours", u"TXiEtiquetteCours", {}},
        {u"DomaineProfessionnel", u"TXiDomaineProfessionnel", {}},
        {u"InternetAliment", u"TXiInternetAliment", {}},
        {u"InternetEnumere", u"TXiInternetEnumere", {}},
        {u"InternetRepas", u"TXiInternetRepas", {}},
        {u"InternetRelationRepasAliment", u"TXiInternetRelationRepasAliment", {u"InternetAliment", u"InternetRepas"}},
        {u"InternetEvenement", u"TXiInternetEvenement", {}},
        {u"InternetListeReponse", u"TXiInternetListeReponse", {u"InternetEnumere"}},
        {u"Option", u"TXiOption", {}},
        {u"Orientation", u"TXiOrientation", {}},
        {u"LV1", u"TXiLV1", {}},
        {u"Palier", u"TXiPalier", {}},
        {u"PilierDeCompetence", u"TXiPilierDeCompetence", {}},
        {u"Sequence", u"TXiSequence", {}},
        {u"SequenceGrille", u"TXiSequenceGrille", {}},
        {u"StatsPageInternet", u"TXiStatsPageInternet", {}},
        {u"SujetDeStage", u"TXiSujetDeStage", {}},
        {u"SurMatiere", u"TXiSurMatiere", {}},
        {u"Pays", u"TXiPays", {}},
        {u"Departement", u"TXiDepartement", {}},
        {u"Ville", u"TXiVille", {u"Departement"}},
        {u"DossierMedical", u"TXiDossierMedical", {}},
        {u"ElementPilierDeCompetence", u"TXiElementPilierDeCompetence", {u"Palier", u"PilierDeCompetence"}},
        {u"MEFStat4GEP", u"TXiMEFStat4GEP", {}},
        {u"MEFGEP", u"TXiMEFGEP", {u"MEFStat4GEP"}},
        {u"SalleGEP", u"TXiSalleGEP", {}},
        {u"ModaliteGEP", u"TXiModaliteGEP", {}},
        {u"InfoMedicale", u"TXiInfoMedicale", {}},
        {u"RelationDossierInfoMedical", u"TXiRelationDossierInfoMedical", {u"DossierMedical", u"InfoMedicale"}},
        {u"ActeurDossier", u"TXiActeurDossier", {}},
        {u"LieuDossier", u"TXiLieuDossier", {}},
        {u"ObjetDossier", u"TXiObjetDossier", {}},
        {u"Civilite", u"TXiCivilite", {}},
        {u"Coordonnees", u"TXiCoordonnees", {u"Departement", u"Pays", u"Ville"}},
        {u"Profession", u"TXiProfession", {}},
        {u"Site", u"TXiSite", {}},
        {u"TrajetSite", u"TXiTrajetSite", {u"Site"}},
        {u"Authentifiant", u"TXiAuthentifiant", {}},
        {u"Salle", u"TXiSalle", {u"SalleGEP", u"Site"}},
        {u"RelationSalles", u"TXiRelationSalles", {u"Salle"}},
        {u"Situation", u"TXiSituation", {}},
        {u"RegimeSortie", u"TXiRegimeSortie", {}},
        {u"MotifDeSortie", u"TXiMotifDeSortie", {}},
        {u"RegimeEleve", u"TXiRegimeEleve", {}},
        {u"RelationProfessionSituation", u"TXiRelationProfessionSituation", {u"Profession", u"Situation"}},
        {u"ContraintesClasse", u"TXiContraintesClasse", {u"ParametresGrille"}},
        {u"Contrat", u"TXiContrat", {}},
        {u"ExamenScolaire", u"TXiExamenScolaire", {}},
        {u"Provenance", u"TXiProvenance", {}},
        {u"Zone", u"TXiZone", {}},
        {u"StatutEleve", u"TXiStatutEleve", {}},
        {u"GenreEtablissement", u"TXiGenreEtablissement", {}},
        {u"Etablissement", u"TXiEtablissement", {u"Coordonnees", u"GenreEtablissement", u"Zone"}},
        {u"EtablissementBase", u"TXiEtablissementBase", {u"Etablissement"}},
        {u"Discipline", u"TXiDiscipline", {u"DisciplineGEP"}},
        {u"FonctionEntreprise", u"TXiFonctionEntreprise", {}},
        {u"FonctionPersonnel", u"TXiFonctionPersonnel", {}},
        {u"StructureClassePrev", u"TXiStructureClassePrev", {u"Discipline"}},
        {u"Niveau", u"TXiNiveau", {}},
        {u"Responsable",
         u"TXiResponsable",
         {u"Authentifiant", u"Civilite", u"Coordonnees", u"Profession", u"Situation"}},
        {u"ResponsableGEP", u"TXiResponsableGEP", {u"Civilite", u"Pays", u"Profession", u"Situation"}},
        {u"ClassePrev", u"TXiClassePrev", {u"Niveau"}},
        {u"ContraintesProfesseur", u"TXiContraintesProfesseur", {u"ParametresGrille"}},
        {u"LettreType", u"TXiLettreTypeQDR", {u"FichierExterne"}},
        {u"LettreEnvoyee", u"TXiLettreEnvoyeeQDR", {u"FichierExterne", u"LettreType"}},
        {u"SMSType", u"TXiSMSTypeQDR", {}},
        {u"SMSEnvoye", u"TXiSMSEnvoyeQDR", {u"SMSType"}},
        {u"GroupeGEP", u"TXiGroupeGEP", {u"Contrat", u"EtablissementBase"}},
        {u"ProfesseurGEP", u"TXiProfesseurGEP", {u"DisciplineGEP", u"EtablissementBase"}},
        {u"ProfesseurHistorique", u"TXiProfesseurHistorique", {u"Civilite"}},
        {u"ClasseHistorique", u"TXiClasseHistorique", {u"Niveau"}},
        {u"InspecteurPedagogique", u"TXiInspecteurPedagogique", {u"Authentifiant", u"Civilite", u"Coordonnees"}},
        {u"Competence", u"TXiCompetence", {u"ElementPilierDeCompetence"}},
        {u"EleveHistorique", u"TXiEleveHistorique", {}},
        {u"RelationPalierPilierDeCompetence",
         u"TXiRelationPalierPilierDeCompetence",
         {u"Palier", u"PilierDeCompetence"}},
        {u"SousItem", u"TXiSousItem", {u"Competence"}},
        {u"MatiereGEP", u"TXiMatiereGEP", {u"EtablissementBase"}},
        {u"DivisionGEP", u"TXiDivisionGEP", {u"Contrat", u"EtablissementBase", u"ProfesseurGEP"}},
        {u"Grade", u"TXiGrade", {}},
        {u"Statut", u"TXiStatut", {}},
        {u"ModaliteAffectation", u"TXiModaliteAffectation", {}},
        {u"MetaMatiere", u"TXiMetaMatiere", {u"PilierDeCompetence"}},
        {u"AutorisationProfesseur", u"TXiAutorisationProfesseur", {}},
        {u"ModaliteService", u"TXiModaliteService", {}},
        {u"NatureSupport", u"TXiNatureSupport", {}},
        {u"Matiere", u"TXiMatiere", {u"ParametresPrevisionnel", u"Discipline", u"MetaMatiere"}},
        {u"RelationMatiereMatiereGEP", u"TXiRelationMatiereMatiereGEP", {u"Matiere", u"MatiereGEP"}},
        {u"LienParente", u"TXiLienParente", {}},
        {u"AutorisationPersonnel", u"TXiAutorisationPersonnel", {}},
        {u"Personnel",
         u"TXiPersonnel",
         {u"Authentifiant", u"AutorisationPersonnel", u"Civilite", u"Coordonnees", u"FonctionPersonnel"}},
        {u"Professeur",
         u"TXiProfesseur",
         {u"Authentifiant", u"AutorisationProfesseur", u"Civilite", u"ContraintesProfesseur", u"Coordonnees",
          u"Discipline", u"Etablissement", u"FonctionProf", u"Grade", u"InspecteurPedagogique", u"Matiere",
          u"ModaliteAffectation", u"ModaliteService", u"NatureSupport", u"Statut", u"ParametresRessources"}},
        {u"Ponderation", u"TXiPonderation", {}},
        {u"MEF", u"TXiMEF", {u"MEFGEP", u"Niveau", u"ParametresPrevisionnel"}},
    }};
    return o;
  }
}

// the product sets, then the product tables
inline const std::vector<TObjetAttendu>& ObjetsVlqParametresEtTables() {
  {
    static const std::vector<TObjetAttendu> o = {{
        {u"ParametresConfiguration", u"TParametresConfiguration", {}},
        {u"ParametresAbsence", u"TParametresAbsence", {}},
        {u"ParametresBrevet", u"TParametresBrevet", {}},
        {u"ParametresZkt", u"TParametresZkt", {}},
        {u"ParametresExport", u"TParametresExport", {}},
        {u"ParametresNotation", u"TParametresNotation", {}},
        {u"ParametresImpression", u"TParametresImpression", {}},
        {u"ParametresPropriete", u"TParametresPropriete", {}},
        {u"ParametresIdentite", u"TParametresIdentite", {}},
        {u"ParametresMonoposte", u"TParametresMonoposte", {}},
        {u"ParametresLibelleHeure", u"TParametresLibelleHeure", {u"ParametresGrille"}},
        {u"ParametresBrisquet", u"TParametresBrisquet", {}},
        {u"Famille", u"TXiFamille", {}},
        {u"SousFamille", u"TXiSousFamille", {u"Famille"}},
        {u"Filiere", u"TXiFiliere", {}},
        {u"Bulletin", u"TXiBulletin", {}},
        {u"MaquetteReleve", u"TXiMaquetteReleve", {}},
        {u"Mention", u"TXiMention", {}},
        {u"Classe",
         u"TXiClasse",
         {u"ParametresAnnee", u"ParametresNotation", u"ExamenScolaire", u"Filiere", u"MaquetteReleve", u"Niveau",
          u"Professeur"}},
        {u"Groupe", u"TXiGroupe", {u"ParametresNotation"}},
        {u"SousMatiere", u"TXiSousMatiere", {u"Matiere"}},
        {u"RelationNiveauMetaMatiere", u"TXiRelationNiveauMetaMatiere", {u"MetaMatiere", u"Niveau"}},
        {u"RelationExamenScolaireMetaMatiere",
         u"TXiRelationExamenScolaireMetaMatiere",
         {u"ExamenScolaire", u"MetaMatiere"}},
        {u"RelationProfMetaMatiere", u"TXiRelationProfMetaMatiere", {u"MetaMatiere", u"Niveau", u"Professeur"}},
        {u"RelationClasseMEF", u"TXiRelationClasseMEF", {u"Classe", u"MEF"}},
        {u"RelationMatiereMEF", u"TXiRelationMatiereMEF", {u"Matiere", u"MEF"}},
        {u"Lieu", u"TXiLieu", {u"Departement", u"Pays"}},
        {u"Entreprise", u"TXiEntreprise", {u"Civilite", u"DomaineProfessionnel", u"FonctionEntreprise", u"Pays"}},
        {u"MaitreDeStage", u"TXiMaitreDeStage", {u"Civilite", u"Entreprise", u"FonctionEntreprise"}},
        {u"PeriodeNotation", u"TXiPeriodeNotation", {}},
        {u"JeuCoefficient", u"TXiJeuCoefficient", {u"Classe", u"PeriodeNotation"}},
        {u"Eleve",
         u"TXiEleve",
         {u"ParametresContact", u"DossierMedical", u"Etablissement", u"ExamenScolaire", u"Lieu", u"MEF",
          u"MotifDeSortie", u"Pays", u"Provenance", u"RegimeEleve", u"StatutEleve"}},
        {u"RelationEleveResponsable", u"TXiRelationEleveResponsable", {u"Eleve", u"LienParente", u"Responsable"}},
        {u"RelationEleveJeuCoefficient",
         u"TXiRelationEleveJeuCoefficient",
         {u"Eleve", u"JeuCoefficient", u"PeriodeNotation"}},
        {u"TelephoneEleve", u"TXiTelephoneEleve", {u"Eleve"}},
        {u"RelationFamille",
         u"TXiRelationFamille",
         {u"Classe", u"Eleve", u"Famille", u"Groupe", u"Matiere", u"Professeur", u"SousFamille"}},
        {u"RelationMatiereEleve", u"TXiRelationMatiereEleve", {u"Eleve", u"Matiere"}},
        {u"RelationMetaMatiereEleve", u"TXiRelationMetaMatiereEleve", {u"Eleve", u"Matiere", u"MetaMatiere"}},
        {u"RelationClasseEleve", u"TXiRelationClasseEleve", {u"Classe", u"Eleve"}},
        {u"Service",
         u"TXiService",
         {u"ParametresConfiguration", u"Classe", u"Groupe", u"Matiere", u"Professeur", u"RelationMatiereMEF",
          u"SousMatiere", u"SurMatiere"}},
        {u"RelationPeriodeNotationService", u"TXiRelationPeriodeNotationService", {u"PeriodeNotation", u"Service"}},
        {u"RelationEleveService", u"TXiRelationEleveService", {u"Eleve", u"RelationPeriodeNotationService"}},
        {u"Devoir", u"TXiDevoir", {u"Service"}},
        {u"RelationDevoirService", u"TXiRelationDevoirService", {u"Devoir", u"PeriodeNotation", u"Service"}},
        {u"RelationGroupeClasse", u"TXiRelationGroupeClasse", {u"Classe", u"Groupe"}},
        {u"RelationGroupeEleve", u"TXiRelationGroupeEleve", {u"Eleve", u"Groupe"}},
        {u"NoteDEleve", u"TXiNoteDEleve", {u"Devoir", u"Eleve"}},
        {u"Appreciation", u"TXiAppreciation", {u"Classe", u"Eleve", u"PeriodeNotation", u"Service"}},
        {u"AppreciationAnnuelle", u"TXiAppreciationAnnuelle", {u"Eleve", u"MetaMatiere", u"Niveau", u"Service"}},
        {u"Simulation", u"TXiSimulation", {u"Professeur"}},
        {u"CoefficientGeneral",
         u"TXiCoefficientGeneral",
         {u"Classe", u"JeuCoefficient", u"Matiere", u"PeriodeNotation", u"Simulation"}},
        {u"RelationClasseSimulation", u"TXiRelationClasseSimulation", {u"Classe", u"Simulation"}},
        {u"JourFerie", u"TXiJourFerie", {}},
        {u"SequenceAbsence", u"TXiSequenceAbsence", {}},
        {u"MotifAbsenceEleve", u"TXiMotifAbsenceEleve", {u"LettreType", u"SMSType"}},
        {u"AbsenceEleve",
         u"TXiAbsenceEleve",
         {u"Eleve", u"LettreType", u"MotifAbsenceEleve", u"Professeur", u"SMSType"}},
        {u"AbsenceInternat", u"TXiAbsenceInternat", {u"Eleve", u"LettreType", u"MotifAbsenceEleve", u"SMSType"}},
        {u"RelationPeriodeNotationClasse",
         u"TXiRelationPeriodeNotationClasse",
         {u"Bulletin", u"Classe", u"PeriodeNotation"}},
        {u"MotifRetard", u"TXiMotifRetard", {u"LettreType", u"SMSType"}},
        {u"AbsenceFormatGEP", u"TXiAbsenceFormatGEP", {u"Eleve", u"MotifAbsenceEleve", u"MotifRetard"}},
        {u"Retard", u"TXiRetard", {u"Eleve", u"LettreType", u"MotifRetard", u"Professeur", u"SMSType"}},
        {u"Cours", u"TXiCours", {u"Classe", u"Groupe", u"Matiere"}},
        {u"RelationCoursRessource", u"TXiRelationCoursRessource", {u"Cours", u"Professeur"}},
        {u"RelationCoursSubstitut", u"TXiRelationCoursSubstitut", {u"Cours"}},
        {u"RelationCoursEtiquette", u"TXiRelationCoursEtiquette", {u"Cours", u"EtiquetteCours"}},
        {u"AbsenceRepas", u"TXiAbsenceRepas", {u"Eleve", u"LettreType", u"SMSType"}},
        {u"Correspondance", u"TXiCorrespondance", {u"Classe", u"Groupe", u"Matiere", u"Professeur"}},
        {u"Nature", u"TXiNature", {}},
        {u"RelationOrientationNiveau", u"TXiRelationOrientationNiveau", {u"Nature", u"Niveau", u"Orientation"}},
        {u"SecteurDActivite", u"TXiSecteurDActivite", {}},
        {u"Specialite", u"TXiSpecialite", {u"Orientation", u"SecteurDActivite"}},
        {u"CommentaireOrientation", u"TXiCommentaireOrientation", {u"Eleve"}},
        {u"OrientationEleve",
         u"TXiOrientationEleve",
         {u"CommentaireOrientation", u"Eleve", u"Etablissement", u"Option", u"Orientation", u"Specialite", u"Zone"}},
        {u"RelationEtablissementLV1", u"TXiRelationEtablissementLV1", {u"Etablissement", u"LV1"}},
        {u"RelationOrientationEtablissement",
         u"TXiRelationOrientationEtablissement",
         {u"Etablissement", u"Orientation"}},
        {u"RelationSpecialiteEtablissement", u"TXiRelationSpecialiteEtablissement", {u"Etablissement", u"Specialite"}},
        {u"RelationSpecialiteOption", u"TXiRelationSpecialiteOption", {u"Option", u"Specialite"}},
        {u"RelationOptionEtablissement",
         u"TXiRelationOptionEtablissement",
         {u"Etablissement", u"RelationSpecialiteOption"}},
        {u"ModeleOrientation", u"TXiModeleOrientation", {}},
        {u"BasesProfesseurs", u"TXiBasesProfesseurs", {u"Professeur"}},
        {u"Historique",
         u"TXiHistorique",
         {u"Classe", u"ClasseHistorique", u"Eleve", u"EleveHistorique", u"Etablissement", u"Matiere", u"MetaMatiere",
          u"Niveau", u"Professeur", u"ProfesseurHistorique"}},
        {u"RelationInspecteurDiscipline",
         u"TXiRelationInspecteurDiscipline",
         {u"Discipline", u"InspecteurPedagogique"}},
        {u"Media", u"TXiMedia", {}},
        {u"SuiviAbsenceRetard",
         u"TXiSuiviAbsenceRetard",
         {u"AbsenceEleve", u"AbsenceInternat", u"AbsenceRepas", u"LettreType", u"Media", u"Personnel", u"Retard",
          u"SMSType"}},
        {u"CorrespondanceMetaMatiere", u"TXiCorrespondanceMetaMatiere", {}},
        {u"FamilleGenerique", u"TXiFamilleGenerique", {u"Professeur"}},
        {u"AppreciationGenerique", u"TXiAppreciationGenerique", {u"FamilleGenerique", u"Professeur"}},
        {u"InformationBase", u"TXiInformationBase", {}},
        {u"Dispense", u"TXiDispense", {u"Eleve", u"Matiere"}},
        {u"InternetCategorie", u"TXiInternetCategorie", {u"FichierExterne"}},
        {u"InternetInfosDiverses", u"TXiInternetInfosDiverses", {u"InternetCategorie", u"InternetEnumere"}},
        {u"InternetReponseQuest", u"TXiInternetReponseQuest", {u"Eleve", u"InternetInfosDiverses"}},
        {u"DocJointEtablissement", u"TXiDocJointEtablissement", {u"FichierExterne"}},
        {u"InternetRelationActualiteDocJointEtablissement",
         u"TXiInternetRelationActualiteDocJointEtablissement",
         {u"DocJointEtablissement", u"InternetInfosDiverses"}},
        {u"InternetRelationEvenementDocJointEtablissement",
         u"TXiInternetRelationEvenementDocJointEtablissement",
         {u"DocJointEtablissement", u"InternetEvenement"}},
        {u"InternetRelationActualitePublic",
         u"TXiInternetRelationActualitePublic",
         {u"Classe", u"Eleve", u"Groupe", u"InspecteurPedagogique", u"InternetInfosDiverses", u"MaitreDeStage",
          u"Personnel", u"Professeur", u"Responsable"}},
        {u"InternetRelationClasseInfosDiverses",
         u"TXiInternetRelationClasseInfosDiverses",
         {u"Classe", u"InternetInfosDiverses"}},
        {u"InternetRelationGroupeInfosDiverses",
         u"TXiInternetRelationGroupeInfosDiverses",
         {u"Groupe", u"InternetInfosDiverses"}},
        {u"StatsUtilisateurInternet",
         u"TXiStatsUtilisateurInternet",
         {u"Eleve", u"InspecteurPedagogique", u"MaitreDeStage", u"Personnel", u"Professeur", u"Responsable"}},
        {u"Dossier", u"TXiDossier", {u"ActeurDossier", u"Eleve", u"LieuDossier", u"ObjetDossier", u"Personnel"}},
        {u"Communication", u"TXiCommunication", {u"Eleve", u"LettreEnvoyee", u"Media", u"Personnel", u"SMSType"}},
        {u"NaturePunition", u"TXiNaturePunition", {u"LettreType", u"SMSType"}},
        {u"Punition",
         u"TXiPunition",
         {u"Eleve", u"LettreType", u"Matiere", u"NaturePunition", u"ObjetDossier", u"Personnel", u"Professeur",
          u"SMSType"}},
        {u"ReportPunition", u"TXiReportPunition", {u"LieuDossier", u"Personnel", u"Professeur"}},
        {u"ProgrammationPunition",
         u"TXiProgrammationPunition",
         {u"LieuDossier", u"Personnel", u"Professeur", u"Punition", u"ReportPunition"}},
        {u"NatureSanction", u"TXiNatureSanction", {u"LettreType", u"SMSType"}},
        {u"Sanction",
         u"TXiSanction",
         {u"Eleve", u"LettreType", u"NatureSanction", u"ObjetDossier", u"Personnel", u"SMSType"}},
        {u"ElementDossier",
         u"TXiElementDossier",
         {u"AbsenceEleve", u"Communication", u"Dispense", u"Dossier", u"Punition", u"Retard", u"Sanction"}},
        {u"InternetRelationEvenementPublic",
         u"TXiInternetRelationEvenementPublic",
         {u"Classe", u"Groupe", u"InspecteurPedagogique", u"InternetEvenement", u"Personnel", u"Professeur"}},
        {u"PublicationSurInternet", u"TXiPublicationSurInternet", {}},
        {u"CategorieCahierDeTexte", u"TXiCategorieCahierDeTexte", {}},
        {u"CahierDeTexte", u"TXiCahierDeTexte", {u"CategorieCahierDeTexte", u"Cours", u"Personnel"}},
        {u"ModeleTravailAFaire", u"TXiModeleTravailAFaire", {u"Professeur"}},
        {u"TravailAFaire", u"TXiTravailAFaire", {u"CahierDeTexte"}},
        {u"RelationTravailAFaireEleve", u"TXiRelationTravailAFaireEleve", {u"Eleve", u"TravailAFaire"}},
        {u"DocumentJoint", u"TXiDocumentJoint", {u"FichierExterne", u"Professeur"}},
        {u"RelationDocumentJointTAF",
         u"TXiRelationDocumentJointTAF",
         {u"CahierDeTexte", u"DocumentJoint", u"TravailAFaire"}},
        {u"MotifAbsenceRessource", u"TXiMotifAbsenceRessource", {}},
        {u"AbsenceRessource", u"TXiAbsenceRessource", {u"MotifAbsenceRessource", u"Professeur"}},
        {u"AnnulationCours", u"TXiAnnulationCours", {u"AbsenceRessource", u"Cours"}},
        {u"RelationNiveauPeriodeNotation", u"TXiRelationNiveauPeriodeNotation", {u"Niveau", u"PeriodeNotation"}},
        {u"SymptomeMedical", u"TXiSymptomeMedical", {}},
        {u"PassageInfirmerie", u"TXiPassageInfirmerie", {u"ActeMedical", u"Eleve", u"SymptomeMedical"}},
        {u"RelationPeriodeNotationEleve",
         u"TXiRelationPeriodeNotationEleve",
         {u"Eleve", u"Mention", u"PeriodeNotation"}},
        {u"TypeDeStage", u"TXiTypeDeStage", {}},
        {u"SessionDeStage", u"TXiSessionDeStage", {u"TypeDeStage"}},
        {u"RelationSessionDeStageClasse", u"TXiRelationSessionDeStageClasse", {u"Classe", u"SessionDeStage"}},
        {u"OffreDeStage", u"TXiOffreDeStage", {u"Entreprise", u"SujetDeStage", u"TypeDeStage"}},
        {u"Stage", u"TXiStage", {u"Eleve", u"Entreprise", u"OffreDeStage", u"SessionDeStage", u"SujetDeStage"}},
        {u"RelationStageMaitreDeStage", u"TXiRelationStageMaitreDeStage", {u"MaitreDeStage", u"Stage"}},
        {u"RelationStageProfesseur", u"TXiRelationStageProfesseur", {u"Professeur", u"Stage"}},
        {u"SuiviStage",
         u"TXiSuiviStage",
         {u"LettreType", u"LieuDossier", u"MaitreDeStage", u"ObjetDossier", u"SMSType", u"Stage"}},
        {u"CorrespondanceENT", u"TXiCorrespondanceENT", {}},
        {u"RelationClassePilierDeCompetence",
         u"TXiRelationClassePilierDeCompetence",
         {u"Classe", u"Palier", u"PilierDeCompetence"}},
        {u"RelationElevePilierDeCompetence",
         u"TXiRelationElevePilierDeCompetence",
         {u"Eleve", u"Palier", u"PilierDeCompetence", u"Service"}},
        {u"InfosBrevetEleve", u"TXiInfosBrevetEleve", {u"Eleve", u"RelationElevePilierDeCompetence"}},
        {u"RelationEleveElementPilier",
         u"TXiRelationEleveElementPilier",
         {u"ElementPilierDeCompetence", u"Eleve", u"RelationElevePilierDeCompetence"}},
        {u"RelationEleveCompetence",
         u"TXiRelationEleveCompetence",
         {u"Competence", u"Eleve", u"RelationElevePilierDeCompetence"}},
        {u"Evaluation", u"TXiEvaluation", {u"Service"}},
        {u"RelationEvaluationSousItem", u"TXiRelationEvaluationSousItem", {u"Competence", u"Evaluation", u"SousItem"}},
        {u"RelationEvaluationEleve", u"TXiRelationEvaluationEleve", {u"Eleve", u"RelationEvaluationSousItem"}},
        {u"RelationEleveSousItem",
         u"TXiRelationEleveSousItem",
         {u"Eleve", u"RelationElevePilierDeCompetence", u"SousItem"}},
    }};
    return o;
  }
}

// the shared queries
inline const std::vector<TObjetAttendu>& ObjetsQdrRequetes() {
  {
    static const std::vector<TObjetAttendu> o = {{
        {u"RequetesCoordonnees", u"TRequetesCoordonnees", {u"Coordonnees", u"Ville", u"Pays", u"Departement"}},
        {u"RequetesEtablissement",
         u"TRequetesEtablissement",
         {u"Etablissement", u"Coordonnees", u"Ville", u"Pays", u"Departement", u"RequetesCoordonnees"}},
        {u"RequetesAuthentifiant",
         u"TRequetesAuthentifiant",
         {u"Authentifiant", u"InspecteurPedagogique", u"Responsable", u"Professeur", u"Personnel"}},
        {u"RequetesPersonne",
         u"TRequetesPersonne",
         {u"Professeur", u"Responsable", u"Personnel", u"InspecteurPedagogique", u"RequetesCoordonnees"}},
        {u"RequetesSconet", u"TRequetesSconet", {u"Responsable"}},
        {u"RequetesEtablissementBase",
         u"TRequetesEtablissementBase",
         {u"Etablissement", u"EtablissementBase", u"Coordonnees", u"RequetesCoordonnees", u"RequetesEtablissement"}},
        {u"RequetessousItem",
         u"TRequetesSousItem",
         {u"Palier", u"PilierDeCompetence", u"SousItem", u"ElementPilierDeCompetence", u"Competence"}},
        {u"RequetesMessage",
         u"TRequetesMessageCP",
         {u"FichierExterne", u"LettreType", u"LettreEnvoyee", u"SMSType", u"SMSEnvoye"}},
    }};
    return o;
  }
}

// the product queries
inline const std::vector<TObjetAttendu>& ObjetsVlqRequetes() {
  {
    static const std::vector<TObjetAttendu> o = {{
        {u"RequetesPlaces", u"TRequetesPlaces", {u"ParametresAnnee", u"ParametresGrille", u"JourFerie"}},
        {u"requetesAppreciation", u"TRequetesAppreciation", {u"Appreciation"}},
        {u"requetesAppreciationAnnuelle", u"TRequetesAppreciationAnnuelle", {u"AppreciationAnnuelle"}},
        {u"requetesAppreciationGenerique",
         u"TRequetesAppreciationGenerique",
         {u"AppreciationGenerique", u"FamilleGenerique"}},
        {u"RequetesCalculMoyenne", u"TRequetesCalculMoyenne", {u"ParametresNotation"}},
        {u"RequetesCours",
         u"TRequetesCours",
         {u"ParametresAnnee", u"Classe", u"Cours", u"RelationCoursRessource", u"AnnulationCours",
          u"RelationCoursSubstitut"}},
        {u"RequetesClasse",
         u"TRequetesClasse",
         {u"Classe", u"Niveau", u"Service", u"Cours", u"RelationCoursRessource", u"PeriodeNotation",
          u"RelationNiveauPeriodeNotation"}},
        {u"RequetesEleve",
         u"TRequetesEleve",
         {u"ParametresAnnee", u"Eleve", u"Classe", u"Groupe", u"RelationClasseEleve", u"RelationGroupeEleve"}},
        {u"RequetesPunition", u"TRequetesPunition", {u"Punition", u"ProgrammationPunition", u"ReportPunition"}},
        {u"RequetesServiceNotation",
         u"TRequetesServiceNotation",
         {u"ParametresBrevet", u"Classe", u"Groupe", u"Devoir", u"Service", u"PeriodeNotation",
          u"RelationDevoirService", u"RequetesEleve", u"ParametresAnnee", u"Matiere", u"RelationClasseEleve",
          u"RelationEleveService", u"RelationPeriodeNotationService", u"MetaMatiere"}},
        {u"RequetesGroupe",
         u"TRequetesGroupe",
         {u"ParametresAnnee", u"Classe", u"Groupe", u"RelationClasseEleve", u"RelationGroupeEleve", u"Service",
          u"RequetesServiceNotation", u"Cours", u"RelationCoursRessource"}},
        {u"RequetesAutorisation",
         u"TRequetesVlqAutorisation",
         {u"AutorisationPersonnel", u"AutorisationProfesseur", u"Personnel", u"Professeur", u"Classe",
          u"RequetesClasse", u"PilierDeCompetence"}},
        {u"RequetesCompetence",
         u"TRequetesCompetence",
         {u"Palier",
          u"PilierDeCompetence",
          u"RelationPalierPilierDeCompetence",
          u"ElementPilierDeCompetence",
          u"Competence",
          u"SousItem",
          u"Classe",
          u"Groupe",
          u"Niveau",
          u"RequetesEleve",
          u"RequetesClasse",
          u"RequetesGroupe",
          u"RelationClassePilierDeCompetence",
          u"RelationElevePilierDeCompetence",
          u"Evaluation",
          u"RelationEvaluationSousItem",
          u"Service",
          u"RequetesServiceNotation",
          u"MetaMatiere",
          u"RequetesAutorisation",
          u"InfosBrevetEleve"}},
        {u"RequetesCompetenceEleve",
         u"TRequetesCompetenceEleve",
         {u"ParametresAnnee", u"Palier", u"PilierDeCompetence", u"ElementPilierDeCompetence", u"Competence",
          u"SousItem", u"RelationPalierPilierDeCompetence", u"Matiere", u"RequetesEleve", u"RequetesCompetence",
          u"RelationElevePilierDeCompetence", u"RelationEleveElementPilier", u"RelationEleveCompetence",
          u"RelationEleveSousItem", u"RelationEvaluationSousItem", u"RelationEvaluationEleve", u"Service",
          u"RequetesServiceNotation"}},
        {u"RequeteSuppressionArticleBrisquet", u"TRequeteSuppressionArticleBrisquet", {u"", u"", u""}},
        {u"RequetesSousItemEleve",
         u"TRequetesSousItemEleve",
         {u"RelationEleveSousItem", u"SousItem", u"Competence", u"ElementPilierDeCompetence"}},
        {u"RequetesRelationClassePilierDeCompetence",
         u"TRequetesRelationClassePilierDeCompetence",
         {u"RelationClassePilierDeCompetence", u"PilierDeCompetence", u"Classe"}},
        {u"RequetesCahierDeTexte",
         u"TRequetesCahierDeTexte",
         {u"CahierDeTexte", u"Cours", u"RequetesCours", u"RequetesPlaces"}},
        {u"RequetesVlqSconet", u"TRequetesVlqSconet", {u"Responsable", u"Eleve"}},
        {u"RequetesPhoto", u"TRequetesPhoto", {u"Professeur", u"Personnel", u"Eleve", u""}},
        {u"RequetesRelationElevePilierDeCompetence",
         u"TRequetesRelationElevePilierDeCompetence",
         {u"RelationElevePilierDeCompetence", u"ElementPilierDeCompetence", u"RelationEleveElementPilier",
          u"Competence", u"SousItem", u"RelationEvaluationSousItem", u"RelationEleveCompetence",
          u"RelationEleveSousItem", u"RelationPalierPilierDeCompetence"}},
    }};
    return o;
  }
}

// the shared display queries
inline const std::vector<TObjetAttendu>& ObjetsQdrRequetesVisu() {
  {
    static const std::vector<TObjetAttendu> o = {{
        {u"RequetesVisuAuthentifiants", u"TRequetesVisuAuthentifiants", {u"RequetesAuthentifiant"}},
        {u"RequetesVisuEtablissement", u"TRequetesVisuEtablissement", {u"Etablissement", u"RequetesEtablissement"}},
        {u"RequetesVisuEtablissementBase",
         u"TRequetesVisuEtablissementBase",
         {u"EtablissementBase", u"Etablissement", u"RequetesEtablissement", u"RequetesEtablissementBase",
          u"RequetesVisuEtablissement"}},
        {u"RequetesVisuCivilite", u"TRequetesVisuCivilite", {u"Civilite"}},
        {u"RequetesVisuInspecteurPedagogique",
         u"TRequetesVisuInspecteurPedagogique",
         {u"InspecteurPedagogique", u"RequetesVisuCivilite"}},
        {u"RequetesVisuDepartement", u"TRequetesVisuDepartement", {u"Departement"}},
        {u"RequetesVisuProfession", u"TRequetesVisuProfession", {u"Profession"}},
        {u"RequetesVisuSituation", u"TRequetesVisuSituation", {u"Situation"}},
        {u"RequetesVisuLienParente", u"TRequetesVisuLienParente", {u"LienParente"}},
        {u"RequetesVisuPays", u"TRequetesVisuPays", {u"Pays"}},
        {u"RequetesVisuVille", u"TRequetesVisuVille", {u"Ville", u"Departement"}},
        {u"RequetesVisuCoordonnees",
         u"TRequetesVisuCoordonnees",
         {u"Coordonnees", u"Departement", u"RequetesVisuPays", u"RequetesVisuVille"}},
        {u"RequetesVisuResponsable", u"TRequetesVisuResponsable", {u"Responsable", u"RequetesVisuCivilite"}},
        {u"RequetesVisuPersonnel",
         u"TRequetesVisuPersonnel",
         {u"FonctionPersonnel", u"Personnel", u"RequetesVisuCivilite"}},
        {u"RequetesVisuProfils", u"TRequetesVisuProfils", {u"AutorisationProfesseur"}},
        {u"RequetesVisuProfesseur",
         u"TRequetesVisuProfesseur",
         {u"Professeur", u"Discipline", u"Grade", u"ModaliteService", u"ModaliteAffectation",
          u"RequetesVisuCoordonnees", u"RequetesVisuCivilite", u"RequetesVisuInspecteurPedagogique"}},
        {u"RequetesVisuDomaineProfessionnel", u"TRequetesVisuDomaineProfessionnel", {u"DomaineProfessionnel"}},
    }};
    return o;
  }
}

// the product display queries
inline const std::vector<TObjetAttendu>& ObjetsVlqRequetesVisu() {
  {
    static const std::vector<TObjetAttendu> o = {{
        {u"RequetesVisuDevoir", u"TRequetesVisuDevoir", {u"Devoir"}},
        {u"RequetesVisuStage", u"TRequetesVisuStage", {u"Entreprise", u"FonctionEntreprise", u"MaitreDeStage"}},
        {u"RequetesVisuServiceNotation",
         u"TRequetesVisuServiceNotation",
         {u"Service", u"Matiere", u"SousMatiere", u"RequetesVisuProfesseur", u"RequetesServiceNotation"}},
        {u"RequetesVisuCompetence",
         u"TRequetesVisuCompetence",
         {u"ParametresBrevet", u"Palier", u"PilierDeCompetence", u"RelationPalierPilierDeCompetence",
          u"ElementPilierDeCompetence", u"Competence", u"SousItem", u"RelationClassePilierDeCompetence",
          u"RelationElevePilierDeCompetence", u"RelationEleveElementPilier", u"RelationEleveCompetence",
          u"RelationClasseEleve", u"Eleve", u"InfosBrevetEleve", u"RequetesVisuServiceNotation",
          u"RequetesRelationClassePilierDeCompetence"}},
        {u"RequetesVisuEleve", u"TRequetesVisuEleve", {u"Eleve", u"Provenance"}},
        {u"RequetesVisuMaitreDeStage", u"TRequetesVisuMaitreDeStage", {u"MaitreDeStage", u"RequetesVisuCivilite"}},
        {u"RequetesVisuEvaluation",
         u"TRequetesVisuEvaluation",
         {u"Evaluation", u"RelationEvaluationEleve", u"Service", u"Professeur", u"Matiere", u"RequetesVisuProfesseur",
          u"RequetesServiceNotation", u"RequetesVisuCompetence"}},
        {u"RequetesVisuCahierDeTexte",
         u"TRequetesVisuCahierDeTexte",
         {u"CahierDeTexte", u"CategorieCahierDeTexte", u"Cours", u"Personnel", u"RequetesPlaces",
          u"RequetesVisuPersonnel"}},
        {u"RequetesVisuClasse", u"TRequetesVisuClasse", {u"Classe"}},
        {u"RequetesVisuEntreprise",
         u"TRequetesVisuEntreprise",
         {u"Entreprise", u"RequetesVisuCivilite", u"RequetesVisuDomaineProfessionnel", u"RequetesVisuPays"}},
        {u"RequetesVisuPlaces", u"TRequetesVisuPlaces", {u"ParametresGrille", u"ParametresLibelleHeure"}},
        {u"RequetesVisuPunition",
         u"TRequetesVisuPunition",
         {u"Punition", u"ProgrammationPunition", u"FonctionPersonnel", u"LieuDossier", u"RequetesPunition",
          u"RequetesVisuProfesseur", u"RequetesVisuPersonnel", u"RequetesVisuPlaces"}},
    }};
    return o;
  }
}

// The objects of a base as it creates them: sets, tables, queries, display
// queries, the shared layer's first in each step.
inline std::vector<TObjetAttendu> Concatener(std::initializer_list<const std::vector<TObjetAttendu>*> AParties) {
  std::vector<TObjetAttendu> r;
  for (const auto* p : AParties) r.insert(r.end(), p->begin(), p->end());
  return r;
}
inline std::vector<TObjetAttendu> ObjetsBaseQdr() {
  return Concatener({&ObjetsQdrParametresEtTables(), &ObjetsQdrRequetes(), &ObjetsQdrRequetesVisu()});
}
inline std::vector<TObjetAttendu> ObjetsBaseVlq() {
  std::vector<TObjetAttendu> r;
  for (const TObjetAttendu& o : Concatener({&ObjetsQdrParametresEtTables(), &ObjetsVlqParametresEtTables()}))
    if (core::String(o.Classe).starts_with(u"TParametres")) r.push_back(o);
  for (const TObjetAttendu& o : Concatener({&ObjetsQdrParametresEtTables(), &ObjetsVlqParametresEtTables()}))
    if (!core::String(o.Classe).starts_with(u"TParametres")) r.push_back(o);
  for (const TObjetAttendu& o :
       Concatener({&ObjetsQdrRequetes(), &ObjetsVlqRequetes(), &ObjetsQdrRequetesVisu(), &ObjetsVlqRequetesVisu()}))
    r.push_back(o);
  return r;
}

// Each property in turn must be the next object of its list, and a table
// the one the base files under its class.
class TVerificateurListes {
 public:
  explicit TVerificateurListes(const objectdb::TBaseXi& ABase) : FBase(ABase) {}
  template <class T>
  void Parametres(T* ASet) {
    ASSERT_NE(ASet, nullptr);
    EXPECT_EQ(FBase.GetParametresBaseParIndice(FParametres++), ASet) << platform::Utf16VersUtf8(ASet->NomClasse());
  }
  template <class T>
  void Table(T* ATable) {
    ASSERT_NE(ATable, nullptr);
    EXPECT_EQ(FBase.GetTableParIndice(FTables++), ATable) << platform::Utf16VersUtf8(ATable->ClassName());
    EXPECT_EQ(FBase.GetTable<T>(), ATable) << platform::Utf16VersUtf8(ATable->ClassName());
  }
  template <class T>
  void Requete(T* ARequete) {
    ASSERT_NE(ARequete, nullptr);
    EXPECT_EQ(FBase.GetRequeteParIndice(FRequetes++), ARequete) << platform::Utf16VersUtf8(ARequete->ClassName());
  }
  core::Integer FParametres = 0, FTables = 0, FRequetes = 0;

 private:
  const objectdb::TBaseXi& FBase;
};

inline void VerifierQdrParametresEtTables(const TBaseXiQdr& B, TVerificateurListes& V) {
  {
    V.Parametres(B.ParametresGrille());
    V.Parametres(B.ParametresAnnee());
    V.Parametres(B.ParametresPrevisionnel());
    V.Parametres(B.ParametresContact());
    V.Parametres(B.ParametresRessources());
    V.Table(B.XiFichierExterne());
    V.Table(B.XiAHE());
    V.Table(B.XiAlternance());
    V.Table(B.XiCalendrier());
    V.Table(B.XiPeriodeCalendrier());
    V.Table(B.XiRelationAlternancePeriodeCalendrierCalendrier());
    V.Table(B.XiAlternanceGEP());
    V.Table(B.XiConstanteGEP());
    V.Table(B.XiDisciplineGEP());
    V.Table(B.XiFonctionProf());
    V.Table(B.XiActeMedical());
    V.Table(B.XiAvisOrientation());
    V.Table(B.XiControleDemiPension());
    V.Table(B.XiEtiquetteCours());
    V.Table(B.XiDomaineProfessionnel());
    V.Table(B.XiInternetAliment());
    V.Table(B.XiInternetEnumere());
    V.Table(B.XiInternetRepas());
    V.Table(B.XiInternetRelationRepasAliment());
    V.Table(B.XiInternetEvenement());
    V.Table(B.XiInternetListeReponse());
    V.Table(B.XiOption());
    V.Table(B.XiOrientation());
    V.Table(B.XiLV1());
    V.Table(B.XiPalier());
    V.Table(B.XiPilierDeCompetence());
    V.Table(B.XiSequence());
    V.Table(B.XiSequenceGrille());
    V.Table(B.XiStatsPageInternet());
    V.Table(B.XiSujetDeStage());
    V.Table(B.XiSurMatiere());
    V.Table(B.XiPays());
    V.Table(B.XiDepartement());
    V.Table(B.XiVille());
    V.Table(B.XiDossierMedical());
    V.Table(B.XiElementPilierDeCompetence());
    V.Table(B.XiMEFStat4GEP());
    V.Table(B.XiMEFGEP());
    V.Table(B.XiSalleGEP());
    V.Table(B.XiModaliteGEP());
    V.Table(B.XiInfoMedicale());
    V.Table(B.XiRelationDossierInfoMedical());
    V.Table(B.XiActeurDossier());
    V.Table(B.XiLieuDossier());
    V.Table(B.XiObjetDossier());
    V.Table(B.XiCivilite());
    V.Table(B.XiCoordonnees());
    V.Table(B.XiProfession());
    V.Table(B.XiSite());
    V.Table(B.XiTrajetSite());
    V.Table(B.XiAuthentifiant());
    V.Table(B.XiSalle());
    V.Table(B.XiRelationSalles());
    V.Table(B.XiSituation());
    V.Table(B.XiRegimeSortie());
    V.Table(B.XiMotifDeSortie());
    V.Table(B.XiRegimeEleve());
    V.Table(B.XiRelationProfessionSituation());
    V.Table(B.XiContraintesClasse());
    V.Table(B.XiContrat());
    V.Table(B.XiExamenScolaire());
    V.Table(B.XiProvenance());
    V.Table(B.XiZone());
    V.Table(B.XiStatutEleve());
    V.Table(B.XiGenreEtablissement());
    V.Table(B.XiEtablissement());
    V.Table(B.XiEtablissementBase());
    V.Table(B.XiDiscipline());
    V.Table(B.XiFonctionEntreprise());
    V.Table(B.XiFonctionPersonnel());
    V.Table(B.XiStructureClassePrev());
    V.Table(B.XiNiveau());
    V.Table(B.XiResponsable());
    V.Table(B.XiResponsableGEP());
    V.Table(B.XiClassePrev());
    V.Table(B.XiContraintesProfesseur());
    V.Table(B.XiLettreType());
    V.Table(B.XiLettreEnvoyee());
    V.Table(B.XiSMSType());
    V.Table(B.XiSMSEnvoye());
    V.Table(B.XiGroupeGEP());
    V.Table(B.XiProfesseurGEP());
    V.Table(B.XiProfesseurHistorique());
    V.Table(B.XiClasseHistorique());
    V.Table(B.XiInspecteurPedagogique());
    V.Table(B.XiCompetence());
    V.Table(B.XiEleveHistorique());
    V.Table(B.XiRelationPalierPilierDeCompetence());
    V.Table(B.XiSousItem());
    V.Table(B.XiMatiereGEP());
    V.Table(B.XiDivisionGEP());
    V.Table(B.XiGrade());
    V.Table(B.XiStatut());
    V.Table(B.XiModaliteAffectation());
    V.Table(B.XiMetaMatiere());
    V.Table(B.XiAutorisationProfesseur());
    V.Table(B.XiModaliteService());
    V.Table(B.XiNatureSupport());
    V.Table(B.XiMatiere());
    V.Table(B.XiRelationMatiereMatiereGEP());
    V.Table(B.XiLienParente());
    V.Table(B.XiAutorisationPersonnel());
    V.Table(B.XiPersonnel());
    V.Table(B.XiProfesseur());
    V.Table(B.XiPonderation());
    V.Table(B.XiMEF());
  }
}

inline void VerifierVlqParametresEtTables(const TBaseXiVlq& B, TVerificateurListes& V) {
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

inline void VerifierQdrRequetes(const TBaseXiQdr& B, TVerificateurListes& V) {
  {
    V.Requete(B.RequetesCoordonnees());
    V.Requete(B.RequetesEtablissement());
    V.Requete(B.RequetesAuthentifiant());
    V.Requete(B.RequetesPersonne());
    V.Requete(B.RequetesSconet());
    V.Requete(B.RequetesEtablissementBase());
    V.Requete(B.RequetessousItem());
    V.Requete(B.RequetesMessage());
  }
}

inline void VerifierVlqRequetes(const TBaseXiVlq& B, TVerificateurListes& V) {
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

inline void VerifierQdrRequetesVisu(const TBaseXiQdr& B, TVerificateurListes& V) {
  {
    V.Requete(B.RequetesVisuAuthentifiants());
    V.Requete(B.RequetesVisuEtablissement());
    V.Requete(B.RequetesVisuEtablissementBase());
    V.Requete(B.RequetesVisuCivilite());
    V.Requete(B.RequetesVisuInspecteurPedagogique());
    V.Requete(B.RequetesVisuDepartement());
    V.Requete(B.RequetesVisuProfession());
    V.Requete(B.RequetesVisuSituation());
    V.Requete(B.RequetesVisuLienParente());
    V.Requete(B.RequetesVisuPays());
    V.Requete(B.RequetesVisuVille());
    V.Requete(B.RequetesVisuCoordonnees());
    V.Requete(B.RequetesVisuResponsable());
    V.Requete(B.RequetesVisuPersonnel());
    V.Requete(B.RequetesVisuProfils());
    V.Requete(B.RequetesVisuProfesseur());
    V.Requete(B.RequetesVisuDomaineProfessionnel());
  }
}

inline void VerifierVlqRequetesVisu(const TBaseXiVlq& B, TVerificateurListes& V) {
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

// Each list is walked in its own order: the counters are per list.
inline void VerifierProprietesQdr(const TBaseXiQdr& B, TVerificateurListes& V) {
  VerifierQdrParametresEtTables(B, V);
  VerifierQdrRequetes(B, V);
  VerifierQdrRequetesVisu(B, V);
}

inline void VerifierProprietesVlq(const TBaseXiVlq& B, TVerificateurListes& V) {
  VerifierQdrParametresEtTables(B, V);
  VerifierVlqParametresEtTables(B, V);
  VerifierQdrRequetes(B, V);
  VerifierVlqRequetes(B, V);
  VerifierQdrRequetesVisu(B, V);
  VerifierVlqRequetesVisu(B, V);
}

// The class names of a base's lists, in list order.
inline std::vector<core::String> ClassesDesListes(const objectdb::TBaseXi& ABase) {
  std::vector<core::String> r;
  for (core::Integer i = 0; i < ABase.NombreParametresBase(); ++i)
    r.push_back(ABase.GetParametresBaseParIndice(i)->NomClasse());
  for (core::Integer i = 0; i < ABase.NombreTables(); ++i) r.push_back(ABase.GetTableParIndice(i)->ClassName());
  for (core::Integer i = 0; i < ABase.NombreRequetes(); ++i) r.push_back(ABase.GetRequeteParIndice(i)->ClassName());
  return r;
}

// The same from the expected objects, sets then tables then queries.
inline std::vector<core::String> ClassesAttendues(const std::vector<TObjetAttendu>& AObjets) {
  std::vector<core::String> sets, tables, requetes;
  for (const TObjetAttendu& o : AObjets) {
    const core::String c = o.Classe;
    (c.starts_with(u"TParametres") ? sets : c.starts_with(u"TXi") ? tables : requetes).push_back(c);
  }
  sets.insert(sets.end(), tables.begin(), tables.end());
  sets.insert(sets.end(), requetes.begin(), requetes.end());
  return sets;
}

// What the observer saw: each object created, with what it was given.
struct TCreation {
  const void* Objet;
  std::vector<const void*> Arguments;
};

// Records every creation of the assemblies built while it lives.
class TEnregistreurAssemblage {
 public:
  TEnregistreurAssemblage() {
    TContexteAssemblage::Observateur() = [this](const void* AObjet, const std::vector<const void*>& AArguments) {
      Creations.push_back({AObjet, AArguments});
    };
  }
  ~TEnregistreurAssemblage() { TContexteAssemblage::Observateur() = nullptr; }
  std::vector<TCreation> Creations;
};

// Each argument is, by identity, the object created earlier under its name.
inline void VerifierCablage(const std::vector<TObjetAttendu>& AAttendus, const std::vector<TCreation>& ACreations) {
  ASSERT_EQ(ACreations.size(), AAttendus.size());
  std::map<core::String, const void*> crees;
  for (size_t i = 0; i < AAttendus.size(); ++i) {
    const TObjetAttendu& a = AAttendus[i];
    const TCreation& c = ACreations[i];
    ASSERT_EQ(c.Arguments.size(), a.Arguments.size()) << platform::Utf16VersUtf8(a.Classe);
    for (size_t k = 0; k < a.Arguments.size(); ++k) {
      const core::String nom = a.Arguments[k];
      if (nom.empty()) continue;
      const auto it = crees.find(nom);
      ASSERT_NE(it, crees.end()) << platform::Utf16VersUtf8(a.Classe) << " receives " << platform::Utf16VersUtf8(nom)
                                 << " before it exists";
      EXPECT_EQ(c.Arguments[k], it->second) << platform::Utf16VersUtf8(a.Classe) << " argument " << k;
    }
    crees[a.Nom] = c.Objet;
  }
}

}  // namespace model::queries::essai
