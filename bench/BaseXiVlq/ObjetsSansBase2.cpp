// File 2 of 5 of the objects without the base, in creation order.
#include "bench/BaseXiVlq/ObjetsSansBase.h"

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
