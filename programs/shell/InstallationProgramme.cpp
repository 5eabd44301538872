#include "programs/shell/InstallationProgramme.h"

#include "app/Application.h"
#include "app/InformationApplication.h"
#include "app/Journaux.h"
#include "app/ListeNetBases.h"
#include "app/LigneDeCommande.h"
#include "app/OptionsApplicationServeurHttp.h"
#include "app/ParametresApplication.h"
#include "app/ServeurHttpVelmare.h"
#include "basefiles/ArchivesBase.h"
#include "basefiles/CorrectionsApresChargement.h"
#include "basefiles/GestionnaireFichier.h"
#include "basefiles/GestionnaireFichiersPubliesRozozUva.h"
#include "basefiles/InstanciateurBaseServeurHttp.h"
#include "basefiles/ListeNetFormatterClassVelmare.h"
#include "basefiles/NetBaseClientServeurVLQ.h"
#include "basefiles/NettoyageBase.h"
#include "basefiles/ParametresAntiVirus.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/SelectionParDefaut.h"
#include "business/people/ServiceVlq_AbsenceEleve.h"
#include "business/people/VlqColonnesApresChargement.h"
#include "business/people/VlqDispense.h"
#include "business/people/VlqNoteDEleve.h"
#include "compare/import/ServiceImportBrisquet.h"
#include "core/DictionnaireExtensions.h"
#include "web/pages/THttpDonneesPageCommune.h"
#include "web/pages/CrochetOngletsProfesseur.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/THttpDonneesAbsence.h"
#include "web/pages/VlqHttpDonneesActualites.h"
#include "web/pages/VlqHttpDonneesAgenda.h"
#include "web/pages/VlqHttpDonneesAide.h"
#include "web/pages/VlqHttpDonneesBrevet.h"
#include "web/pages/VlqHttpDonneesCompetences.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "web/pages/VlqHttpDonneesDossiers.h"
#include "web/pages/VlqHttpDonneesEmploiDuTemps.h"
#include "web/pages/VlqHttpDonneesEquipePedagogique.h"
#include "web/pages/VlqHttpDonneesFicheScolaire.h"
#include "web/pages/VlqHttpDonneesInformationsPersonnelles.h"
#include "web/pages/VlqHttpDonneesListe.h"
#include "web/pages/VlqHttpDonneesListeServices.h"
#include "web/pages/VlqHttpDonneesBulletinEtReleve.h"
#include "web/pages/VlqHttpDonneesResultat.h"
#include "web/pages/VlqHttpDonneesStage.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/CommandeVerificationBases.h"
#include "core/ObjetInterfacable.h"
#include "linkmanager/EcnNetClient.h"
#include "linkmanager/GestionnaireServeurHttp.h"
#include "linkmanager/InstallationLien.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_EtablissementBase.h"
#include "model/queries/Requetes_Photo.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "objectdb/BaseXi.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/BoucleEvenements.h"
#include "print/image/TraitementRequeteFichierImage.h"
#include "services/product/ImplServiceVlq_InternetInfosDiverses.h"
#include "services/product/RegistresServicesVlq.h"
#include "web/session/DonneesSessionUtilisateurBase.h"
#include "web/session/GestionnaireCAS.h"
#include "web/session/JetonsConnexionENT.h"
#include "web/session/SvcWPage.h"
#include "web/session/GestionnaireGadgetsEleves.h"
#include "web/session/THttpIdentification.h"
#include "web/session/VlqHttpDonneesPage.h"
#include "web/session/VlqHttpDonneesTraductions.h"
#include "web/session/VlqHttpDonneesVacances.h"
#include "desktop/rules/ModeleFicheNettoyage.h"
#include "web/protocol/CaptureDebug.h"
#include "web/protocol/ClientWebServeurHttp.h"
#include "web/protocol/CryptageParametres.h"
#include "web/protocol/ExtensionsClientWeb.h"
#include "web/protocol/ParametresENT.h"
#include "web/protocol/THttpThreadSaisieClientLeger.h"
#include "web/protocol/TTraitementRequeteEspace.h"
#include "web/protocol/TTraitementsRequetesEntrees.h"
#include "web/protocol/TXmlDonneesOutilDeTest.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ServeurHttp.h"

