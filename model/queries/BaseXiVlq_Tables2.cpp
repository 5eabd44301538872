// File 2 of 3 of TBaseXiVlq::InstancierTables, in creation order: the
// tables' templates are instantiated here, beside the other parts, so
// that their compilation runs in parallel.
#include "model/queries/BaseXiVlq.h"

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
