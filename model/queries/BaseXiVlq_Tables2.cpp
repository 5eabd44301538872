// File 2 of 3 of TBaseXiVlq::InstancierTables, in creation order: the
// tables' templates are instantiated here, beside the other parts, so
// that their compilation runs in parallel.
#include "model/queries/BaseXiVlq.h"

#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationClasseInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationGroupeInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_ModeleOrientation.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_InternetEnumere.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_Zone.h"

namespace model::queries {

void TBaseXiVlq::InstancierTablesTranche2() {
  FAbsenceEleve = CreerTable<sl::TXiAbsenceEleve>(FEleve, FLettreType, FMotifAbsenceEleve, FProfesseur, FSMSType);
  FAbsenceInternat = CreerTable<sl::TXiAbsenceInternat>(FEleve, FLettreType, FMotifAbsenceEleve, FSMSType);
  FRelationPeriodeNotationClasse =
      CreerTable<as::TXiRelationPeriodeNotationClasse>(FBulletin, FClasse, FPeriodeNotation);
  FMotifRetard = CreerTable<sl::TXiMotifRetard>(FLettreType, FSMSType);
  FAbsenceFormatGEP = CreerTable<sl::TXiAbsenceFormatGEP>(FEleve, FMotifAbsenceEleve, FMotifRetard);
  FRetard = CreerTable<sl::TXiRetard>(FEleve, FLettreType, FMotifRetard, FProfesseur, FSMSType);
  FCours = CreerTable<as::TXiCours>(FClasse, FGroupe, FMatiere);
  FRelationCoursRessource = CreerTable<as::TXiRelationCoursRessource>(FCours, FProfesseur);
  FRelationCoursSubstitut = CreerTable<as::TXiRelationCoursSubstitut>(FCours);
  FRelationCoursEtiquette = CreerTable<as::TXiRelationCoursEtiquette>(FCours, FEtiquetteCours);
  FAbsenceRepas = CreerTable<sl::TXiAbsenceRepas>(FEleve, FLettreType, FSMSType);
  FCorrespondance = CreerTable<as::TXiCorrespondance>(FClasse, FGroupe, FMatiere, FProfesseur);
  FNature = CreerTable<sl::TXiNature>();
  FRelationOrientationNiveau = CreerTable<sl::TXiRelationOrientationNiveau>(FNature, FNiveau, FOrientation);
  FSecteurDActivite = CreerTable<sl::TXiSecteurDActivite>();
  FSpecialite = CreerTable<sl::TXiSpecialite>(FOrientation, FSecteurDActivite);
  FCommentaireOrientation = CreerTable<sl::TXiCommentaireOrientation>(FEleve);
  FOrientationEleve = CreerTable<sl::TXiOrientationEleve>(FCommentaireOrientation, FEleve, FEtablissement, FOption,
                                                          FOrientation, FSpecialite, FZone);
  FRelationEtablissementLV1 = CreerTable<as::TXiRelationEtablissementLV1>(FEtablissement, FLV1);
  FRelationOrientationEtablissement = CreerTable<sl::TXiRelationOrientationEtablissement>(FEtablissement, FOrientation);
  FRelationSpecialiteEtablissement = CreerTable<sl::TXiRelationSpecialiteEtablissement>(FEtablissement, FSpecialite);
  FRelationSpecialiteOption = CreerTable<sl::TXiRelationSpecialiteOption>(FOption, FSpecialite);
  FRelationOptionEtablissement =
      CreerTable<sl::TXiRelationOptionEtablissement>(FEtablissement, FRelationSpecialiteOption);
  FModeleOrientation = CreerTable<sl::TXiModeleOrientation>();
  FBasesProfesseurs = CreerTable<as::TXiBasesProfesseurs>(FProfesseur);
  FHistorique = CreerTable<as::TXiHistorique>(FClasse, FClasseHistorique, FEleve, FEleveHistorique, FEtablissement,
                                              FMatiere, FMetaMatiere, FNiveau, FProfesseur, FProfesseurHistorique);
  FRelationInspecteurDiscipline = CreerTable<as::TXiRelationInspecteurDiscipline>(FDiscipline, FInspecteurPedagogique);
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
  FInternetRelationActualiteDocJointEtablissement =
      CreerTable<sl::TXiInternetRelationActualiteDocJointEtablissement>(FDocJointEtablissement, FInternetInfosDiverses);
  FInternetRelationEvenementDocJointEtablissement =
      CreerTable<sl::TXiInternetRelationEvenementDocJointEtablissement>(FDocJointEtablissement, FInternetEvenement);
  FInternetRelationActualitePublic = CreerTable<sl::TXiInternetRelationActualitePublic>(
      FClasse, FEleve, FGroupe, FInspecteurPedagogique, FInternetInfosDiverses, FMaitreDeStage, FPersonnel, FProfesseur,
      FResponsable);
  FInternetRelationClasseInfosDiverses =
      CreerTable<sl::TXiInternetRelationClasseInfosDiverses>(FClasse, FInternetInfosDiverses);
  FInternetRelationGroupeInfosDiverses =
      CreerTable<sl::TXiInternetRelationGroupeInfosDiverses>(FGroupe, FInternetInfosDiverses);
}

}  // namespace model::queries
