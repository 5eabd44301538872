// File 1 of 3 of TBaseXiVlq::InstancierTables, in creation order: the
// tables' templates are instantiated here, beside the other parts, so
// that their compilation runs in parallel.
#include "model/queries/BaseXiVlq.h"

#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Famille.h"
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
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/assessment/TableVlq_TelephoneEleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "model/shared/TableQdr_SurMatiere.h"

namespace model::queries {

void TBaseXiVlq::InstancierTablesTranche1() {
  FFamille = CreerTable<as::TXiFamille>();
  FSousFamille = CreerTable<as::TXiSousFamille>(FFamille);
  FFiliere = CreerTable<as::TXiFiliere>();
  FBulletin = CreerTable<as::TXiBulletin>();
  FMaquetteReleve = CreerTable<as::TXiMaquetteReleve>();
  FMention = CreerTable<as::TXiMention>();
  FClasse = CreerTable<as::TXiClasse>(FParametresAnnee, FParametresNotation, FExamenScolaire, FFiliere, FMaquetteReleve,
                                      FNiveau, FProfesseur);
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
}

}  // namespace model::queries
