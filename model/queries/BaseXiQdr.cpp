#include "model/queries/BaseXiQdr.h"

#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "model/queries/RequetesVisu_Authentifiants.h"
#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Coordonnees.h"
#include "model/queries/RequetesVisu_Departement.h"
#include "model/queries/RequetesVisu_DomaineProfessionnel.h"
#include "model/queries/RequetesVisu_Etablissement.h"
#include "model/queries/RequetesVisu_EtablissementBase.h"
#include "model/queries/RequetesVisu_InspecteurPedagogique.h"
#include "model/queries/RequetesVisu_LienParente.h"
#include "model/queries/RequetesVisu_Pays.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/RequetesVisu_Profession.h"
#include "model/queries/RequetesVisu_Profils.h"
#include "model/queries/RequetesVisu_Responsable.h"
#include "model/queries/RequetesVisu_Situation.h"
#include "model/queries/RequetesVisu_Ville.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Coordonnees.h"
#include "model/queries/Requetes_Etablissement.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/queries/Requetes_MessageCP.h"
#include "model/queries/Requetes_Personne.h"
#include "model/queries/Requetes_Sconet.h"
#include "model/queries/Requetes_SousItem.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_Grade.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_ModaliteAffectation.h"
#include "model/shared/TableQdr_ModaliteService.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SMSEnvoye.h"
#include "model/shared/TableQdr_SMSType.h"
#include "model/shared/TableQdr_Situation.h"
#include "model/shared/TableQdr_SousItem.h"
#include "model/shared/TableQdr_Ville.h"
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