namespace programs::shell {

namespace {

// The web client's part as the application holds it: the session table,
// the user sessions over the current base, and the input ring with its
// thread, with the identification steps plugged in.
class TClientWebProgramme final : public app::IClientWebApplication {
 public:
  explicit TClientWebProgramme(app::TApplicationServeurHttp& AApplication)
      : FThread(FBuffer, [&AApplication](std::function<void()> AMessage) { AApplication.Boucle().Poster(std::move(AMessage)); },
                web::protocol::TraiterSaisiesParService(ProxiesBaseCourante)),
        FClientWeb(web::protocol::FabriqueSessionUtilisateur(FSessions), Contexte(AApplication)) {
    FApplication = &AApplication;
    const auto& donnees = AApplication.Environnement().RepertoireDonnees;
    // Uploaded files wait for their input on disk, not in memory.
    FDossierEnAttente = donnees / "FichiersEnAttente";
    FBuffer.SetDossier(FDossierEnAttente);
    web::protocol::InstallerCaptureDebug(donnees, [] { return app::OptionsApplicationServeurHttp().Debug; });
    FClientWeb.SetPhraseSecreteCalendrier(web::protocol::PhraseSecreteCalendrier(donnees / "CleCalendrier"));
    web::protocol::THttpNavigateur::InitialisationNavigateurCompatibilite();
    // The pages are served from the base this program loaded.
    web::pages::InstallerSourceBaseServie([]() -> model::queries::TBaseXiVlq& { return model::queries::BaseXiVlqCourante(); });
    web::pages::THttpDonneesPageCommune::VersionProgramme() = VersionTexte;
    FClientWeb.SessionPageCommune().FProducteur = [](webserver::TNoeudXml AReponse, webserver::TNoeudXml ARequete) {
      if (BaseChargee()) web::pages::THttpDonneesPageCommune::Page(AReponse, ARequete, web::pages::ContexteHorsAppel());
    };
    web::session::InscrireProducteursDonneesPage();
    web::pages::InscrireProducteursListes();
    web::session::InscrireProducteurVacances();
    web::pages::InscrireProducteursAbsence();
    web::pages::InscrireProducteurDossiers();
    web::pages::InscrireProducteurEquipePedagogique();
    web::pages::InscrireProducteursAide();
    web::pages::InscrireProducteurAppreciationsGenerales();
    web::pages::InscrireProducteurFicheScolaire();
    web::pages::InscrireProducteursCompetences();
    web::pages::InstallerFiltreElevePilierDesRequetes();
    web::pages::InscrireProducteurStage();
    web::pages::InscrireProducteurInformationsPersonnelles();
    web::pages::InscrireProducteursBrevet({&web::session::THttpTraductions::FicheBrevet,
                                           &web::session::THttpTraductions::AppreciationsBrevetParDiscipline});
    web::pages::InscrireProducteurListeServices();
    web::pages::InscrireProducteursBulletinEtReleve();
    // Attached files are addressed by secured paths of the session, under
    // the addresses the published-files manager gives them while the base
    // is loaded (the base starts and stops its synchronisation).
    const web::pages::TComposerCheminSecurise composer = [this](core::StringView AChemin, core::Cardinal ASession) {
      return FClientWeb.AnalyseRequeteXML().ComposerCheminSecurise(AChemin, ASession);
    };
    basefiles::TGestionnaireFichiersPubliesRozozUva::Installer(FFichiersPublies);
    web::pages::InscrireProducteursActualites({FFichiersPublies.get(), composer});
    web::pages::InscrireProducteurAgenda({FFichiersPublies.get(), composer});
    web::pages::InscrireProducteursEmploiDuTemps();
    web::pages::InstallerCheminsSecurises(composer);
    web::pages::InstallerGestionnaireFichiersPublies(FFichiersPublies.get());
    print::image::InstallerCheminSecuriseImage(composer);
  }
  ~TClientWebProgramme() override {
    print::image::InstallerCheminSecuriseImage({});
    web::pages::InstallerGestionnaireFichiersPublies(nullptr);
    basefiles::TGestionnaireFichiersPubliesRozozUva::Desinstaller();
    web::pages::InstallerCheminsSecurises({});
    web::protocol::ReinitialiserCaptureDebug();
    web::pages::InstallerSourceBaseServie(nullptr);
  }
  void InstallerSurServeur(webserver::TKxServeurHttp& AServeur) override {
    FClientWeb.InstallerSurServeur(AServeur);
    // An upload's body is written beside the files waiting for their input
    // as it arrives.
    AServeur.FDossierCorpsEnFichier = FDossierEnAttente;
    basefiles::TGestionnaireFichiersPubliesRozozUva::InstallerSurServeur(FFichiersPublies, AServeur);
    // The black list exists from here: it takes the settings' CAS relays.
    web::protocol::RechargerIPProxyCASListeNoire();
    web::protocol::LierPagesEspace(AServeur.Aiguilleur(), ContextePages());
    web::protocol::LierEntrees(AServeur.Aiguilleur(), ContexteEntrees());
    AServeur.Aiguilleur().Filtrer(std::make_unique<print::image::TFiltreRequeteFichierImage>(),
                                  std::make_shared<print::image::TTraitementRequeteFichierImage>(ContexteImage()));
  }
  void DetruireLesSessionsUtilisateurs() override { FClientWeb.DetruireLesSessionsUtilisateurs(); }
  void SetLimitesSessions(core::Cardinal ADuree, core::Cardinal AMaxParAdresse) override {
    FClientWeb.AnalyseRequeteXML().SetLimitesSessionsNonAuthentifiees(ADuree, AMaxParAdresse);
  }
  void SetLimitesFichiersEnAttente(core::Cardinal ANombre, int64_t ATaille) override {
    FBuffer.SetLimitesFichiers(ANombre, ATaille);
  }

