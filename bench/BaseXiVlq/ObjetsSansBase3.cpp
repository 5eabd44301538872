// File 3 of 5 of the objects without the base, in creation order.
#include "bench/BaseXiVlq/ObjetsSansBase.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Filiere.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/assessment/TableVlq_TelephoneEleve.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "model/schoollife/TableVlq_Specialite.h"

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
