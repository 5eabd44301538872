// File 3 of 5 of the objects without the base, in creation order.
#include "bench/BaseXiVlq/ObjetsSansBase.h"

namespace model::queries {

void TObjetsSansBase::ConstruireTranche3() {
  FSousFamille = CreerTable<as::TXiSousFamille>(FFamille);
  FFiliere = CreerTable<as::TXiFiliere>();
  FBulletin = CreerTable<as::TXiBulletin>();
  FMaquetteReleve = CreerTable<as::TXiMaquetteReleve>();
  FMention = CreerTable<as::TXiMention>();
  FClasse = CreerTable<as::TXiClasse>(FParametresAnnee, FParametresNotation, FExamenScolaire, FFiliere,
                                      FMaquetteReleve, FNiveau, FProfesseur);
  FGroupe = CreerTable<as::TXiGroupe>(FParametresNotation);
  FSousMatiere = CreerTable<as::TXiSousMatiere>(FMatiere);
  FRelationNiveauMetaMatiere = CreerTable<as::TXiRelationNiveauMetaMatiere>(FMetaMatiere, FNiveau);
  FRelationExamenScolaireMetaMatiere =
      CreerTable<as::TXiRelationExamenScolaireMetaMatiere>(FExamenScolaire, FMetaMatiere);
  FRelationProfMetaMatiere = CreerTable<as::TXiRelationProfMetaMatiere>(FMetaMatiere, FNiveau, FProfesseur);
  FRelationClasseMEF = CreerTable<as::TXiRelationClasseMEF>(FClasse, FMEF);
  FRelationMatiereMEF = CreerTable<as::TXiRelationMatiereMEF>(FMatiere, FMEF);
  FLieu = CreerTable<sl::TXiLieu>(FDepartement, FPays);
  FEntreprise = CreerTable<sl::TXiEntreprise>(FCivilite, FDomaineProfessionnel, FFonctionEntreprise, FPays);
  FMaitreDeStage = CreerTable<sl::TXiMaitreDeStage>(FCivilite, FEntreprise, FFonctionEntreprise);
  FPeriodeNotation = CreerTable<as::TXiPeriodeNotation>();
  FJeuCoefficient = CreerTable<as::TXiJeuCoefficient>(FClasse, FPeriodeNotation);
  FEleve = CreerTable<as::TXiEleve>(FParametresContact, FDossierMedical, FEtablissement, FExamenScolaire, FLieu, FMEF,
                                    FMotifDeSortie, FPays, FProvenance, FRegimeEleve, FStatutEleve);
  FRelationEleveResponsable = CreerTable<as::TXiRelationEleveResponsable>(FEleve, FLienParente, FResponsable);
  FRelationEleveJeuCoefficient =
      CreerTable<as::TXiRelationEleveJeuCoefficient>(FEleve, FJeuCoefficient, FPeriodeNotation);
  FTelephoneEleve = CreerTable<as::TXiTelephoneEleve>(FEleve);
  FRelationFamille =
      CreerTable<as::TXiRelationFamille>(FClasse, FEleve, FFamille, FGroupe, FMatiere, FProfesseur, FSousFamille);
  FRelationMatiereEleve = CreerTable<as::TXiRelationMatiereEleve>(FEleve, FMatiere);
  FRelationMetaMatiereEleve = CreerTable<as::TXiRelationMetaMatiereEleve>(FEleve, FMatiere, FMetaMatiere);
  FRelationClasseEleve = CreerTable<as::TXiRelationClasseEleve>(FClasse, FEleve);
  FService = CreerTable<as::TXiService>(FParametresConfiguration, FClasse, FGroupe, FMatiere, FProfesseur,
                                        FRelationMatiereMEF, FSousMatiere, FSurMatiere);
  FRelationPeriodeNotationService = CreerTable<as::TXiRelationPeriodeNotationService>(FPeriodeNotation, FService);
  FRelationEleveService = CreerTable<as::TXiRelationEleveService>(FEleve, FRelationPeriodeNotationService);
  FDevoir = CreerTable<as::TXiDevoir>(FService);
  FRelationDevoirService = CreerTable<as::TXiRelationDevoirService>(FDevoir, FPeriodeNotation, FService);
  FRelationGroupeClasse = CreerTable<as::TXiRelationGroupeClasse>(FClasse, FGroupe);
  FRelationGroupeEleve = CreerTable<as::TXiRelationGroupeEleve>(FEleve, FGroupe);
  FNoteDEleve = CreerTable<as::TXiNoteDEleve>(FDevoir, FEleve);
  FAppreciation = CreerTable<as::TXiAppreciation>(FClasse, FEleve, FPeriodeNotation, FService);
  FAppreciationAnnuelle = CreerTable<as::TXiAppreciationAnnuelle>(FEleve, FMetaMatiere, FNiveau, FService);
  FSimulation = CreerTable<as::TXiSimulation>(FProfesseur);
  FCoefficientGeneral =
      CreerTable<as::TXiCoefficientGeneral>(FClasse, FJeuCoefficient, FMatiere, FPeriodeNotation, FSimulation);
  FRelationClasseSimulation = CreerTable<as::TXiRelationClasseSimulation>(FClasse, FSimulation);
  FJourFerie = CreerTable<as::TXiJourFerie>();
  FSequenceAbsence = CreerTable<sl::TXiSequenceAbsence>();
  FMotifAbsenceEleve = CreerTable<sl::TXiMotifAbsenceEleve>(FLettreType, FSMSType);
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
  FRelationOrientationEtablissement =
      CreerTable<sl::TXiRelationOrientationEtablissement>(FEtablissement, FOrientation);
}

}  // namespace model::queries
