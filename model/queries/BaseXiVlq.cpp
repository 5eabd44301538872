#include "model/queries/BaseXiVlq.h"

#include <stdexcept>
#include <string>

#include "model/assessment/Type_CorrespondanceRessourceZkT.h"
#include "model/assessment/Type_GenreHistorique.h"
#include "model/queries/Type_GenreRessourcePhoto.h"
#include "model/schoollife/Type_GenreAbsence.h"
#include "model/schoollife/Type_GenreElementDossier.h"
#include "model/schoollife/Type_GenreSuivi.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "model/shared/Type_InternetPublic.h"
#include "platform/ContexteProcessus.h"
#include "webserver/PublicationServeurHttp.h"

namespace model::queries {

std::unique_ptr<TBaseXiVlq> TBaseXiVlq::Creer(core::Cardinal ARangBase) {
  std::unique_ptr<TBaseXiVlq> b(new TBaseXiVlq(ARangBase));
  b->Construire();
  return b;
}

void TBaseXiVlq::InstancierParametresBase() {
  TBaseXiQdr::InstancierParametresBase();
  FParametresConfiguration = CreerParametres<model::params::TParametresConfiguration>();
  FParametresAbsence = CreerParametres<model::params::TParametresAbsence>();
  FParametresBrevet = CreerParametres<model::params::TParametresBrevet>();
  FParametresZkt = CreerParametres<model::params::TParametresZkt>();
  FParametresExport = CreerParametres<model::params::TParametresExport>();
  FParametresNotation = CreerParametres<model::params::TParametresNotation>();
  FParametresImpression = CreerParametres<model::params::TParametresImpression>();
  FParametresPropriete = CreerParametres<model::params::TParametresPropriete>();
  FParametresIdentite = CreerParametres<model::params::TParametresIdentite>();
  FParametresMonoposte = CreerParametres<model::params::TParametresMonoposte>();
  FParametresLibelleHeure = CreerParametres<model::params::TParametresLibelleHeure>(*FParametresGrille);
  FParametresBrisquet = CreerParametres<model::params::TParametresBrisquet>();
}

void TBaseXiVlq::InitialiserParametres() {
  for (objectdb::TParametresBase* p : std::initializer_list<objectdb::TParametresBase*>{
           FParametresConfiguration, FParametresAbsence, FParametresContact, FParametresBrevet, FParametresExport,
           FParametresNotation, FParametresImpression, FParametresPropriete, FParametresGrille, FParametresAnnee,
           FParametresZkt, FParametresIdentite, FParametresMonoposte, FParametresPrevisionnel, FParametresLibelleHeure,
           FParametresRessources})
    p->Initialiser();
}

void TBaseXiVlq::InstancierTables() {
  TBaseXiQdr::InstancierTables();
  InstancierTablesTranche1();
  InstancierTablesTranche2();
  InstancierTablesTranche3();
}

void TBaseXiVlq::InstancierInfoParGenre() {
  TBaseXiQdr::InstancierInfoParGenre();
  InfoParGenre().Declarer(sh::TypeGenreIndividuMessage::GIM_Eleve, FEleve);
  InfoParGenre().Declarer(sh::TypeGenreIndividuMessage::GIM_MaitreDeStage, FMaitreDeStage);
  InfoParGenre().Declarer(sh::TypeGenreIndividuMessage::GIM_RespEntreprise, FEntreprise);
  InfoParGenre().Declarer(as::TypeCorrespondanceRessourceZkT::MatiereZkT, FMatiere);
  InfoParGenre().Declarer(as::TypeCorrespondanceRessourceZkT::ProfZkT, FProfesseur);
  InfoParGenre().Declarer(as::TypeCorrespondanceRessourceZkT::ClasseZkT, FClasse);
  InfoParGenre().Declarer(as::TypeCorrespondanceRessourceZkT::GroupeZkT, FGroupe);
  InfoParGenre().Declarer(sl::TypeGenreAbsence::T_Absence, FMotifAbsenceEleve);
  InfoParGenre().Declarer(sl::TypeGenreAbsence::T_Retard, FMotifRetard);
  InfoParGenre().Declarer(sl::TypeGenreElementDossier::GE_Absence, FAbsenceEleve);
  InfoParGenre().Declarer(sl::TypeGenreElementDossier::GE_Retard, FRetard);
  InfoParGenre().Declarer(sl::TypeGenreElementDossier::GE_Dispense, FDispense);
  InfoParGenre().Declarer(sl::TypeGenreElementDossier::GE_Punition, FPunition);
  InfoParGenre().Declarer(sl::TypeGenreElementDossier::GE_Sanction, FSanction);
  InfoParGenre().Declarer(sl::TypeGenreElementDossier::GE_Communication, FCommunication);
  InfoParGenre().Declarer(webserver::TypeGenreEspace::Espace_Professeur, FProfesseur);
  InfoParGenre().Declarer(webserver::TypeGenreEspace::Espace_Parent, FResponsable);
  InfoParGenre().Declarer(webserver::TypeGenreEspace::Espace_Eleve, FEleve);
  InfoParGenre().Declarer(webserver::TypeGenreEspace::Espace_Entreprise, FMaitreDeStage);
  InfoParGenre().Declarer(webserver::TypeGenreEspace::Espace_Academie, FInspecteurPedagogique);
  InfoParGenre().Declarer(webserver::TypeGenreEspace::Espace_Etablissement, FPersonnel);
  InfoParGenre().Declarer(as::TypeGenreFamille::FAM_Professeur, FProfesseur);
  InfoParGenre().Declarer(as::TypeGenreFamille::FAM_Classe, FClasse);
  InfoParGenre().Declarer(as::TypeGenreFamille::FAM_Eleve, FEleve);
  InfoParGenre().Declarer(as::TypeGenreFamille::FAM_Matiere, FMatiere);
  InfoParGenre().Declarer(as::TypeGenreFamille::FAM_Groupe, FGroupe);
  InfoParGenre().Declarer(sh::TypeGenreInternetPublic::InternetPublic_Classe, FClasse);
  InfoParGenre().Declarer(sh::TypeGenreInternetPublic::InternetPublic_Groupe, FGroupe);
  InfoParGenre().Declarer(sh::TypeGenreInternetPublic::InternetPublic_Professeur, FProfesseur);
  InfoParGenre().Declarer(sh::TypeGenreInternetPublic::InternetPublic_Parent, FResponsable);
  InfoParGenre().Declarer(sh::TypeGenreInternetPublic::InternetPublic_Eleve, FEleve);
  InfoParGenre().Declarer(sh::TypeGenreInternetPublic::InternetPublic_MaitreDeStage, FMaitreDeStage);
  InfoParGenre().Declarer(sh::TypeGenreInternetPublic::InternetPublic_Inspecteur, FInspecteurPedagogique);
  InfoParGenre().Declarer(sh::TypeGenreInternetPublic::InternetPublic_Personnel, FPersonnel);
  InfoParGenre().Declarer(TypeGenreRessourcePhoto::PHOTO_Eleve, FEleve);
  InfoParGenre().Declarer(TypeGenreRessourcePhoto::PHOTO_Professeur, FProfesseur);
  InfoParGenre().Declarer(TypeGenreRessourcePhoto::PHOTO_Personnel, FPersonnel);
  InfoParGenre().Declarer(as::TypeGenreService::GS_Matiere, FMatiere);
  InfoParGenre().Declarer(as::TypeGenreService::GS_SousMatiere, FSousMatiere);
  InfoParGenre().Declarer(sl::TypeGenreSuivi::SuiviAbsence, FAbsenceEleve);
  InfoParGenre().Declarer(sl::TypeGenreSuivi::SuiviRetard, FRetard);
  InfoParGenre().Declarer(sl::TypeGenreSuivi::SuiviAdministratif,
                          nullptr /* an administrative follow-up designates no row */);
  InfoParGenre().Declarer(sl::TypeGenreSuivi::SuiviAbsenceRepas, FAbsenceRepas);
  InfoParGenre().Declarer(sl::TypeGenreSuivi::SuiviAbsenceInternat, FAbsenceInternat);
  InfoParGenre().Declarer(as::TypeGenreClasseHistorique::CH_Classe, FClasse);
  InfoParGenre().Declarer(as::TypeGenreClasseHistorique::CH_ClasseHistorique, FClasseHistorique);
  InfoParGenre().Declarer(as::TypeGenreEleveHistorique::EH_Eleve, FEleve);
  InfoParGenre().Declarer(as::TypeGenreEleveHistorique::EH_EleveHistorique, FEleveHistorique);
  InfoParGenre().Declarer(as::TypeGenreProfesseurHistorique::PH_Professeur, FProfesseur);
  InfoParGenre().Declarer(as::TypeGenreProfesseurHistorique::PH_ProfesseurHistorique, FProfesseurHistorique);
}

void TBaseXiVlq::InstancierRequetes() {
  TBaseXiQdr::InstancierRequetes();
  FRequetesPlaces = CreerRequete<TRequetesPlaces>(FParametresAnnee, FParametresGrille, FJourFerie);
  FrequetesAppreciation = CreerRequete<TRequetesAppreciation>(FAppreciation);
  FrequetesAppreciationAnnuelle = CreerRequete<TRequetesAppreciationAnnuelle>(FAppreciationAnnuelle);
  FrequetesAppreciationGenerique =
      CreerRequete<TRequetesAppreciationGenerique>(FAppreciationGenerique, FFamilleGenerique);
  FRequetesCalculMoyenne = CreerRequete<TRequetesCalculMoyenne>(FParametresNotation);
  FRequetesCours = CreerRequete<TRequetesCours>(FParametresAnnee, FClasse, FCours, FRelationCoursRessource,
                                                FAnnulationCours, FRelationCoursSubstitut);
  FRequetesClasse = CreerRequete<TRequetesClasse>(FClasse, FNiveau, FService, FCours, FRelationCoursRessource,
                                                  FPeriodeNotation, FRelationNiveauPeriodeNotation);
  FRequetesEleve = CreerRequete<TRequetesEleve>(FParametresAnnee, FEleve, FClasse, FGroupe, FRelationClasseEleve,
                                                FRelationGroupeEleve);
  FRequetesPunition = CreerRequete<TRequetesPunition>(FPunition, FProgrammationPunition, FReportPunition);
  FRequetesServiceNotation = CreerRequete<TRequetesServiceNotation>(
      FParametresBrevet, FClasse, FGroupe, FDevoir, FService, FPeriodeNotation, FRelationDevoirService, FRequetesEleve,
      FParametresAnnee, FMatiere, FRelationClasseEleve, FRelationEleveService, FRelationPeriodeNotationService,
      FMetaMatiere);
  FRequetesGroupe =
      CreerRequete<TRequetesGroupe>(FParametresAnnee, FClasse, FGroupe, FRelationClasseEleve, FRelationGroupeEleve,
                                    FService, FRequetesServiceNotation, FCours, FRelationCoursRessource);
  FRequetesAutorisation =
      CreerRequete<TRequetesVlqAutorisation>(FAutorisationPersonnel, FAutorisationProfesseur, FPersonnel, FProfesseur,
                                             FClasse, FRequetesClasse, FPilierDeCompetence);
  FRequetesCompetence = CreerRequete<TRequetesCompetence>(
      FPalier, FPilierDeCompetence, FRelationPalierPilierDeCompetence, FElementPilierDeCompetence, FCompetence,
      FSousItem, FClasse, FGroupe, FNiveau, FRequetesEleve, FRequetesClasse, FRequetesGroupe,
      FRelationClassePilierDeCompetence, FRelationElevePilierDeCompetence, FEvaluation, FRelationEvaluationSousItem,
      FService, FRequetesServiceNotation, FMetaMatiere, FRequetesAutorisation, FInfosBrevetEleve);
  FRequetesCompetenceEleve = CreerRequete<TRequetesCompetenceEleve>(
      FParametresAnnee, FPalier, FPilierDeCompetence, FElementPilierDeCompetence, FCompetence, FSousItem,
      FRelationPalierPilierDeCompetence, FMatiere, FRequetesEleve, FRequetesCompetence,
      FRelationElevePilierDeCompetence, FRelationEleveElementPilier, FRelationEleveCompetence, FRelationEleveSousItem,
      FRelationEvaluationSousItem, FRelationEvaluationEleve, FService, FRequetesServiceNotation);
  FRequeteSuppressionArticleBrisquet = CreerRequete<TRequeteSuppressionArticleBrisquet>(
      Tables(), FParametresBrisquet->GetCompteurIdentBaseDOrigine(), FParametresBrisquet->GetArticlesSupprimes());
  FRequetesSousItemEleve =
      CreerRequete<TRequetesSousItemEleve>(FRelationEleveSousItem, FSousItem, FCompetence, FElementPilierDeCompetence);
  FRequetesRelationClassePilierDeCompetence = CreerRequete<TRequetesRelationClassePilierDeCompetence>(
      FRelationClassePilierDeCompetence, FPilierDeCompetence, FClasse);
  FRequetesCahierDeTexte =
      CreerRequete<TRequetesCahierDeTexte>(FCahierDeTexte, FCours, FRequetesCours, FRequetesPlaces);
  FRequetesVlqSconet = CreerRequete<TRequetesVlqSconet>(FResponsable, FEleve);
  FRequetesPhoto = CreerRequete<TRequetesPhoto>(FProfesseur, FPersonnel, FEleve, RangBase());
  FRequetesRelationElevePilierDeCompetence = CreerRequete<TRequetesRelationElevePilierDeCompetence>(
      FRelationElevePilierDeCompetence, FElementPilierDeCompetence, FRelationEleveElementPilier, FCompetence, FSousItem,
      FRelationEvaluationSousItem, FRelationEleveCompetence, FRelationEleveSousItem, FRelationPalierPilierDeCompetence);
}

void TBaseXiVlq::InstancierRequetesVisu() {
  TBaseXiQdr::InstancierRequetesVisu();
  FRequetesVisuDevoir = CreerRequete<TRequetesVisuDevoir>(FDevoir);
  FRequetesVisuStage = CreerRequete<TRequetesVisuStage>(FEntreprise, FFonctionEntreprise, FMaitreDeStage);
  FRequetesVisuServiceNotation = CreerRequete<TRequetesVisuServiceNotation>(
      FService, FMatiere, FSousMatiere, FRequetesVisuProfesseur, FRequetesServiceNotation);
  FRequetesVisuCompetence = CreerRequete<TRequetesVisuCompetence>(
      FParametresBrevet, FPalier, FPilierDeCompetence, FRelationPalierPilierDeCompetence, FElementPilierDeCompetence,
      FCompetence, FSousItem, FRelationClassePilierDeCompetence, FRelationElevePilierDeCompetence,
      FRelationEleveElementPilier, FRelationEleveCompetence, FRelationClasseEleve, FEleve, FInfosBrevetEleve,
      FRequetesVisuServiceNotation, FRequetesRelationClassePilierDeCompetence);
  FRequetesVisuEleve = CreerRequete<TRequetesVisuEleve>(FEleve, FProvenance);
  FRequetesVisuMaitreDeStage = CreerRequete<TRequetesVisuMaitreDeStage>(FMaitreDeStage, FRequetesVisuCivilite);
  FRequetesVisuEvaluation =
      CreerRequete<TRequetesVisuEvaluation>(FEvaluation, FRelationEvaluationEleve, FService, FProfesseur, FMatiere,
                                            FRequetesVisuProfesseur, FRequetesServiceNotation, FRequetesVisuCompetence);
  FRequetesVisuCahierDeTexte = CreerRequete<TRequetesVisuCahierDeTexte>(
      FCahierDeTexte, FCategorieCahierDeTexte, FCours, FPersonnel, FRequetesPlaces, FRequetesVisuPersonnel);
  FRequetesVisuClasse = CreerRequete<TRequetesVisuClasse>(FClasse);
  FRequetesVisuEntreprise = CreerRequete<TRequetesVisuEntreprise>(FEntreprise, FRequetesVisuCivilite,
                                                                  FRequetesVisuDomaineProfessionnel, FRequetesVisuPays);
  FRequetesVisuPlaces = CreerRequete<TRequetesVisuPlaces>(FParametresGrille, FParametresLibelleHeure);
  FRequetesVisuPunition = CreerRequete<TRequetesVisuPunition>(FPunition, FProgrammationPunition, FFonctionPersonnel,
                                                              FLieuDossier, FRequetesPunition, FRequetesVisuProfesseur,
                                                              FRequetesVisuPersonnel, FRequetesVisuPlaces);
}

core::String ListeDeclarationsProvisoires(const TBaseXiVlq& ABase) {
  core::String r = objectdb::ListeDeclarationsProvisoires(ABase);
  if (dynamic_cast<const objectdb::TMarqueProvisoire*>(ABase.ParametresBrisquet()->GetArticlesSupprimes())) {
    std::vector<core::String> noms;
    for (size_t debut = 0, fin; (fin = r.find(u'\n', debut)) != core::String::npos; debut = fin + 1)
      noms.push_back(r.substr(debut, fin - debut));
    noms.push_back(u"TArticlesSupprimes");
    r = objectdb::ListeTriee(std::move(noms));
  }
  return r;
}

// ---- current base ----

core::Cardinal& TContexteBaseCourante::RangBaseCourante() {
  static platform::EtatProcessus<core::Cardinal> r("model.queries.RangBaseCourante", 0);
  return *r;
}

std::map<core::Cardinal, TBaseXiVlq*>& TContexteBaseCourante::Bases() {
  static platform::EtatProcessus<std::map<core::Cardinal, TBaseXiVlq*>> b("model.queries.BasesXiVlq");
  return *b;
}

void TContexteBaseCourante::Recenser(TBaseXiVlq& ABase) { Bases()[ABase.RangBase()] = &ABase; }

void TContexteBaseCourante::Retirer(const TBaseXiVlq& ABase) {
  const auto it = Bases().find(ABase.RangBase());
  if (it != Bases().end() && it->second == &ABase) Bases().erase(it);
}

TBaseXiVlq* TContexteBaseCourante::BaseDeRang(core::Cardinal ARangBase) {
  const auto it = Bases().find(ARangBase);
  return it == Bases().end() ? nullptr : it->second;
}

TBaseXiVlq& BaseXiVlqCourante() {
  const core::Cardinal rang = TContexteBaseCourante::RangBaseCourante();
  TBaseXiVlq* b = TContexteBaseCourante::BaseDeRang(rang);
  if (!b) throw std::logic_error("Aucune base produit recens\u00E9e au num\u00E9ro " + std::to_string(rang));
  return *b;
}

}  // namespace model::queries