 private:
  static objectdb::TListeProxiesServicesInvocables* ProxiesBaseCourante() {
    auto& bases = app::GetListeNetBases();
    if (!bases.NetBaseChargee(bases.RangCourant)) return nullptr;
    objectdb::TBaseXi* base = bases.GetBaseXi(bases.RangCourant);
    return base ? base->ListeProxies() : nullptr;
  }
  web::protocol::TypeContexteClientWeb Contexte(app::TApplicationServeurHttp& AApplication) {
    web::protocol::TypeContexteClientWeb c;
    c.ModeExclusif = [&AApplication] { return AApplication.IsModeExclusifConsultationTemporaire(); };
    c.Attache = &FBuffer;
    c.ReveillerSaisies = [this] { FThread.Reveiller(); };
    return c;
  }
  // The version as the pages show it: the year, no edition mark, the full number.
  static core::String VersionTexte() {
    return app::TInformationApplicationJq::Str_Nom_Logiciel_Avec_Version(4, false, true, false);
  }
  static bool BaseChargee() {
    auto& bases = app::GetListeNetBases();
    return bases.NetBaseChargee(bases.RangCourant);
  }
  // What the space pages read of the application, its options and the base.
  web::protocol::TypeContextePagesEspace ContextePages() {
    web::protocol::TypeContextePagesEspace c;
    c.Client = FClientWeb.Contexte();
    c.ArretUrgence = [this] { return FApplication->GetStopperPublicationUrgence(); };
    c.ControleNavigateur = [] {
      const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
          webserver::IGestionPublicationServeurHttp::IID);
      auto* admin = dynamic_cast<linkmanager::IGestionPublicationServeurHttp*>(gestion.Get());
      return admin && admin->GetControleNavigateur();
    };
    c.AvecDoctypeMobile = [] { return app::OptionsApplicationServeurHttp().AvecDoctypeMobile; };
    c.Debug = [] { return app::OptionsApplicationServeurHttp().Debug; };
    c.FenetreDebug = [] { return static_cast<core::Cardinal>(app::OptionsApplicationServeurHttp().FenetreDebug); };
    c.NomEtablissement = [] {
      if (!BaseChargee()) return core::String();
      auto* requetes = model::queries::BaseXiVlqCourante().RequetesEtablissementBase();
      return requetes ? requetes->NomPrincipal() : core::String();
    };
    c.Version = VersionTexte;
    // The page gives it to an allowed CAS relay only.
    c.TexteDuJeton = [](core::Cardinal AJeton) {
      return web::session::JetonEnCoursDeValidite(AJeton) ? web::session::TexteDuJeton(AJeton) : core::String();
    };
    c.CouleursEspace = [](webserver::TypeGenreEspace AGenre) {
      using D = web::pages::TVlqHttpDivers;
      if (!BaseChargee()) return std::pair<core::String, core::String>();
      auto& base = web::pages::BaseServie();
      const core::Cardinal espace =
          D::GetCategoriePublication(base, 0, u"Espace", static_cast<core::Cardinal>(AGenre));
      const auto couleur = model::schoollife::TypeHttpVariable::TypeHttpColor;
      return std::pair(D::GetValeurPublication(base, couleur, espace, u"Couleur_Fond", 0),
                       D::GetValeurPublication(base, couleur, espace, u"Couleur_Texte", 0));
    };
    return c;
  }
  // What the result-graph image reads of the sessions, the user data and the options.
  print::image::TContexteImage ContexteImage() {
    print::image::TContexteImage c;
    c.NumeroAccesUtilisateur = [this](uint64_t n) { return FClientWeb.AnalyseRequeteXML().NumeroAccesUtilisateurSession(n); };
    c.GenreEspace = [this](uint64_t n) { return FClientWeb.AnalyseRequeteXML().GenreEspaceSession(n); };
    c.Donnees = &FDonnees;
    c.Debug = [] { return app::OptionsApplicationServeurHttp().Debug; };
    c.TracerDebug = [](core::StringView ATexte) {
      app::TCustomJournal::GetJournal(u"TraceApplication").Tracer(u"Debug", ATexte);
    };
    return c;
  }
  // What the other entries read of the settings, the application and the base.
  web::protocol::TypeContexteEntrees ContexteEntrees() {
    web::protocol::TypeContexteEntrees c;
    c.Pages = ContextePages();
    c.Version = app::VersionProgramme();
    c.NomInstalleur = app::ChaineVersionApplication(c.Version);
    c.HoteTelechargement = [] { return app::OptionsApplicationServeurHttp().HoteTelechargementClientRiche; };
    c.MotAccesPageTest = [] { return app::OptionsApplicationServeurHttp().MotAccesPageTest; };
    c.FichierInstalleur = [this] {
      return core::CreerRef<app::TParametresConnexionClientRiche>(
                 core::TRef<app::TPersistanceParametresApplicatif>(&FApplication->Parametres()))
          ->GetFichierInstalleur();
    };
    c.SourcesParametresInstalleur = [this] {
      web::protocol::TypeSourcesParametresInstalleur s;
      const auto connexion = core::CreerRef<app::TParametresConnexionClientRiche>(
          core::TRef<app::TPersistanceParametresApplicatif>(&FApplication->Parametres()));
      s.NomServeur = connexion->GetNomServeur();
      s.AdresseExterne = connexion->GetAdresseExterne();
      s.PortExterne = connexion->GetPortExterne();
      s.BaseChargee = BaseChargee();
      if (auto* publication = s.BaseChargee ? model::queries::BaseXiVlqCourante().XiPublicationSurInternet() : nullptr) {
        s.AdressePublication = publication->GetAdresseExterne();
        s.PortPublication = publication->GetPortExterne();
      }
      return s;
    };
    c.PhraseSecreteCalendrier = [this] { return FClientWeb.PhraseSecreteCalendrier(); };
    c.NombreSaisiesEnAttente = [this] { return FBuffer.GetNombreRequetes(); };
    c.DetailNotation = [] { return DetailNotation(); };
    return c;
  }
  // The notation context in force, and which periods apply to each class.
  static web::protocol::TypeDetailNotation DetailNotation() {
    web::protocol::TypeDetailNotation d;
    const auto& etat = business::assessment::TContextePeriodeNotation::Courant();
    d.Professeur = business::assessment::GetNumeroProfesseurCourant();
    d.Periode = etat.NumeroPeriodeNotationCourante;
    d.ChoixNotation = static_cast<core::Cardinal>(etat.ChoixNotationCourant);
    d.GenreNotation = static_cast<core::Cardinal>(etat.GenreNotationCourant);
    d.DateDebut = etat.PeriodeNotationCalculCourante.DateDebutNotation;
    d.DateFin = etat.PeriodeNotationCalculCourante.DateFinNotation;
    if (!BaseChargee()) return d;
    auto* periodes = model::queries::BaseXiVlqCourante().XiPeriodeNotation();
    if (!periodes) return d;
    for (const core::Cardinal n : periodes->NumerosArticles())
      d.Periodes.push_back({n, business::people::TPeriodeNotation::StrLibelle(n)});
    for (const core::Cardinal classe : business::people::TClasse::GetListeClasses()) {
      d.Classes.push_back({business::people::TClasse::StrNom(classe), {}});
      for (const auto& p : d.Periodes)
        d.Classes.back().Periodes.push_back(
            business::assessment::TRelationPeriodeNotationClasse::GetArticleNumero(p.Numero, classe) != 0);
    }
    return d;
  }
  web::protocol::TypeContexteSessionUtilisateur ContexteSessions() {
    web::protocol::TypeContexteSessionUtilisateur c;
    c.Buffer = &FBuffer;
    c.Donnees = &FDonnees;
    web::session::InscrireEtapesConnexion(c);
    c.IdentiteSession = [this](core::Cardinal n) { return FClientWeb.AnalyseRequeteXML().IdentSessionDeNumero(n); };
    c.Debug = [] { return app::OptionsApplicationServeurHttp().Debug; };
    c.FenetreDebug = [] { return static_cast<core::Cardinal>(app::OptionsApplicationServeurHttp().FenetreDebug); };
    c.EnregistrementTest = [] { return app::OptionsApplicationServeurHttp().TestServeurHTTP_Enregistrement; };
    c.SauverPourOutilDeTest = [](core::StringView AXml, core::Cardinal ASession, bool AReponse, core::StringView ADossier,
                                 core::Cardinal ANumero) {
      web::protocol::TXmlDonneesOutilDeTest::Sauver(AXml, ASession, ANumero, ADossier, AReponse);
    };
    return c;
  }

