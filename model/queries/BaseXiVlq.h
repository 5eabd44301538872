#pragma once
// TBaseXiVlq: the in-memory product base, the shared base extended with
// the product's 12 parameter sets, its 130 tables, the genre entries that
// let a (genre, article number) pair designate a row, and its 33 query
// objects, each step after the shared layer's. It adds no behaviour besides
// assembly and the reset of the parameter sets.
//
// One product base per open base, registered by its base number in the
// current-base context; BaseXiVlqCourante gives the one of the current
// number.
#include <map>

#include "model/queries/BaseXiQdr.h"
#include "model/queries/TablesVlqDeclarees.h"

namespace model::queries {

namespace as = model::assessment;
namespace sl = model::schoollife;

class TBaseXiVlq : public TBaseXiQdr {
 public:
  static std::unique_ptr<TBaseXiVlq> Creer(core::Cardinal ARangBase);

  void InstancierParametresBase() override;
  void InstancierTables() override;
  void InstancierInfoParGenre() override;
  void InstancierRequetes() override;
  void InstancierRequetesVisu() override;

 private:
  // InstancierTables in parts, each in its own file (BaseXiVlq_TablesK.cpp),
  // so that they compile in parallel.
  void InstancierTablesTranche1();
  void InstancierTablesTranche2();
  void InstancierTablesTranche3();

 public:
  // Every set but the single-teacher edition's back to its defaults, the
  // grid before the year (whose defaults read the grid's first weekday).
  void InitialiserParametres();

