#include "model/queries/BaseXiVlq.h"

#include <stdexcept>
#include <string>

#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/assessment/Type_CorrespondanceRessourceZkT.h"
#include "model/assessment/Type_GenreHistorique.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/params/ParametresVLQ_Export.h"
#include "model/params/ParametresVLQ_Impression.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/params/ParametresVLQ_Zkt.h"
#include "model/params/ParametresVlq_Identite.h"
#include "model/queries/Requete_SuppressionArticleBrisquet.h"
#include "model/queries/RequetesVisu_CahierDeTexte.h"
#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_Classe.h"
#include "model/queries/RequetesVisu_Competence.h"
#include "model/queries/RequetesVisu_Devoir.h"
#include "model/queries/RequetesVisu_DomaineProfessionnel.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/RequetesVisu_Entreprise.h"
#include "model/queries/RequetesVisu_Evaluation.h"
#include "model/queries/RequetesVisu_MaitreDeStage.h"
#include "model/queries/RequetesVisu_Pays.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/RequetesVisu_Punition.h"
#include "model/queries/RequetesVisu_ServiceNotation.h"
#include "model/queries/RequetesVisu_Stage.h"
#include "model/queries/Requetes_Appreciation.h"
#include "model/queries/Requetes_AppreciationAnnuelle.h"
#include "model/queries/Requetes_AppreciationGenerique.h"
#include "model/queries/Requetes_CahierDeTexte.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/queries/Requetes_Classe.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_CompetenceEleve.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_Photo.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_Punition.h"
#include "model/queries/Requetes_RelationClassePilierDeCompetence.h"
#include "model/queries/Requetes_RelationElevePilierDeCompetence.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/queries/Requetes_SousItemEleve.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/queries/Requetes_VlqSconet.h"
#include "model/queries/Type_GenreRessourcePhoto.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/Type_GenreAbsence.h"
#include "model/schoollife/Type_GenreElementDossier.h"
#include "model/schoollife/Type_GenreSuivi.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_EleveHistorique.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/TableQdr_Provenance.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SousItem.h"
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
      TablesRecues(), FParametresBrisquet->GetCompteurIdentBaseDOrigine(), FParametresBrisquet->GetArticlesSupprimes());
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
  return objectdb::ListeDeclarationsProvisoires(ABase);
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