  // Destroyed in reverse: the sessions first, then the thread (which stops
  // without waiting on the stopped loop), then the ring.
  app::TApplicationServeurHttp* FApplication = nullptr;
  // Shared with the server's route to the published files, which may outlive the client.
  std::shared_ptr<basefiles::TGestionnaireFichiersPubliesRozozUva> FFichiersPublies =
      std::make_shared<basefiles::TGestionnaireFichiersPubliesRozozUva>();
  web::protocol::THttpBufferSaisieClientLeger FBuffer;
  std::filesystem::path FDossierEnAttente;  // the data folder's, where uploads wait
  web::session::TDonneesSessionUtilisateurBase FDonnees;
  web::protocol::TypeContexteSessionUtilisateur FSessions = ContexteSessions();
  web::protocol::THttpThreadSaisieClientLeger FThread;
  web::protocol::TClientWebServeurHttp FClientWeb;
};

// The page producers and the login read the product base through the
// current-base context: each base of the list is registered there while it
// is in the list.
void RecenserBasesProduit() {
  // Once per process: the base list outlives every application.
  static bool fait = false;
  if (fait) return;
  fait = true;
  app::GetListeNetBases().AjouterAuditeur([](app::TypeEvenementListeBases AEvenement, core::Integer ARang) {
    using model::queries::TContexteBaseCourante;
    if (AEvenement == app::TypeEvenementListeBases::ELB_AjoutCreation) {
      if (auto* xi = dynamic_cast<model::queries::TBaseXiVlq*>(app::GetListeNetBases().GetBaseXi(ARang)))
        TContexteBaseCourante::Recenser(*xi);
    } else if (auto* base = TContexteBaseCourante::BaseDeRang(static_cast<core::Cardinal>(ARang))) {
      TContexteBaseCourante::Retirer(*base);
    }
    // The calendar, hour and grade routines read their own view of the
    // current base: without it every place and duration they give is 0.
    business::people::AffecterRangBaseCourante(TContexteBaseCourante::RangBaseCourante());
  });
}

// The photos of every base under the data folder's "Photos".
std::vector<core::TGUID> EnregistrerLocalisationPhotos(const std::filesystem::path& ARepertoireDonnees) {
  using model::queries::ILocalisationPersistancePhoto;
  // A process that hosts the database server as well (the end-to-end
  // tests) keeps that server's photos.
  if (core::TSingletonDictionnaireExtensions::GetExtension(ILocalisationPersistancePhoto::IID)) return {};
  const auto lieu = core::CreerRef<model::queries::TLocalisationPersistancePhotoDossier>(ARepertoireDonnees / "Photos");
  core::TSingletonDictionnaireExtensions::AjouterExtension(ILocalisationPersistancePhoto::IID,
                                                          static_cast<ILocalisationPersistancePhoto*>(lieu.Get()));
  return {ILocalisationPersistancePhoto::IID};
}

// The ENT settings that start the workspaces' web service.
linkmanager::TypeParametresENT ParametresServiceWebENT() {
  linkmanager::TypeParametresENT r;
  const auto p = web::protocol::ObtenirGestionParametresENT();
  if (!p) return r;
  r.FActivationENT = p->GetActivationENT();
  r.FPortPriveWS = p->GetPortPriveWS();
  r.FIPEntranteENT = p->GetIPEntranteENT();
  return r;
}

}  // namespace

