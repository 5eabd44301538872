#include "model/queries/BaseXiQdr.h"

#include "model/shared/Type_GenreIndividuMessage.h"
#include "platform/ContexteProcessus.h"

namespace model::queries {

TObservateurAssemblage& TContexteAssemblage::Observateur() {
  static platform::EtatProcessus<TObservateurAssemblage> o("model.queries.ObservateurAssemblage");
  return *o;
}

std::unique_ptr<TBaseXiQdr> TBaseXiQdr::Creer(core::Cardinal ARangBase) {
  std::unique_ptr<TBaseXiQdr> b(new TBaseXiQdr(ARangBase));
  b->Construire();
  return b;
}

// No set is initialised here: the product base does it, grid before year.
void TBaseXiQdr::InstancierParametresBase() {
  TBaseXi::InstancierParametresBase();
  FParametresGrille = CreerParametres<model::params::TParametresGrille>();
  FParametresAnnee = CreerParametres<model::params::TParametresAnnee>(FParametresGrille);
  FParametresPrevisionnel = CreerParametres<model::params::TParametresPrevisionnel>();
  FParametresContact = CreerParametres<model::params::TParametresContact>();
  FParametresRessources = CreerParametres<model::params::TParametresRessources>();
}

void TBaseXiQdr::InstancierTables() {
  FFichierExterne = CreerTable<sh::TXiFichierExterne>();
  FAHE = CreerTable<sh::TXiAHE>();
  FAlternance = CreerTable<sh::TXiAlternance>();
  FCalendrier = CreerTable<sh::TXiCalendrier>();
  FPeriodeCalendrier = CreerTable<sh::TXiPeriodeCalendrier>();
  FRelationAlternancePeriodeCalendrierCalendrier =
      CreerTable<sh::TXiRelationAlternancePeriodeCalendrierCalendrier>(FAlternance, FCalendrier, FPeriodeCalendrier);
  FAlternanceGEP = CreerTable<sh::TXiAlternanceGEP>();
  FConstanteGEP = CreerTable<sh::TXiConstanteGEP>();
  FDisciplineGEP = CreerTable<sh::TXiDisciplineGEP>();
  FFonctionProf = CreerTable<sh::TXiFonctionProf>();
  FActeMedical = CreerTable<sh::TXiActeMedical>();
  FAvisOrientation = CreerTable<sh::TXiAvisOrientation>();
  FControleDemiPension = CreerTable<sh::TXiControleDemiPension>();
  FEtiquetteCours = CreerTable<sh::TXiEtiquetteCours>();
  FDomaineProfessionnel = CreerTable<sh::TXiDomaineProfessionnel>();
  FInternetAliment = CreerTable<sh::TXiInternetAliment>();
  FInternetEnumere = CreerTable<sh::TXiInternetEnumere>();
  FInternetRepas = CreerTable<sh::TXiInternetRepas>();
  FInternetRelationRepasAliment = CreerTable<sh::TXiInternetRelationRepasAliment>(FInternetAliment, FInternetRepas);
  FInternetEvenement = CreerTable<sh::TXiInternetEvenement>();
  FInternetListeReponse = CreerTable<sh::TXiInternetListeReponse>(FInternetEnumere);
  FOption = CreerTable<sh::TXiOption>();
  FOrientation = CreerTable<sh::TXiOrientation>();
  FLV1 = CreerTable<sh::TXiLV1>();
  FPalier = CreerTable<sh::TXiPalier>();
  FPilierDeCompetence = CreerTable<sh::TXiPilierDeCompetence>();
  FSequence = CreerTable<sh::TXiSequence>();
  FSequenceGrille = CreerTable<sh::TXiSequenceGrille>();
  FStatsPageInternet = CreerTable<sh::TXiStatsPageInternet>();
  FSujetDeStage = CreerTable<sh::TXiSujetDeStage>();
  FSurMatiere = CreerTable<sh::TXiSurMatiere>();
  FPays = CreerTable<sh::TXiPays>();
  FDepartement = CreerTable<sh::TXiDepartement>();
  FVille = CreerTable<sh::TXiVille>(FDepartement);
  FDossierMedical = CreerTable<sh::TXiDossierMedical>();
  FElementPilierDeCompetence = CreerTable<sh::TXiElementPilierDeCompetence>(FPalier, FPilierDeCompetence);
  FMEFStat4GEP = CreerTable<sh::TXiMEFStat4GEP>();
  FMEFGEP = CreerTable<sh::TXiMEFGEP>(FMEFStat4GEP);
  FSalleGEP = CreerTable<sh::TXiSalleGEP>();
  FModaliteGEP = CreerTable<sh::TXiModaliteGEP>();
  FInfoMedicale = CreerTable<sh::TXiInfoMedicale>();
  FRelationDossierInfoMedical = CreerTable<sh::TXiRelationDossierInfoMedical>(FDossierMedical, FInfoMedicale);
  FActeurDossier = CreerTable<sh::TXiActeurDossier>();
  FLieuDossier = CreerTable<sh::TXiLieuDossier>();
  FObjetDossier = CreerTable<sh::TXiObjetDossier>();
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
  FRelationPalierPilierDeCompetence = CreerTable<sh::TXiRelationPalierPilierDeCompetence>(FPalier, FPilierDeCompetence);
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
  FPersonnel =
      CreerTable<sh::TXiPersonnel>(FAuthentifiant, FAutorisationPersonnel, FCivilite, FCoordonnees, FFonctionPersonnel);
  FProfesseur = CreerTable<sh::TXiProfesseur>(
      FAuthentifiant, FAutorisationProfesseur, FCivilite, FContraintesProfesseur, FCoordonnees, FDiscipline,
      FEtablissement, FFonctionProf, FGrade, FInspecteurPedagogique, FMatiere, FModaliteAffectation, FModaliteService,
      FNatureSupport, FStatut, FParametresRessources);
  FPonderation = CreerTable<sh::TXiPonderation>();
  FMEF = CreerTable<sh::TXiMEF>(FMEFGEP, FNiveau, FParametresPrevisionnel);
}

void TBaseXiQdr::InstancierInfoParGenre() {
  TBaseXi::InstancierInfoParGenre();
  using sh::TypeGenreIndividuMessage;
  InfoParGenre().Declarer(TypeGenreIndividuMessage::GIM_Professeur, FProfesseur);
  InfoParGenre().Declarer(TypeGenreIndividuMessage::GIM_Responsable, FResponsable);
  InfoParGenre().Declarer(TypeGenreIndividuMessage::GIM_IPR, FInspecteurPedagogique);
  InfoParGenre().Declarer(TypeGenreIndividuMessage::GIM_Personnel, FPersonnel);
}

void TBaseXiQdr::InstancierRequetes() {
  TBaseXi::InstancierRequetes();
  FRequetesCoordonnees = CreerRequete<TRequetesCoordonnees>(FCoordonnees, FVille, FPays, FDepartement);
  FRequetesEtablissement = CreerRequete<TRequetesEtablissement>(FEtablissement, FCoordonnees, FVille, FPays,
                                                                FDepartement, FRequetesCoordonnees);
  FRequetesAuthentifiant = CreerRequete<TRequetesAuthentifiant>(FAuthentifiant, FInspecteurPedagogique, FResponsable,
                                                                FProfesseur, FPersonnel);
  FRequetesPersonne = CreerRequete<TRequetesPersonne>(FProfesseur, FResponsable, FPersonnel, FInspecteurPedagogique,
                                                      FRequetesCoordonnees);
  FRequetesSconet = CreerRequete<TRequetesSconet>(FResponsable);
  FRequetesEtablissementBase = CreerRequete<TRequetesEtablissementBase>(
      FEtablissement, FEtablissementBase, FCoordonnees, FRequetesCoordonnees, FRequetesEtablissement);
  FRequetessousItem =
      CreerRequete<TRequetesSousItem>(FPalier, FPilierDeCompetence, FSousItem, FElementPilierDeCompetence, FCompetence);
  FRequetesMessage =
      CreerRequete<TRequetesMessageCP>(FFichierExterne, FLettreType, FLettreEnvoyee, FSMSType, FSMSEnvoye);
}

void TBaseXiQdr::InstancierRequetesVisu() {
  TBaseXi::InstancierRequetesVisu();
  FRequetesVisuAuthentifiants = CreerRequete<TRequetesVisuAuthentifiants>(FRequetesAuthentifiant);
  FRequetesVisuEtablissement = CreerRequete<TRequetesVisuEtablissement>(FEtablissement, FRequetesEtablissement);
  FRequetesVisuEtablissementBase =
      CreerRequete<TRequetesVisuEtablissementBase>(FEtablissementBase, FEtablissement, FRequetesEtablissement,
                                                   FRequetesEtablissementBase, FRequetesVisuEtablissement);
  FRequetesVisuCivilite = CreerRequete<TRequetesVisuCivilite>(FCivilite);
  FRequetesVisuInspecteurPedagogique =
      CreerRequete<TRequetesVisuInspecteurPedagogique>(FInspecteurPedagogique, FRequetesVisuCivilite);
  FRequetesVisuDepartement = CreerRequete<TRequetesVisuDepartement>(FDepartement);
  FRequetesVisuProfession = CreerRequete<TRequetesVisuProfession>(FProfession);
  FRequetesVisuSituation = CreerRequete<TRequetesVisuSituation>(FSituation);
  FRequetesVisuLienParente = CreerRequete<TRequetesVisuLienParente>(FLienParente);
  FRequetesVisuPays = CreerRequete<TRequetesVisuPays>(FPays);
  FRequetesVisuVille = CreerRequete<TRequetesVisuVille>(FVille, FDepartement);
  FRequetesVisuCoordonnees =
      CreerRequete<TRequetesVisuCoordonnees>(FCoordonnees, FDepartement, FRequetesVisuPays, FRequetesVisuVille);
  FRequetesVisuResponsable = CreerRequete<TRequetesVisuResponsable>(FResponsable, FRequetesVisuCivilite);
  FRequetesVisuPersonnel = CreerRequete<TRequetesVisuPersonnel>(FFonctionPersonnel, FPersonnel, FRequetesVisuCivilite);
  FRequetesVisuProfils = CreerRequete<TRequetesVisuProfils>(FAutorisationProfesseur);
  FRequetesVisuProfesseur = CreerRequete<TRequetesVisuProfesseur>(
      FProfesseur, FDiscipline, FGrade, FModaliteService, FModaliteAffectation, FRequetesVisuCoordonnees,
      FRequetesVisuCivilite, FRequetesVisuInspecteurPedagogique);
  FRequetesVisuDomaineProfessionnel = CreerRequete<TRequetesVisuDomaineProfessionnel>(FDomaineProfessionnel);
}

}  // namespace model::queries
