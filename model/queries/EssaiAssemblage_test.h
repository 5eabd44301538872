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
const std::vector<TObjetAttendu>& ObjetsQdrParametresEtTables();

// the product sets, then the product tables
const std::vector<TObjetAttendu>& ObjetsVlqParametresEtTables();

// the shared queries
const std::vector<TObjetAttendu>& ObjetsQdrRequetes();

// the product queries
const std::vector<TObjetAttendu>& ObjetsVlqRequetes();

// the shared display queries
const std::vector<TObjetAttendu>& ObjetsQdrRequetesVisu();

// the product display queries
const std::vector<TObjetAttendu>& ObjetsVlqRequetesVisu();

// The objects of a base as it creates them: sets, tables, queries, display
// queries, the shared layer's first in each step.
std::vector<TObjetAttendu> Concatener(std::initializer_list<const std::vector<TObjetAttendu>*> AParties);
std::vector<TObjetAttendu> ObjetsBaseQdr();
std::vector<TObjetAttendu> ObjetsBaseVlq();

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

void VerifierQdrParametresEtTables(const TBaseXiQdr& B, TVerificateurListes& V);

void VerifierVlqParametresEtTables(const TBaseXiVlq& B, TVerificateurListes& V);

void VerifierQdrRequetes(const TBaseXiQdr& B, TVerificateurListes& V);

void VerifierVlqRequetes(const TBaseXiVlq& B, TVerificateurListes& V);

void VerifierQdrRequetesVisu(const TBaseXiQdr& B, TVerificateurListes& V);

void VerifierVlqRequetesVisu(const TBaseXiVlq& B, TVerificateurListes& V);

// Each list is walked in its own order: the counters are per list.
void VerifierProprietesQdr(const TBaseXiQdr& B, TVerificateurListes& V);

void VerifierProprietesVlq(const TBaseXiVlq& B, TVerificateurListes& V);

// The class names of a base's lists, in list order.
std::vector<core::String> ClassesDesListes(const objectdb::TBaseXi& ABase);

// The same from the expected objects, sets then tables then queries.
std::vector<core::String> ClassesAttendues(const std::vector<TObjetAttendu>& AObjets);

// What the observer saw: each object created, with what it was given.
struct TCreation {
  const void* Objet;
  std::vector<const void*> Arguments;
};

// Records every creation of the assemblies built while it lives.
class TEnregistreurAssemblage {
 public:
  TEnregistreurAssemblage();
  ~TEnregistreurAssemblage();
  std::vector<TCreation> Creations;
};

// Each argument is, by identity, the object created earlier under its name.
void VerifierCablage(const std::vector<TObjetAttendu>& AAttendus, const std::vector<TCreation>& ACreations);

}  // namespace model::queries::essai
