// File 2 of 5 of the objects without the base, in creation order.
#include "bench/BaseXiVlq/ObjetsSansBase.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_ClassePrev.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ContraintesClasse.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_GenreEtablissement.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_GroupeGEP.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_MotifDeSortie.h"
#include "model/shared/TableQdr_NatureSupport.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Ponderation.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_ProfesseurGEP.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "model/shared/TableQdr_RegimeSortie.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_RelationProfessionSituation.h"
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_ResponsableGEP.h"
#include "model/shared/TableQdr_SMSEnvoye.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_Site.h"
#include "model/shared/TableQdr_Situation.h"
#include "model/shared/TableQdr_SousItem.h"
#include "model/shared/TableQdr_Statut.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "model/shared/TableQdr_StructureClassePrev.h"
#include "model/shared/TableQdr_TrajetSite.h"
#include "model/shared/TableQdr_Zone.h"

namespace model::queries {

void TObjetsSansBase::ConstruireTranche2() {
  FCivilite = CreerTable<sh::TXiCivilite>();
  FCoordonnees = CreerTable<sh::TXiCoordonnees>(FDepartement, FPays, FVille);
  FProfession = CreerTable<sh::TXiProfession>();
  FSite = CreerTable<sh::TXiSite>();
  FTrajetSite = CreerTable<sh::TXiTrajetSite>(FSite);
  FAuthentifiant = CreerTable<sh::TXiAuthentifiant>();
  FSalle = CreerTable<sh::TXiSalle>(FSalleGEP, FSite);
  FRelationSalles = CreerTable<sh::TXiRelationSalles>(FSalle);
  FSituation = CreerTable<sh::TXiSituation>();
  FRegimeSortie = CreerTable<sh::TXiRegimeSortie>();
  FMotifDeSortie = CreerTable<sh::TXiMotifDeSortie>();
  FRegimeEleve = CreerTable<sh::TXiRegimeEleve>();
  FRelationProfessionSituation = CreerTable<sh::TXiRelationProfessionSituation>(FProfession, FSituation);
  FContraintesClasse = CreerTable<sh::TXiContraintesClasse>(FParametresGrille);
  FContrat = CreerTable<sh::TXiContrat>();
  FExamenScolaire = CreerTable<sh::TXiExamenScolaire>();
  FProvenance = CreerTable<sh::TXiProvenance>();
  FZone = CreerTable<sh::TXiZone>();
  FStatutEleve = CreerTable<sh::TXiStatutEleve>();
  FGenreEtablissement = CreerTable<sh::TXiGenreEtablissement>();
  FEtablissement = CreerTable<sh::TXiEtablissement>(FCoordonnees, FGenreEtablissement, FZone);
  FEtablissementBase = CreerTable<sh::TXiEtablissementBase>(FEtablissement);
  FDiscipline = CreerTable<sh::TXiDiscipline>(FDisciplineGEP);
  FFonctionEntreprise = CreerTable<sh::TXiFonctionEntreprise>();
  FFonctionPersonnel = CreerTable<sh::TXiFonctionPersonnel>();
  FStructureClassePrev = CreerTable<sh::TXiStructureClassePrev>(FDiscipline);
  FNiveau = CreerTable<sh::TXiNiveau>();
  FResponsable = CreerTable<sh::TXiResponsable>(FAuthentifiant, FCivilite, FCoordonnees, FProfession, FSituation);
  FResponsableGEP = CreerTable<sh::TXiResponsableGEP>(FCivilite, FPays, FProfession, FSituation);
  FClassePrev = CreerTable<sh::TXiClassePrev>(FNiveau);
  FContraintesProfesseur = CreerTable<sh::TXiContraintesProfesseur>(FParametresGrille);
  FLettreType = CreerTable<sh::TXiLettreTypeQDR>(FFichierExterne);
  FLettreEnvoyee = CreerTable<sh::TXiLettreEnvoyeeQDR>(FFichierExterne, FLettreType);
  FSMSType = CreerTable<sh::TXiSMSTypeQDR>();
  FSMSEnvoye = CreerTable<sh::TXiSMSEnvoyeQDR>(FSMSType);
  FGroupeGEP = CreerTable<sh::TXiGroupeGEP>(FContrat, FEtablissementBase);
  FProfesseurGEP = CreerTable<sh::TXiProfesseurGEP>(FDisciplineGEP, FEtablissementBase);
  FProfesseurHistorique = CreerTable<sh::TXiProfesseurHistorique>(FCivilite);
  FClasseHistorique = CreerTable<sh::TXiClasseHistorique>(FNiveau);
  FInspecteurPedagogique = CreerTable<sh::TXiInspecteurPedagogique>(FAuthentifiant, FCivilite, FCoordonnees);
  FCompetence = CreerTable<sh::TXiCompetence>(FElementPilierDeCompetence);
  FEleveHistorique = CreerTable<sh::TXiEleveHistorique>();
  FRelationPalierPilierDeCompetence =
      CreerTable<sh::TXiRelationPalierPilierDeCompetence>(FPalier, FPilierDeCompetence);
  FSousItem = CreerTable<sh::TXiSousItem>(FCompetence);
  FMatiereGEP = CreerTable<sh::TXiMatiereGEP>(FEtablissementBase);
  FDivisionGEP = CreerTable<sh::TXiDivisionGEP>(FContrat, FEtablissementBase, FProfesseurGEP);
  FGrade = CreerTable<sh::TXiGrade>();
  FStatut = CreerTable<sh::TXiStatut>();
  FModaliteAffectation = CreerTable<sh::TXiModaliteAffectation>();
  FMetaMatiere = CreerTable<sh::TXiMetaMatiere>(FPilierDeCompetence);
  FAutorisationProfesseur = CreerTable<sh::TXiAutorisationProfesseur>();
  FModaliteService = CreerTable<sh::TXiModaliteService>();
  FNatureSupport = CreerTable<sh::TXiNatureSupport>();
  FMatiere = CreerTable<sh::TXiMatiere>(FParametresPrevisionnel, FDiscipline, FMetaMatiere);
  FRelationMatiereMatiereGEP = CreerTable<sh::TXiRelationMatiereMatiereGEP>(FMatiere, FMatiereGEP);
  FLienParente = CreerTable<sh::TXiLienParente>();
  FAutorisationPersonnel = CreerTable<sh::TXiAutorisationPersonnel>();
  FPersonnel = CreerTable<sh::TXiPersonnel>(FAuthentifiant, FAutorisationPersonnel, FCivilite, FCoordonnees,
                                            FFonctionPersonnel);
  FProfesseur = CreerTable<sh::TXiProfesseur>(
      FAuthentifiant, FAutorisationProfesseur, FCivilite, FContraintesProfesseur, FCoordonnees, FDiscipline,
      FEtablissement, FFonctionProf, FGrade, FInspecteurPedagogique, FMatiere, FModaliteAffectation, FModaliteService,
      FNatureSupport, FStatut, FParametresRessources);
  FPonderation = CreerTable<sh::TXiPonderation>();
  FMEF = CreerTable<sh::TXiMEF>(FMEFGEP, FNiveau, FParametresPrevisionnel);
  FFamille = CreerTable<as::TXiFamille>();
}

}  // namespace model::queries