TInstallationProgramme::TInstallationProgramme(app::TApplicationServeurHttp& application) {
  application.FEnregistrementsExtensions.push_back(web::protocol::EnregistrerExtensionsClientWeb);
  // The CAS relay manager reads the ENT and CAS settings registered just before.
  application.FEnregistrementsExtensions.push_back([](core::IPersistanceParametresApplicatif&) {
    return web::session::EnregistrerGestionnaireCAS(
        [] { return app::TInformationApplicationJq::Str_Nom_Logiciel_Avec_Version(4, false, true, false); });
  });
  // The product's base-file kinds, before the base factory asks for them.
  basefiles::InstallerListeNetFormatterClassVlq(&basefiles::ListeNetFormatterClassVelmare);
  application.FEnregistrementsExtensions.push_back(basefiles::InstallerBaseServeurHttp);
  application.FEnregistrementsExtensions.push_back(basefiles::EnregistrerParametresAntiVirus);
  // The file manager: a backup refused on a removable drive goes to the data folder.
  application.FEnregistrementsExtensions.push_back([&application](core::IPersistanceParametresApplicatif&) {
    return basefiles::EnregistrerGestionnaireFichier(application.Environnement().RepertoireDonnees);
  });
  application.FEnregistrementsExtensions.push_back(web::pages::EnregistrerInitialisationOngletsProfesseur);
  application.FEnregistrementsExtensions.push_back(basefiles::EnregistrerArchivesHebergement);
  application.FEnregistrementsExtensions.push_back([&application](core::IPersistanceParametresApplicatif&) {
    return EnregistrerLocalisationPhotos(application.Environnement().RepertoireDonnees);
  });
  // The workspaces' page service behind the link's SOAP endpoint.
  web::session::EnregistrerDocumentWSDLSvcWPage();
  linkmanager::ServiceWebENT() = {
      web::session::InvocateurSvcWPage({linkmanager::PremierePageENTProfesseur, linkmanager::PremierePageENTParent,
                                        linkmanager::PremierePageENTEleve}),
      web::session::CreerConnexionSvcWPage, web::session::DocumentWSDLSvcWPage, ParametresServiceWebENT};
  // The gadget key is drawn at the first start and kept with the data.
  application.FEnregistrementsExtensions.push_back([&application](core::IPersistanceParametresApplicatif&) {
    return web::session::EnregistrerGestionnaireGadgets(
        web::protocol::SecretHexadecimalFichier(application.Environnement().RepertoireDonnees / "CleGadget", 8),
        [] { return app::TInformationApplicationJq::Str_Nom_Logiciel_Avec_Version(0, false, true, false); });
  });
  // The year-change cleaning behind the file manager; without a screen its
  // confirmation is journalled and refused.
  basefiles::TGestionnaireFichier::ConfirmationNettoyage() = desktop::rules::ConfirmerNettoyageSansEcran;
  basefiles::TGestionnaireFichier::ProcedureNettoyage() = basefiles::NettoyerBase;
  // The base is the database server's: saving it is asking the server to
  // write its copy, and its refusal is the save's failure.
  basefiles::TGestionnaireFichier::SauvegardeServeur() = [] {
    const core::TRef<core::IResultat> r = linkmanager::EnregistrerCopieServeur(core::String());
    if (r && r->GetEstUneErreur()) throw objectdb::EExceptionNet(r);
  };
  // A closed base's teacher and week of absences are not the next one's.
  basefiles::TGestionnaireFichier::ViderCachesBase() = [] {
    business::people::LibererCacheSemaineAbsences(false);
    business::assessment::ContexteProfesseurCourant() = {};
  };
  linkmanager::InstallerLienServeur(application);
  RecenserBasesProduit();
  business::people::SelectionsParDefaut::Initialiser();
  business::people::InstallerDispensesDesCours();
  business::people::InstallerTestsDesDevoirs();
  // The teacher-base import runs among the product's local services.
  compare::import::InstallerServiceImportBrisquet();
  // The data services trace what they record in the application's journal
  // (the one the application opens under this name).
  services::product::InstallerTraceApplication([](core::StringView ACategorie, core::StringView ATexte) {
    app::TCustomJournal::GetJournal(u"TraceApplication").Tracer(ACategorie, ATexte);
  });
  basefiles::AjouterCorrectionApresChargement("colonnes des listes", [](objectdb::TNetBase& ABase) {
    business::people::MettreAJourColonnesApresChargement(ABase.GetRangBase());
  });
  linkmanager::RecalculApresChargementBase() = business::people::SelectionsParDefaut::Recalculer;
  // A users-base change gives the workspace web service the settings' account.
  linkmanager::SourceIdentifiantsServiceWeb() = [] {
    const auto p = web::protocol::ObtenirGestionParametresENT();
    return p ? std::pair(p->GetLoginENT(), p->GetMotDePasseENT()) : std::pair<core::String, core::TypeMotDePasseCrypte>{};
  };
  application.FFabriqueClientWeb = [](app::TApplicationServeurHttp& a) -> std::unique_ptr<app::IClientWebApplication> {
    return std::make_unique<TClientWebProgramme>(a);
  };
}

TInstallationProgramme::~TInstallationProgramme() {
  basefiles::InstallerListeNetFormatterClassVlq(nullptr);
  basefiles::TGestionnaireFichier::ConfirmationNettoyage() = nullptr;
  basefiles::TGestionnaireFichier::ProcedureNettoyage() = nullptr;
  basefiles::TGestionnaireFichier::SauvegardeServeur() = nullptr;
  basefiles::TGestionnaireFichier::ViderCachesBase() = nullptr;
  services::product::InstallerTraceApplication(nullptr);
  linkmanager::ServiceWebENT() = {};
  linkmanager::RecalculApresChargementBase() = nullptr;
  linkmanager::SourceIdentifiantsServiceWeb() = nullptr;
  basefiles::RetirerCorrectionApresChargement("colonnes des listes");
  business::people::SelectionsParDefaut::Liberer();
  services::product::InstallerCreateurServiceImportBrisquet(nullptr);
}

}  // namespace programs::shell