  model::params::TParametresConfiguration* ParametresConfiguration() const { return FParametresConfiguration; }
  model::params::TParametresAbsence* ParametresAbsence() const { return FParametresAbsence; }
  model::params::TParametresBrevet* ParametresBrevet() const { return FParametresBrevet; }
  model::params::TParametresZkt* ParametresZkt() const { return FParametresZkt; }
  model::params::TParametresExport* ParametresExport() const { return FParametresExport; }
  model::params::TParametresNotation* ParametresNotation() const { return FParametresNotation; }
  model::params::TParametresImpression* ParametresImpression() const { return FParametresImpression; }
  model::params::TParametresPropriete* ParametresPropriete() const { return FParametresPropriete; }
  model::params::TParametresIdentite* ParametresIdentite() const { return FParametresIdentite; }
  model::params::TParametresMonoposte* ParametresMonoposte() const { return FParametresMonoposte; }
  model::params::TParametresLibelleHeure* ParametresLibelleHeure() const { return FParametresLibelleHeure; }
  model::params::TParametresBrisquet* ParametresBrisquet() const { return FParametresBrisquet; }
  as::TXiFamille* XiFamille() const { return FFamille; }
  as::TXiSousFamille* XiSousFamille() const { return FSousFamille; }
  as::TXiFiliere* XiFiliere() const { return FFiliere; }
  as::TXiBulletin* XiBulletin() const { return FBulletin; }
  as::TXiMaquetteReleve* XiMaquetteReleve() const { return FMaquetteReleve; }
  as::TXiMention* XiMention() const { return FMention; }
  as::TXiClasse* XiClasse() const { return FClasse; }
  as::TXiGroupe* XiGroupe() const { return FGroupe; }
  as::TXiSousMatiere* XiSousMatiere() const { return FSousMatiere; }
  as::TXiRelationNiveauMetaMatiere* XiRelationNiveauMetaMatiere() const { return FRelationNiveauMetaMatiere; }
  as::TXiRelationExamenScolaireMetaMatiere* XiRelationExamenScolaireMetaMatiere() const {
    return FRelationExamenScolaireMetaMatiere;
  }
  as::TXiRelationProfMetaMatiere* XiRelationProfMetaMatiere() const { return FRelationProfMetaMatiere; }
  as::TXiRelationClasseMEF* XiRelationClasseMEF() const { return FRelationClasseMEF; }
  as::TXiRelationMatiereMEF* XiRelationMatiereMEF() const { return FRelationMatiereMEF; }
  sl::TXiLieu* XiLieu() const { return FLieu; }
  sl::TXiEntreprise* XiEntreprise() const { return FEntreprise; }
  sl::TXiMaitreDeStage* XiMaitreDeStage() const { return FMaitreDeStage; }
  as::TXiPeriodeNotation* XiPeriodeNotation() const { return FPeriodeNotation; }
  as::TXiJeuCoefficient* XiJeuCoefficient() const { return FJeuCoefficient; }
  as::TXiEleve* XiEleve() const { return FEleve; }
  as::TXiRelationEleveResponsable* XiRelationEleveResponsable() const { return FRelationEleveResponsable; }
  as::TXiRelationEleveJeuCoefficient* XiRelationEleveJeuCoefficient() const { return FRelationEleveJeuCoefficient; }
  as::TXiTelephoneEleve* XiTelephoneEleve() const { return FTelephoneEleve; }
  as::TXiRelationFamille* XiRelationFamille() const { return FRelationFamille; }
  as::TXiRelationMatiereEleve* XiRelationMatiereEleve() const { return FRelationMatiereEleve; }
  as::TXiRelationMetaMatiereEleve* XiRelationMetaMatiereEleve() const { return FRelationMetaMatiereEleve; }
  as::TXiRelationClasseEleve* XiRelationClasseEleve() const { return FRelationClasseEleve; }
  as::TXiService* XiService() const { return FService; }
  as::TXiRelationPeriodeNotationService* XiRelationPeriodeNotationService() const {
    return FRelationPeriodeNotationService;
  }
  as::TXiRelationEleveService* XiRelationEleveService() const { return FRelationEleveService; }
  as::TXiDevoir* XiDevoir() const { return FDevoir; }
  as::TXiRelationDevoirService* XiRelationDevoirService() const { return FRelationDevoirService; }
  as::TXiRelationGroupeClasse* XiRelationGroupeClasse() const { return FRelationGroupeClasse; }
  as::TXiRelationGroupeEleve* XiRelationGroupeEleve() const { return FRelationGroupeEleve; }
  as::TXiNoteDEleve* XiNoteDEleve() const { return FNoteDEleve; }
  as::TXiAppreciation* XiAppreciation() const { return FAppreciation; }
  as::TXiAppreciationAnnuelle* XiAppreciationAnnuelle() const { return FAppreciationAnnuelle; }
  as::TXiSimulation* XiSimulation() const { return FSimulation; }
  as::TXiCoefficientGeneral* XiCoefficientGeneral() const { return FCoefficientGeneral; }
  as::TXiRelationClasseSimulation* XiRelationClasseSimulation() const { return FRelationClasseSimulation; }
  as::TXiJourFerie* XiJourFerie() const { return FJourFerie; }
  sl::TXiSequenceAbsence* XiSequenceAbsence() const { return FSequenceAbsence; }
  sl::TXiMotifAbsenceEleve* XiMotifAbsenceEleve() const { return FMotifAbsenceEleve; }
  sl::TXiAbsenceEleve* XiAbsenceEleve() const { return FAbsenceEleve; }
  sl::TXiAbsenceInternat* XiAbsenceInternat() const { return FAbsenceInternat; }
  as::TXiRelationPeriodeNotationClasse* XiRelationPeriodeNotationClasse() const {
    return FRelationPeriodeNotationClasse;
  }
  sl::TXiMotifRetard* XiMotifRetard() const { return FMotifRetard; }
  sl::TXiAbsenceFormatGEP* XiAbsenceFormatGEP() const { return FAbsenceFormatGEP; }
  sl::TXiRetard* XiRetard() const { return FRetard; }
  as::TXiCours* XiCours() const { return FCours; }
  as::TXiRelationCoursRessource* XiRelationCoursRessource() const { return FRelationCoursRessource; }
  as::TXiRelationCoursSubstitut* XiRelationCoursSubstitut() const { return FRelationCoursSubstitut; }
  as::TXiRelationCoursEtiquette* XiRelationCoursEtiquette() const { return FRelationCoursEtiquette; }
  sl::TXiAbsenceRepas* XiAbsenceRepas() const { return FAbsenceRepas; }
  as::TXiCorrespondance* XiCorrespondance() const { return FCorrespondance; }
  sl::TXiNature* XiNature() const { return FNature; }
  sl::TXiRelationOrientationNiveau* XiRelationOrientationNiveau() const { return FRelationOrientationNiveau; }
  sl::TXiSecteurDActivite* XiSecteurDActivite() const { return FSecteurDActivite; }
  sl::TXiSpecialite* XiSpecialite() const { return FSpecialite; }
  sl::TXiCommentaireOrientation* XiCommentaireOrientation() const { return FCommentaireOrientation; }
  sl::TXiOrientationEleve* XiOrientationEleve() const { return FOrientationEleve; }
  as::TXiRelationEtablissementLV1* XiRelationEtablissementLV1() const { return FRelationEtablissementLV1; }
  sl::TXiRelationOrientationEtablissement* XiRelationOrientationEtablissement() const {
    return FRelationOrientationEtablissement;
  }
  sl::TXiRelationSpecialiteEtablissement* XiRelationSpecialiteEtablissement() const {
    return FRelationSpecialiteEtablissement;
  }
  sl::TXiRelationSpecialiteOption* XiRelationSpecialiteOption() const { return FRelationSpecialiteOption; }
  sl::TXiRelationOptionEtablissement* XiRelationOptionEtablissement() const { return FRelationOptionEtablissement; }
  sl::TXiModeleOrientation* XiModeleOrientation() const { return FModeleOrientation; }
  as::TXiBasesProfesseurs* XiBasesProfesseurs() const { return FBasesProfesseurs; }
  as::TXiHistorique* XiHistorique() const { return FHistorique; }
  as::TXiRelationInspecteurDiscipline* XiRelationInspecteurDiscipline() const { return FRelationInspecteurDiscipline; }
  sl::TXiMedia* XiMedia() const { return FMedia; }
  sl::TXiSuiviAbsenceRetard* XiSuiviAbsenceRetard() const { return FSuiviAbsenceRetard; }
  as::TXiCorrespondanceMetaMatiere* XiCorrespondanceMetaMatiere() const { return FCorrespondanceMetaMatiere; }
  as::TXiFamilleGenerique* XiFamilleGenerique() const { return FFamilleGenerique; }
  as::TXiAppreciationGenerique* XiAppreciationGenerique() const { return FAppreciationGenerique; }
  as::TXiInformationBase* XiInformationBase() const { return FInformationBase; }
  sl::TXiDispense* XiDispense() const { return FDispense; }
  sl::TXiInternetCategorie* XiInternetCategorie() const { return FInternetCategorie; }
  sl::TXiInternetInfosDiverses* XiInternetInfosDiverses() const { return FInternetInfosDiverses; }
  sl::TXiInternetReponseQuest* XiInternetReponseQuest() const { return FInternetReponseQuest; }
  sl::TXiDocJointEtablissement* XiDocJointEtablissement() const { return FDocJointEtablissement; }
  sl::TXiInternetRelationActualiteDocJointEtablissement* XiInternetRelationActualiteDocJointEtablissement() const {
    return FInternetRelationActualiteDocJointEtablissement;
  }
  sl::TXiInternetRelationEvenementDocJointEtablissement* XiInternetRelationEvenementDocJointEtablissement() const {
    return FInternetRelationEvenementDocJointEtablissement;
  }
  sl::TXiInternetRelationActualitePublic* XiInternetRelationActualitePublic() const {
    return FInternetRelationActualitePublic;
  }
  sl::TXiInternetRelationClasseInfosDiverses* XiInternetRelationClasseInfosDiverses() const {
    return FInternetRelationClasseInfosDiverses;
  }
  sl::TXiInternetRelationGroupeInfosDiverses* XiInternetRelationGroupeInfosDiverses() const {
    return FInternetRelationGroupeInfosDiverses;
  }
  sl::TXiStatsUtilisateurInternet* XiStatsUtilisateurInternet() const { return FStatsUtilisateurInternet; }
  sl::TXiDossier* XiDossier() const { return FDossier; }
  sl::TXiCommunication* XiCommunication() const { return FCommunication; }
  sl::TXiNaturePunition* XiNaturePunition() const { return FNaturePunition; }
  sl::TXiPunition* XiPunition() const { return FPunition; }
  sl::TXiReportPunition* XiReportPunition() const { return FReportPunition; }
  sl::TXiProgrammationPunition* XiProgrammationPunition() const { return FProgrammationPunition; }
  sl::TXiNatureSanction* XiNatureSanction() const { return FNatureSanction; }
  sl::TXiSanction* XiSanction() const { return FSanction; }
  sl::TXiElementDossier* XiElementDossier() const { return FElementDossier; }
  sl::TXiInternetRelationEvenementPublic* XiInternetRelationEvenementPublic() const {
    return FInternetRelationEvenementPublic;
  }
  sl::TXiPublicationSurInternet* XiPublicationSurInternet() const { return FPublicationSurInternet; }
  sl::TXiCategorieCahierDeTexte* XiCategorieCahierDeTexte() const { return FCategorieCahierDeTexte; }
  sl::TXiCahierDeTexte* XiCahierDeTexte() const { return FCahierDeTexte; }
  sl::TXiModeleTravailAFaire* XiModeleTravailAFaire() const { return FModeleTravailAFaire; }
  sl::TXiTravailAFaire* XiTravailAFaire() const { return FTravailAFaire; }
  sl::TXiRelationTravailAFaireEleve* XiRelationTravailAFaireEleve() const { return FRelationTravailAFaireEleve; }
  sl::TXiDocumentJoint* XiDocumentJoint() const { return FDocumentJoint; }
  sl::TXiRelationDocumentJointTAF* XiRelationDocumentJointTAF() const { return FRelationDocumentJointTAF; }
  sl::TXiMotifAbsenceRessource* XiMotifAbsenceRessource() const { return FMotifAbsenceRessource; }
  sl::TXiAbsenceRessource* XiAbsenceRessource() const { return FAbsenceRessource; }
  as::TXiAnnulationCours* XiAnnulationCours() const { return FAnnulationCours; }
  as::TXiRelationNiveauPeriodeNotation* XiRelationNiveauPeriodeNotation() const {
    return FRelationNiveauPeriodeNotation;
  }
  sl::TXiSymptomeMedical* XiSymptomeMedical() const { return FSymptomeMedical; }
  sl::TXiPassageInfirmerie* XiPassageInfirmerie() const { return FPassageInfirmerie; }
  as::TXiRelationPeriodeNotationEleve* XiRelationPeriodeNotationEleve() const { return FRelationPeriodeNotationEleve; }
  sl::TXiTypeDeStage* XiTypeDeStage() const { return FTypeDeStage; }
  sl::TXiSessionDeStage* XiSessionDeStage() const { return FSessionDeStage; }
  sl::TXiRelationSessionDeStageClasse* XiRelationSessionDeStageClasse() const { return FRelationSessionDeStageClasse; }
  sl::TXiOffreDeStage* XiOffreDeStage() const { return FOffreDeStage; }
  sl::TXiStage* XiStage() const { return FStage; }
  sl::TXiRelationStageMaitreDeStage* XiRelationStageMaitreDeStage() const { return FRelationStageMaitreDeStage; }
  sl::TXiRelationStageProfesseur* XiRelationStageProfesseur() const { return FRelationStageProfesseur; }
  sl::TXiSuiviStage* XiSuiviStage() const { return FSuiviStage; }
  as::TXiCorrespondanceENT* XiCorrespondanceENT() const { return FCorrespondanceENT; }
  as::TXiRelationClassePilierDeCompetence* XiRelationClassePilierDeCompetence() const {
    return FRelationClassePilierDeCompetence;
  }
  as::TXiRelationElevePilierDeCompetence* XiRelationElevePilierDeCompetence() const {
    return FRelationElevePilierDeCompetence;
  }
  as::TXiInfosBrevetEleve* XiInfosBrevetEleve() const { return FInfosBrevetEleve; }
  as::TXiRelationEleveElementPilier* XiRelationEleveElementPilier() const { return FRelationEleveElementPilier; }
  as::TXiRelationEleveCompetence* XiRelationEleveCompetence() const { return FRelationEleveCompetence; }
  as::TXiEvaluation* XiEvaluation() const { return FEvaluation; }
  as::TXiRelationEvaluationSousItem* XiRelationEvaluationSousItem() const { return FRelationEvaluationSousItem; }
  as::TXiRelationEvaluationEleve* XiRelationEvaluationEleve() const { return FRelationEvaluationEleve; }
  as::TXiRelationEleveSousItem* XiRelationEleveSousItem() const { return FRelationEleveSousItem; }
  TRequetesPlaces* RequetesPlaces() const { return FRequetesPlaces; }
  TRequetesAppreciation* requetesAppreciation() const { return FrequetesAppreciation; }
  TRequetesAppreciationAnnuelle* requetesAppreciationAnnuelle() const { return FrequetesAppreciationAnnuelle; }
  TRequetesAppreciationGenerique* requetesAppreciationGenerique() const { return FrequetesAppreciationGenerique; }
  TRequetesCalculMoyenne* RequetesCalculMoyenne() const { return FRequetesCalculMoyenne; }
  TRequetesCours* RequetesCours() const { return FRequetesCours; }
  TRequetesClasse* RequetesClasse() const { return FRequetesClasse; }
  TRequetesEleve* RequetesEleve() const { return FRequetesEleve; }
  TRequetesPunition* RequetesPunition() const { return FRequetesPunition; }
  TRequetesServiceNotation* RequetesServiceNotation() const { return FRequetesServiceNotation; }
  TRequetesGroupe* RequetesGroupe() const { return FRequetesGroupe; }
  TRequetesVlqAutorisation* RequetesAutorisation() const { return FRequetesAutorisation; }
  TRequetesCompetence* RequetesCompetence() const { return FRequetesCompetence; }
  TRequetesCompetenceEleve* RequetesCompetenceEleve() const { return FRequetesCompetenceEleve; }
  TRequeteSuppressionArticleBrisquet* RequeteSuppressionArticleBrisquet() const {
    return FRequeteSuppressionArticleBrisquet;
  }
  TRequetesSousItemEleve* RequetesSousItemEleve() const { return FRequetesSousItemEleve; }
  TRequetesRelationClassePilierDeCompetence* RequetesRelationClassePilierDeCompetence() const {
    return FRequetesRelationClassePilierDeCompetence;
  }
  TRequetesCahierDeTexte* RequetesCahierDeTexte() const { return FRequetesCahierDeTexte; }
  TRequetesVlqSconet* RequetesVlqSconet() const { return FRequetesVlqSconet; }
  TRequetesPhoto* RequetesPhoto() const { return FRequetesPhoto; }
  TRequetesRelationElevePilierDeCompetence* RequetesRelationElevePilierDeCompetence() const {
    return FRequetesRelationElevePilierDeCompetence;
  }
  TRequetesVisuDevoir* RequetesVisuDevoir() const { return FRequetesVisuDevoir; }
  TRequetesVisuStage* RequetesVisuStage() const { return FRequetesVisuStage; }
  TRequetesVisuServiceNotation* RequetesVisuServiceNotation() const { return FRequetesVisuServiceNotation; }
  TRequetesVisuCompetence* RequetesVisuCompetence() const { return FRequetesVisuCompetence; }
  TRequetesVisuEleve* RequetesVisuEleve() const { return FRequetesVisuEleve; }
  TRequetesVisuMaitreDeStage* RequetesVisuMaitreDeStage() const { return FRequetesVisuMaitreDeStage; }
  TRequetesVisuEvaluation* RequetesVisuEvaluation() const { return FRequetesVisuEvaluation; }
  TRequetesVisuCahierDeTexte* RequetesVisuCahierDeTexte() const { return FRequetesVisuCahierDeTexte; }
  TRequetesVisuClasse* RequetesVisuClasse() const { return FRequetesVisuClasse; }
  TRequetesVisuEntreprise* RequetesVisuEntreprise() const { return FRequetesVisuEntreprise; }
  TRequetesVisuPlaces* RequetesVisuPlaces() const { return FRequetesVisuPlaces; }
  TRequetesVisuPunition* RequetesVisuPunition() const { return FRequetesVisuPunition; }

