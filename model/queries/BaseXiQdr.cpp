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
  InstancierTablesTranche1();
  InstancierTablesTranche2();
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