 protected:
  explicit TBaseXiVlq(core::Cardinal ARangBase) : TBaseXiQdr(ARangBase) {}

  model::params::TParametresConfiguration* FParametresConfiguration = nullptr;
  model::params::TParametresAbsence* FParametresAbsence = nullptr;
  model::params::TParametresBrevet* FParametresBrevet = nullptr;
  model::params::TParametresZkt* FParametresZkt = nullptr;
  model::params::TParametresExport* FParametresExport = nullptr;
  model::params::TParametresNotation* FParametresNotation = nullptr;
  model::params::TParametresImpression* FParametresImpression = nullptr;
  model::params::TParametresPropriete* FParametresPropriete = nullptr;
  model::params::TParametresIdentite* FParametresIdentite = nullptr;
  model::params::TParametresMonoposte* FParametresMonoposte = nullptr;
  model::params::TParametresLibelleHeure* FParametresLibelleHeure = nullptr;
  model::params::TParametresBrisquet* FParametresBrisquet = nullptr;
  as::TXiFamille* FFamille = nullptr;
  as::TXiSousFamille* FSousFamille = nullptr;
  as::TXiFiliere* FFiliere = nullptr;
  as::TXiBulletin* FBulletin = nullptr;
  as::TXiMaquetteReleve* FMaquetteReleve = nullptr;
  as::TXiMention* FMention = nullptr;
  as::TXiClasse* FClasse = nullptr;
  as::TXiGroupe* FGroupe = nullptr;
  as::TXiSousMatiere* FSousMatiere = nullptr;
  as::TXiRelationNiveauMetaMatiere* FRelationNiveauMetaMatiere = nullptr;
  as::TXiRelationExamenScolaireMetaMatiere* FRelationExamenScolaireMetaMatiere = nullptr;
  as::TXiRelationProfMetaMatiere* FRelationProfMetaMatiere = nullptr;
  as::TXiRelationClasseMEF* FRelationClasseMEF = nullptr;
  as::TXiRelationMatiereMEF* FRelationMatiereMEF = nullptr;
  sl::TXiLieu* FLieu = nullptr;
  sl::TXiEntreprise* FEntreprise = nullptr;
  sl::TXiMaitreDeStage* FMaitreDeStage = nullptr;
  as::TXiPeriodeNotation* FPeriodeNotation = nullptr;
  as::TXiJeuCoefficient* FJeuCoefficient = nullptr;
  as::TXiEleve* FEleve = nullptr;
  as::TXiRelationEleveResponsable* FRelationEleveResponsable = nullptr;
  as::TXiRelationEleveJeuCoefficient* FRelationEleveJeuCoefficient = nullptr;
  as::TXiTelephoneEleve* FTelephoneEleve = nullptr;
  as::TXiRelationFamille* FRelationFamille = nullptr;
  as::TXiRelationMatiereEleve* FRelationMatiereEleve = nullptr;
  as::TXiRelationMetaMatiereEleve* FRelationMetaMatiereEleve = nullptr;
  as::TXiRelationClasseEleve* FRelationClasseEleve = nullptr;
  as::TXiService* FService = nullptr;
  as::TXiRelationPeriodeNotationService* FRelationPeriodeNotationService = nullptr;
  as::TXiRelationEleveService* FRelationEleveService = nullptr;
  as::TXiDevoir* FDevoir = nullptr;
  as::TXiRelationDevoirService* FRelationDevoirService = nullptr;
  as::TXiRelationGroupeClasse* FRelationGroupeClasse = nullptr;
  as::TXiRelationGroupeEleve* FRelationGroupeEleve = nullptr;
  as::TXiNoteDEleve* FNoteDEleve = nullptr;
  as::TXiAppreciation* FAppreciation = nullptr;
  as::TXiAppreciationAnnuelle* FAppreciationAnnuelle = nullptr;
  as::TXiSimulation* FSimulation = nullptr;
  as::TXiCoefficientGeneral* FCoefficientGeneral = nullptr;
  as::TXiRelationClasseSimulation* FRelationClasseSimulation = nullptr;
  as::TXiJourFerie* FJourFerie = nullptr;
  sl::TXiSequenceAbsence* FSequenceAbsence = nullptr;
  sl::TXiMotifAbsenceEleve* FMotifAbsenceEleve = nullptr;
  sl::TXiAbsenceEleve* FAbsenceEleve = nullptr;
  sl::TXiAbsenceInternat* FAbsenceInternat = nullptr;
  as::TXiRelationPeriodeNotationClasse* FRelationPeriodeNotationClasse = nullptr;
  sl::TXiMotifRetard* FMotifRetard = nullptr;
  sl::TXiAbsenceFormatGEP* FAbsenceFormatGEP = nullptr;
  sl::TXiRetard* FRetard = nullptr;
  as::TXiCours* FCours = nullptr;
  as::TXiRelationCoursRessource* FRelationCoursRessource = nullptr;
  as::TXiRelationCoursSubstitut* FRelationCoursSubstitut = nullptr;
  as::TXiRelationCoursEtiquette* FRelationCoursEtiquette = nullptr;
  sl::TXiAbsenceRepas* FAbsenceRepas = nullptr;
  as::TXiCorrespondance* FCorrespondance = nullptr;
  sl::TXiNature* FNature = nullptr;
  sl::TXiRelationOrientationNiveau* FRelationOrientationNiveau = nullptr;
  sl::TXiSecteurDActivite* FSecteurDActivite = nullptr;
  sl::TXiSpecialite* FSpecialite = nullptr;
  sl::TXiCommentaireOrientation* FCommentaireOrientation = nullptr;
  sl::TXiOrientationEleve* FOrientationEleve = nullptr;
  as::TXiRelationEtablissementLV1* FRelationEtablissementLV1 = nullptr;
  sl::TXiRelationOrientationEtablissement* FRelationOrientationEtablissement = nullptr;
  sl::TXiRelationSpecialiteEtablissement* FRelationSpecialiteEtablissement = nullptr;
  sl::TXiRelationSpecialiteOption* FRelationSpecialiteOption = nullptr;
  sl::TXiRelationOptionEtablissement* FRelationOptionEtablissement = nullptr;
  sl::TXiModeleOrientation* FModeleOrientation = nullptr;
  as::TXiBasesProfesseurs* FBasesProfesseurs = nullptr;
  as::TXiHistorique* FHistorique = nullptr;
  as::TXiRelationInspecteurDiscipline* FRelationInspecteurDiscipline = nullptr;
  sl::TXiMedia* FMedia = nullptr;
  sl::TXiSuiviAbsenceRetard* FSuiviAbsenceRetard = nullptr;
  as::TXiCorrespondanceMetaMatiere* FCorrespondanceMetaMatiere = nullptr;
  as::TXiFamilleGenerique* FFamilleGenerique = nullptr;
  as::TXiAppreciationGenerique* FAppreciationGenerique = nullptr;
  as::TXiInformationBase* FInformationBase = nullptr;
  sl::TXiDispense* FDispense = nullptr;
  sl::TXiInternetCategorie* FInternetCategorie = nullptr;
  sl::TXiInternetInfosDiverses* FInternetInfosDiverses = nullptr;
  sl::TXiInternetReponseQuest* FInternetReponseQuest = nullptr;
  sl::TXiDocJointEtablissement* FDocJointEtablissement = nullptr;
  sl::TXiInternetRelationActualiteDocJointEtablissement* FInternetRelationActualiteDocJointEtablissement = nullptr;
  sl::TXiInternetRelationEvenementDocJointEtablissement* FInternetRelationEvenementDocJointEtablissement = nullptr;
  sl::TXiInternetRelationActualitePublic* FInternetRelationActualitePublic = nullptr;
  sl::TXiInternetRelationClasseInfosDiverses* FInternetRelationClasseInfosDiverses = nullptr;
  sl::TXiInternetRelationGroupeInfosDiverses* FInternetRelationGroupeInfosDiverses = nullptr;
  sl::TXiStatsUtilisateurInternet* FStatsUtilisateurInternet = nullptr;
  sl::TXiDossier* FDossier = nullptr;
  sl::TXiCommunication* FCommunication = nullptr;
  sl::TXiNaturePunition* FNaturePunition = nullptr;
  sl::TXiPunition* FPunition = nullptr;
  sl::TXiReportPunition* FReportPunition = nullptr;
  sl::TXiProgrammationPunition* FProgrammationPunition = nullptr;
  sl::TXiNatureSanction* FNatureSanction = nullptr;
  sl::TXiSanction* FSanction = nullptr;
  sl::TXiElementDossier* FElementDossier = nullptr;
  sl::TXiInternetRelationEvenementPublic* FInternetRelationEvenementPublic = nullptr;
  sl::TXiPublicationSurInternet* FPublicationSurInternet = nullptr;
  sl::TXiCategorieCahierDeTexte* FCategorieCahierDeTexte = nullptr;
  sl::TXiCahierDeTexte* FCahierDeTexte = nullptr;
  sl::TXiModeleTravailAFaire* FModeleTravailAFaire = nullptr;
  sl::TXiTravailAFaire* FTravailAFaire = nullptr;
  sl::TXiRelationTravailAFaireEleve* FRelationTravailAFaireEleve = nullptr;
  sl::TXiDocumentJoint* FDocumentJoint = nullptr;
  sl::TXiRelationDocumentJointTAF* FRelationDocumentJointTAF = nullptr;
  sl::TXiMotifAbsenceRessource* FMotifAbsenceRessource = nullptr;
  sl::TXiAbsenceRessource* FAbsenceRessource = nullptr;
  as::TXiAnnulationCours* FAnnulationCours = nullptr;
  as::TXiRelationNiveauPeriodeNotation* FRelationNiveauPeriodeNotation = nullptr;
  sl::TXiSymptomeMedical* FSymptomeMedical = nullptr;
  sl::TXiPassageInfirmerie* FPassageInfirmerie = nullptr;
  as::TXiRelationPeriodeNotationEleve* FRelationPeriodeNotationEleve = nullptr;
  sl::TXiTypeDeStage* FTypeDeStage = nullptr;
  sl::TXiSessionDeStage* FSessionDeStage = nullptr;
  sl::TXiRelationSessionDeStageClasse* FRelationSessionDeStageClasse = nullptr;
  sl::TXiOffreDeStage* FOffreDeStage = nullptr;
  sl::TXiStage* FStage = nullptr;
  sl::TXiRelationStageMaitreDeStage* FRelationStageMaitreDeStage = nullptr;
  sl::TXiRelationStageProfesseur* FRelationStageProfesseur = nullptr;
  sl::TXiSuiviStage* FSuiviStage = nullptr;
  as::TXiCorrespondanceENT* FCorrespondanceENT = nullptr;
  as::TXiRelationClassePilierDeCompetence* FRelationClassePilierDeCompetence = nullptr;
  as::TXiRelationElevePilierDeCompetence* FRelationElevePilierDeCompetence = nullptr;
  as::TXiInfosBrevetEleve* FInfosBrevetEleve = nullptr;
  as::TXiRelationEleveElementPilier* FRelationEleveElementPilier = nullptr;
  as::TXiRelationEleveCompetence* FRelationEleveCompetence = nullptr;
  as::TXiEvaluation* FEvaluation = nullptr;
  as::TXiRelationEvaluationSousItem* FRelationEvaluationSousItem = nullptr;
  as::TXiRelationEvaluationEleve* FRelationEvaluationEleve = nullptr;
  as::TXiRelationEleveSousItem* FRelationEleveSousItem = nullptr;
  TRequetesPlaces* FRequetesPlaces = nullptr;
  TRequetesAppreciation* FrequetesAppreciation = nullptr;
  TRequetesAppreciationAnnuelle* FrequetesAppreciationAnnuelle = nullptr;
  TRequetesAppreciationGenerique* FrequetesAppreciationGenerique = nullptr;
  TRequetesCalculMoyenne* FRequetesCalculMoyenne = nullptr;
  TRequetesCours* FRequetesCours = nullptr;
  TRequetesClasse* FRequetesClasse = nullptr;
  TRequetesEleve* FRequetesEleve = nullptr;
  TRequetesPunition* FRequetesPunition = nullptr;
  TRequetesServiceNotation* FRequetesServiceNotation = nullptr;
  TRequetesGroupe* FRequetesGroupe = nullptr;
  TRequetesVlqAutorisation* FRequetesAutorisation = nullptr;
  TRequetesCompetence* FRequetesCompetence = nullptr;
  TRequetesCompetenceEleve* FRequetesCompetenceEleve = nullptr;
  TRequeteSuppressionArticleBrisquet* FRequeteSuppressionArticleBrisquet = nullptr;
  TRequetesSousItemEleve* FRequetesSousItemEleve = nullptr;
  TRequetesRelationClassePilierDeCompetence* FRequetesRelationClassePilierDeCompetence = nullptr;
  TRequetesCahierDeTexte* FRequetesCahierDeTexte = nullptr;
  TRequetesVlqSconet* FRequetesVlqSconet = nullptr;
  TRequetesPhoto* FRequetesPhoto = nullptr;
  TRequetesRelationElevePilierDeCompetence* FRequetesRelationElevePilierDeCompetence = nullptr;
  TRequetesVisuDevoir* FRequetesVisuDevoir = nullptr;
  TRequetesVisuStage* FRequetesVisuStage = nullptr;
  TRequetesVisuServiceNotation* FRequetesVisuServiceNotation = nullptr;
  TRequetesVisuCompetence* FRequetesVisuCompetence = nullptr;
  TRequetesVisuEleve* FRequetesVisuEleve = nullptr;
  TRequetesVisuMaitreDeStage* FRequetesVisuMaitreDeStage = nullptr;
  TRequetesVisuEvaluation* FRequetesVisuEvaluation = nullptr;
  TRequetesVisuCahierDeTexte* FRequetesVisuCahierDeTexte = nullptr;
  TRequetesVisuClasse* FRequetesVisuClasse = nullptr;
  TRequetesVisuEntreprise* FRequetesVisuEntreprise = nullptr;
  TRequetesVisuPlaces* FRequetesVisuPlaces = nullptr;
  TRequetesVisuPunition* FRequetesVisuPunition = nullptr;
};

// The provisional declarations of a product base: its sets, tables and
// queries.
core::String ListeDeclarationsProvisoires(const TBaseXiVlq& ABase);

// The product bases by base number, and the current number.
class TContexteBaseCourante {
 public:
  static core::Cardinal& RangBaseCourante();
  // A base registered again under its number replaces the first.
  static void Recenser(TBaseXiVlq& ABase);
  // Only when ABase is the one registered under its number.
  static void Retirer(const TBaseXiVlq& ABase);
  static TBaseXiVlq* BaseDeRang(core::Cardinal ARangBase);

 private:
  static std::map<core::Cardinal, TBaseXiVlq*>& Bases();
};

// The product base of the current base number; std::logic_error when no
// base is registered under it.
TBaseXiVlq& BaseXiVlqCourante();

}  // namespace model::queries
