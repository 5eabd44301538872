#include "linkmanager/InstallationLien.h"

#include <chrono>
#include <memory>
#include <optional>

#include "app/Application.h"
#include "app/Journaux.h"
#include "app/ListeNetBases.h"
#include "app/OptionsApplicationServeurHttp.h"
#include "app/ParametresApplication.h"
#include "app/Registre.h"
#include "basefiles/GestionnaireFichier.h"
#include "basefiles/InstanciateurBaseServeurHttp.h"
#include "core/DictionnaireExtensions.h"
#include "core/FormateurBinaire.h"
#include "core/ServicesApplication.h"
#include "core/Type_LoginCrypte.h"
#include "formats/product/NetBaseVlq.h"
#include "formats/shared/NetXiQdr_Professeur.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/BaseUtilisateursLien.h"
#include "linkmanager/CommandeVerificationBases.h"
#include "linkmanager/EcnNetClient.h"
#include "linkmanager/GestionnaireServeurHttp.h"
#include "linkmanager/InstanciateurBaseUTI.h"
#include "linkmanager/TracesLien.h"
#include "model/shared/GestionBaseUtilisateurs.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/NetFichier.h"
#include "platform/BoucleEvenements.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/Memoire.h"
#include "platform/Texte.h"
#include "serverlink/CleLien.h"
#include "serverlink/InvocationService.h"
#include "serverlink/OrdresBaseUtilisateurs.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/WebService.h"

namespace linkmanager {

namespace {

struct TLienServeur {
  // Before the connection, which forgets its client there as it goes.
  ClientBaseUtilisateur BaseUtilisateur;
  // The web server's copy of the users base; outlives the connection,
  // whose client applies the server's orders to it: its built-in rows until
  // the server's base is fetched (Recus), which then replaces it, whole, at
  // each connection.
  TBaseUtilisateursLien Utilisateurs;
  core::TRef<TInstanciateurBaseUTIVLQClient> FabriqueUtilisateurs;
  std::unique_ptr<TBaseUtilisateursRecue> Recus;
  model::shared::TBaseXiUtilisateurs* BaseXiUtilisateurs() {
    return Recus ? Recus->Xi() : Utilisateurs.Prete ? &Utilisateurs.Xi : nullptr;
  }
  objectdb::TNetBase* NetBaseUtilisateurs() {
    return Recus ? static_cast<objectdb::TNetBase*>(Recus->Net()) : Utilisateurs.Prete ? &Utilisateurs.Net : nullptr;
  }
  core::TRef<TInformationConnexion> Information;
  core::TRef<TAdminGestionPublicationServeurHttp> Publication;
  // The protocol trace; outlives the connection, which only points at it.
  std::unique_ptr<serverlink::TXiTraceProtocole> TraceProtocole;
  core::TRef<TFicheNetClient> NetClient;
  // The exchanges of the workspace web service, when its settings ask for
  // them; outlives the service, which only points at it.
  std::unique_ptr<webserver::TJournalHttpPeriodiqueSimple> JournalServiceWeb;
  // Outlives the manager, which only points at it.
  std::unique_ptr<webserver::TVlqWebService> ServiceWeb;
  core::TRef<TGestionnaireServeurHttp> Gestionnaire;
  std::vector<core::TGUID> Guids;
  std::vector<platform::BoucleEvenements::IdMinuteur> Minuteurs;
};

// The base stream into the web server's base of rank 0, whose services then
// reach the database server through the link client's interlocutor.
bool LireBase(serverlink::TKxClientDonnees& AClient, std::string& AFlux, bool& AVersionsDifferentes) {
  auto* base = dynamic_cast<formats::product::TNetBaseVlq*>(app::GetListeNetBases().GetNetBase(0));
  if (!base) return false;
  // Read where the link received it, each file's block in place; the
  // buffer is the load's, and gives its pages back as the load passes them.
  objectdb::TTamponLuEnPlace recu(reinterpret_cast<uint8_t*>(AFlux.data()), static_cast<int64_t>(AFlux.size()));
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &recu, false));
  const auto r = formats::product::LireBaseRecue(*base, *f);
  AVersionsDifferentes = r.Resultat == formats::product::TypeResultatBaseRecue::brVersionsIncompatibles;
  if (!r.Reussie()) return false;
  if (auto* i = AClient.InterlocuteurServeur()) {
    i->FContexteSerialisation =
        core::TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(base->ContexteSerialisation()));
  }
  // Its lists ask the server synchronously: not from inside the stream's
  // own read handler.
  platform::BouclePrincipale().Poster([client = &AClient] {
    auto* b = dynamic_cast<formats::product::TNetBaseVlq*>(app::GetListeNetBases().GetNetBase(0));
    auto* i = client->InterlocuteurServeur();
    if (b && i && app::GetListeNetBases().NetBaseChargee(0))
      basefiles::TInstanciateurBaseServeurHttp::InstallerProxies(*b, i);
    // The lists as read, and the base's stream before them, are freed.
    platform::RendrePagesLibres();
  });
  return true;
}

// Through the file manager: what the business layer keeps of the base goes
// with it, before the next stream is read.
void FermerBase() { basefiles::TGestionnaireFichier::FermerBaseDansInterface(); }

// Under its GUID for the program's other parts; Arreter removes it.
void Enregistrer(TLienServeur& ALien, const core::TGUID& AGuid, core::IInterface* AInterface) {
  core::TSingletonDictionnaireExtensions::AjouterExtension(AGuid, AInterface);
  ALien.Guids.push_back(AGuid);
}

void AppliquerKeepAlive(app::TApplicationServeurHttp& A, TypeGestionKeepAlive AGestion) {
  if (auto* s = A.ServeurHttp() ? A.ServeurHttp()->ServeurCore() : nullptr) s->FGestionKeepAlive = AGestion;
}

TypeEnvironnementPublication EnvironnementPublication(app::TApplicationServeurHttp& A, TLienServeur& ALien) {
  TypeEnvironnementPublication ep;
  ep.ServeurHttp = A.ServeurHttp();
  ep.AdresseEcoute = A.AdresseEcoute();
  ep.Trace = &A.TraceApplication();
  ep.Journaux = &A.JournauxEvenements();
  ep.BlackList = A.ServeurHttp() && A.ServeurHttp()->ServeurCore() ? A.ServeurHttp()->ServeurCore()->FBlackList : nullptr;
  // The client is made after the publication, which asks for it only later.
  ep.GestionClient = [brut = &ALien]() -> IGestionClient* { return brut->NetClient.Get(); };
  ep.DetruireLesSessionsUtilisateurs = [&A] {
    if (A.ClientWeb()) A.ClientWeb()->DetruireLesSessionsUtilisateurs();
  };
  ep.ProcedureIdle = &A.FOnIdleProc;
  ep.ParametresENT = [] {
    const auto& parametres = ServiceWebENT().Parametres;
    return parametres ? parametres() : TypeParametresENT{};
  };
  ep.AppliquerKeepAlive = [&A](TypeGestionKeepAlive AGestion) { AppliquerKeepAlive(A, AGestion); };
  return ep;
}

void InstallerPublication(app::TApplicationServeurHttp& A, TLienServeur& ALien) {
  auto ep = EnvironnementPublication(A, ALien);
  ALien.Publication = core::CreerRef<TAdminGestionPublicationServeurHttp>(&A.Parametres(), std::move(ep));
  AppliquerKeepAlive(A, ALien.Publication->GetKeepAlive());  // the stored policy, from the start
  Enregistrer(ALien, webserver::IGestionPublicationServeurHttp::IID,
              static_cast<webserver::IGestionPublicationServeurHttp*>(ALien.Publication.Get()));
}

// Without the database client, which does not exist yet: Demarrer adds it.
TypeEnvironnementGestionnaire EnvironnementGestionnaire(app::TApplicationServeurHttp& A, TLienServeur& ALien) {
  TypeEnvironnementGestionnaire eg;
  eg.Trace = &A.TraceApplication();
  eg.ServeurHttp = A.ServeurHttp() ? A.ServeurHttp()->ServeurCore() : nullptr;
  eg.InformationConnexion = ALien.Information.Get();
  eg.GestionPublication = ALien.Publication.Get();
  eg.EstService = A.EstLanceCommeServiceNT();
  eg.Debug = app::OptionsApplicationServeurHttp().Debug;
  eg.DossierProgramme = A.Environnement().RepertoireProgramme;
  eg.SetStopperPublicationUrgence = [&A](bool v) { A.SetStopperPulicationUrgence(v); };
  eg.Terminer = [&A] { A.Terminate(); };
  eg.FermerBaseDansInterface = FermerBase;
  eg.AdresseServeurService = [&A] { return A.ParametresServiceNT().GetAdresseIPServeur(); };
  eg.PortServeurService = [&A] { return A.ParametresServiceNT().GetPortTCPServeur(); };
  eg.MotDePasseSPRDuService = [] { return LireMotDePasseSPRDuService(); };
  eg.InitialiserParametresServiceNT = [&A] { A.InitialiserParametresServiceNT(); };
  eg.SetOnIdleActif = [&A](bool v) { A.FOnIdleActif = v; };
  eg.Reveiller = [&boucle = A.Boucle(), brut = &ALien](uint32_t ms) {
    brut->Minuteurs.push_back(boucle.DemarrerMinuteur(std::chrono::milliseconds(ms), [] {}, false));
  };
  eg.MontrerEcranLogin = [] {
    if (const auto& f = FenetrePrincipaleLien().MontrerEcranLogin) f();
  };
  eg.CacherEcranLogin = [] {
    if (const auto& f = FenetrePrincipaleLien().CacherEcranLogin) f();
  };
  eg.MontrerEcranClient = [] {
    if (const auto& f = FenetrePrincipaleLien().MontrerEcranClient) f();
  };
  return eg;
}

TGestionnaireServeurHttp* InstallerGestionnaire(app::TApplicationServeurHttp& A, TLienServeur& ALien,
                                                const TypeEnvironnementGestionnaire& AEnvironnement) {
  // Declares the published files and checks them.
  ALien.ServiceWeb = CreerServiceWebENT(A.Boucle());
  ALien.JournalServiceWeb = std::make_unique<webserver::TJournalHttpPeriodiqueSimple>(u"ServiceWebENT", u"ServiceWebENT.txt");
  ALien.ServiceWeb->FJournal = ALien.JournalServiceWeb.get();
  ALien.Gestionnaire = core::CreerRef<TGestionnaireServeurHttp>(AEnvironnement, ALien.ServiceWeb.get());
  auto* gestionnaire = ALien.Gestionnaire.Get();
  Enregistrer(ALien, IGestionServeurHttp::IID, static_cast<IGestionServeurHttp*>(gestionnaire));
  ALien.Publication->SetGestionServeurHttp(gestionnaire);
  return gestionnaire;
}

TypeEnvironnementNetClient EnvironnementNetClient(app::TApplicationServeurHttp& A, TLienServeur& ALien,
                                                  TGestionnaireServeurHttp* AGestionnaire) {
  TypeEnvironnementNetClient en;
  en.GestionServeurHttp = AGestionnaire;
  en.GestionPublication = ALien.Publication.Get();
  en.BaseUtilisateur = &ALien.BaseUtilisateur;
  // The process's events: the server choice screen hears the discovery there.
  en.GestionnaireEvenements = core::GestionnaireEvenements();
  en.BaseXiUtilisateurs = ALien.BaseXiUtilisateurs();
  en.NetBaseUtilisateurs = ALien.NetBaseUtilisateurs();
  if (auto* service = ALien.ServiceWeb.get())
    en.AuthentifierServiceWeb = [service](std::unique_ptr<webserver::TWebServiceAuthentification> AAuthentification) {
      service->InstallerAuthentification(std::move(AAuthentification));
    };
  en.ServiceInstalle = [&A] { return A.ServiceNTEstInstalle(); };
  en.EnregistrerMotDePasseSPRDuService = [&A](const core::TypeMotDePasseCrypte& AMotDePasse) {
    return A.ParametresServiceNT().SetMotDePasse(AMotDePasse);
  };
  en.IdentifiantsServiceWeb = [] {
    const auto& source = SourceIdentifiantsServiceWeb();
    return source ? source() : std::pair<core::String, core::TypeMotDePasseCrypte>{};
  };
  en.Trace = &A.TraceApplication();
  en.Journaux = &A.JournauxEvenements();
  en.EstService = A.EstLanceCommeServiceNT();
  en.SurDisqueDistant = A.EstLanceSurDisqueDistant();
  en.ServeurHttpDemarre = [&A] { return A.ServeurHttp() && A.ServeurHttp()->Started(); };
  // The site goes down with the link (publication itself keeps the HTTP
  // server running); the state 14 of the return starts it again.
  en.ArreterServeurHttp = [&A, brut = &ALien] {
    if (A.ServeurHttp()) A.ServeurHttp()->Stop();
    // Nothing answers any more: the publication says so, and its event
    // tells the main window.
    if (auto* p = brut->Publication.Get(); p && p->GetSitePublie()) p->Arreter();
  };
  en.FermerFenetresOuvertes = [] {
    if (const auto& f = FenetrePrincipaleLien().FermerFenetresOuvertes) f();
  };
  // The client is made with the environment: it is read once it exists.
  en.LireBase = [brut = &ALien](std::string& AFlux, bool& AVersionsDifferentes) {
    return brut->NetClient && LireBase(*brut->NetClient->ClientDonnees, AFlux, AVersionsDifferentes);
  };
  en.FermerBase = FermerBase;
  en.TraiterDebutTraitementServeur = [&A] { A.TraiterDebutTraitementServeur(); };
  en.TraiterFinTraitementServeur = [&A] { A.TraiterFinTraitementServeur(); };
  en.SetNomBase = [](const core::String& ANom) {
    if (const auto& f = FenetrePrincipaleLien().SetNomBase) f(ANom);
  };
  en.RafraichirFenetrePrincipale = [] {
    if (const auto& f = FenetrePrincipaleLien().Rafraichir) f();
  };
  return en;
}

void InstallerNetClient(app::TApplicationServeurHttp& A, TLienServeur& ALien, TGestionnaireServeurHttp* AGestionnaire) {
  auto en = EnvironnementNetClient(A, ALien, AGestionnaire);
  ALien.NetClient = core::CreerRef<TFicheNetClient>(A.Boucle(), std::move(en));
  Enregistrer(ALien, IGestionClient::IID, static_cast<IGestionClient*>(ALien.NetClient.Get()));
}

// An unreadable key is traced and left unset: the client then refuses to connect.
void LireCleLien(app::TApplicationServeurHttp& A, serverlink::TKxClientDonnees& AClient) {
  std::string erreur;
  const auto cheminCle = A.ParametresServiceNT().GetFichierCleLien();
  if (cheminCle.empty()) return;
  if (auto cle = serverlink::LireFichierCleLien(platform::VersChemin(cheminCle), erreur))
    AClient.FCleLien = *cle;
  else
    A.TraceApplication().Tracer(u"Cl\u00E9 du lien illisible : " + platform::U16(erreur));
}

void ParametrerClient(app::TApplicationServeurHttp& A, serverlink::TKxClientDonnees& AClient,
                      serverlink::TXiTraceProtocole* ATraceProtocole) {
  AClient.FDiffuser = false;  // the server's address is known: no broadcast
  LireCleLien(A, AClient);
  // The protocol trace is kept while the "Reseau" trace is on.
  const app::TTraceSimple* reseau = app::TTraceSimple::Trouver(kTraceReseau);
  AClient.SetTraceProtocole(reseau && reseau->Niveau() > 0 ? ATraceProtocole : nullptr);
  // The link's own journal names orders, sizes and causes, never a secret.
  AClient.SurJournal = [&A](const std::string& ALigne) {
    const core::String ligne = platform::U16(ALigne);
    A.TraceApplication().Tracer(u"Lien", ligne);
    app::TTraceSimple::Tracer(kTraceReseau, ligne);
  };
  // Each stream's transfer, from its first part to its last byte.
  auto debut = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
  AClient.SurPreparerStream = [debut,
                               suite = std::move(AClient.SurPreparerStream)](serverlink::TypeGenreStream AGenre) {
    *debut = std::chrono::steady_clock::now();
    return suite ? suite(AGenre) : true;
  };
  AClient.SurLireStream = [debut, suite = std::move(AClient.SurLireStream)](std::string& AFlux,
                                                                            serverlink::TypeGenreStream AGenre) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *debut).count();
    app::TTraceSimple::Tracer(kTraceTempsTransfertFlux,
                              u"Flux " + platform::U16(std::to_string(static_cast<int>(AGenre))) + u" : " +
                                  platform::U16(std::to_string(AFlux.size())) + u" octets en " +
                                  platform::U16(std::to_string(ms)) + u" ms");
    return suite ? suite(AFlux, AGenre) : false;
  };
  // A service description refused at load would otherwise leave no trace.
  serverlink::SetJournalInvocation(
      [&A](const std::string& ALigne) { A.TraceApplication().Tracer(u"Lien", platform::U16(ALigne)); });
  // The program's link: orders made without an interlocutor go through its
  // client's own, which the client forgets as the connection ends.
  AClient.SurCommunicationPrete = [&AClient](core::Integer) {
    objectdb::DefinirInterlocuteurServeur(AClient.InterlocuteurServeur());
  };
}

// The users base as the server holds it, fetched once logged in and before
// the school base, through the link's users-base client: it replaces the
// copy held only when it reads whole and holds its built-in rows; otherwise
// the copy held stays, and the journal says why (never a login or a
// password).
void RecupererBaseUtilisateurs(app::TApplicationServeurHttp& A, TLienServeur& ALien) {
  auto* client = ALien.BaseUtilisateur.GetClient();
  if (!client || !ALien.NetClient || !ALien.FabriqueUtilisateurs) return;
  auto refuser = [&](const core::String& ACause) {
    // The copy kept writes through this connection from now on.
    if (ALien.Recus && ALien.Recus->Interlocuteur) ALien.Recus->Interlocuteur->SetIdentConnexion(client->IdentClient());
    const core::String ligne = u"Base des utilisateurs du serveur refus\u00E9e (" + ACause +
                               u") : la copie pr\u00E9c\u00E9dente est gard\u00E9e";
    A.TraceApplication().Tracer(u"Lien", ligne);
    A.JournauxEvenements().AjouterEvenement(u"Analyse", app::kPrioriteAnomalie, 1, ligne, u"Base des utilisateurs");
  };
  // The copy's own peer over that client: the copy's services go through it,
  // in the copy's context, which the school base's peer does not know.
  auto interlocuteur = std::make_unique<objectdb::TInterlocuteurServeur>(
      core::TRef<objectdb::ICommuniquantReseau>(client), client->IdentClient());
  std::unique_ptr<serverlink::TCommandeRecupererBaseUtilisateurs, core::TLibereur> ordre(
      core::Creer<serverlink::TCommandeRecupererBaseUtilisateurs>(interlocuteur.get()).release());
  ordre->SetTemporaire(false);  // the collector runs while the answer is awaited
  try {
    const core::TRef<core::IResultat> r = ordre->Executer(objectdb::TComportementSynchrone::Classe(), 0);
    if (r && r->GetEstUneErreur()) return refuser(r->GetMessage());
  } catch (const std::exception& e) {
    return refuser(platform::U16(e.what()));
  }
  core::String erreur;
  ordre->FFlux.SetPosition(0);
  auto copie = LireBaseUtilisateursRecue(*ALien.FabriqueUtilisateurs, ordre->FFlux, erreur);
  ordre.reset();  // its bytes wiped
  if (!copie) return refuser(erreur);
  interlocuteur->FContexteSerialisation = core::TRef<core::IInterface>(
      static_cast<objectdb::IContexteSerialisation*>(copie->Net()->ContexteSerialisation()));
  copie->Interlocuteur = std::move(interlocuteur);
  ALien.FabriqueUtilisateurs->FInterlocuteur = copie->Interlocuteur.get();
  try {
    ALien.FabriqueUtilisateurs->ApresInstanciation(*copie->NetBase);
  } catch (const std::exception& e) {
    // The copy is still read and kept current; it only cannot be written through.
    A.TraceApplication().Tracer(u"Lien",
                                u"Services de la base des utilisateurs indisponibles : " + platform::U16(e.what()));
  }
  ALien.FabriqueUtilisateurs->FInterlocuteur = nullptr;
  const auto nombre = copie->Xi()->XiUtilisateur()->NombreArticles();
  ALien.NetClient->SetBaseUtilisateurs(copie->Xi(), copie->Net());
  // The copy held goes once nothing points at it any more.
  std::swap(ALien.Recus, copie);
  copie.reset();
  A.TraceApplication().Tracer(u"Lien", u"Base des utilisateurs re\u00E7ue du serveur : " +
                                           platform::U16(std::to_string(nombre)) + u" utilisateurs");
  ALien.NetClient->ClientSurChangementBaseUtilisateurs();
}

// The program's copy of the users base, for its archives.
class TGestionBaseUtilisateursLien : public core::TObjetInterfacable,
                                     public virtual model::shared::IGestionBaseUtilisateurs {
 public:
  explicit TGestionBaseUtilisateursLien(TLienServeur& ALien) : core::TObjetInterfacable(true), FLien(ALien) {}
  core::String NomFichierBaseUtilisateurs() override { return {}; }
  bool FluxBaseUtilisateurs(std::vector<uint8_t>& AOctets) override {
    auto* base = FLien.NetBaseUtilisateurs();
    return base && base->GetEstChargee() && EcrireBaseUtilisateurs(*base, AOctets);
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::shared::IGestionBaseUtilisateurs>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  TLienServeur& FLien;
};

void InstallerModeExclusifServeur(app::TApplicationServeurHttp& A, TLienServeur& ALien) {
  A.FModeExclusifServeur = [brut = &ALien] {
    auto& c = *brut->NetClient->ClientDonnees;
    return c.GetActifTcp() && brut->NetClient->ModeExclusifEnCours();
  };
}

void InstallerIdle(app::TApplicationServeurHttp& A, TLienServeur& ALien, TGestionnaireServeurHttp* AGestionnaire) {
  A.FOnIdleProc = [g = AGestionnaire, &boucle = A.Boucle()] {
    bool fait = true;
    g->SurIdle(nullptr, fait);
    if (!fait) boucle.Poster([] {});  // another step at once
  };
  ALien.Minuteurs.push_back(A.Boucle().DemarrerMinuteur(std::chrono::milliseconds(kIntervalleControleFichiersMs),
                                                        [g = AGestionnaire] { g->SurTimerControleFichiersAlteres(); }));
}

// A server given on the command line is selected from the start.
void SelectionnerServeurDeLaCommande(app::TApplicationServeurHttp& A, TLienServeur& ALien,
                                     TGestionnaireServeurHttp* AGestionnaire) {
  const auto& c = A.Commande();
  if (!c.AdresseServeur || !c.PortServeur) return;
  ALien.Information->SetAdresseServeur(*c.AdresseServeur);
  ALien.Information->SetPortServeur(*c.PortServeur);
  AGestionnaire->SetEtat(TypeEtatVelmareServeurHttp::EPS_ServeurSelectionne);
}

// The super-user's password is the one the link logs in with, as the
// extended login of a service; without it there is no super-user.
void InstallerSourceSuperviseur(TLienServeur& ALien) {
  formats::shared::SetSourceMotDePasseSuperviseur(
      [info = ALien.Information]() -> std::optional<core::TypeMotDePasseCrypte> {
        if (!core::LoginsCryptesEgaux(info->GetLoginEtendu(), core::ChaineVersLoginCrypte(u"SPR"))) return {};
        return info->GetMotDePasseEtendu();
      });
}

// Each part made once those it points at exist; the manager, made before the
// database client, is handed it afterwards.
std::unique_ptr<TLienServeur> Demarrer(app::TApplicationServeurHttp& A) {
  auto l = std::make_unique<TLienServeur>();
  CreerTracesLien(app::TRegistre::Instance(), core::OptionsLibrairies(), A.Environnement().RepertoireDonnees,
                  A.Environnement().NomProgramme);
  l->TraceProtocole = serverlink::TXiTraceProtocole::CreerTableIndexee();
  l->Information = core::CreerRef<TInformationConnexion>();
  Enregistrer(*l, IInformationConnexion::IID, static_cast<IInformationConnexion*>(l->Information.Get()));
  InstallerSourceSuperviseur(*l);
  InstallerPublication(A, *l);
  auto eg = EnvironnementGestionnaire(A, *l);
  auto* gestionnaire = InstallerGestionnaire(A, *l, eg);
  InstallerNetClient(A, *l, gestionnaire);
  ParametrerClient(A, *l->NetClient->ClientDonnees, l->TraceProtocole.get());
  l->FabriqueUtilisateurs = core::CreerRef<TInstanciateurBaseUTIVLQClient>();
  Enregistrer(
      *l, model::shared::IGestionBaseUtilisateurs::IID,
      static_cast<model::shared::IGestionBaseUtilisateurs*>(core::CreerRef<TGestionBaseUtilisateursLien>(*l).Get()));
  InstallerModeExclusifServeur(A, *l);
  // A base is closed once the exclusive mode is given back, with its work
  // saved without a question when the program quits.
  basefiles::TGestionnaireFichier::RetourModeNormal() = [c = l->NetClient.Get()](bool APourQuitter) {
    return c->ChangerDeModeDeFonctionnement(TypeModeFonctionnement::ModeNormal,
                                            serverlink::TypeActionExclusive::ChangementManuel, APourQuitter);
  };
  // The server's saves for comparison stay under the data folder.
  TEnvironnementVerificationBases verification;
  verification.RacineSauvegardes = A.Environnement().RepertoireDonnees / "Sauvegardes";
  InstallerVerificationBases(std::move(verification));
  eg.NetClient = l->NetClient.Get();
  eg.RecupererBaseUtilisateurs = [&A, brut = l.get()] { RecupererBaseUtilisateurs(A, *brut); };
  gestionnaire->SetEnvironnement(std::move(eg));
  InstallerIdle(A, *l, gestionnaire);
  SelectionnerServeurDeLaCommande(A, *l, gestionnaire);
  return l;
}

void Arreter(app::TApplicationServeurHttp& A, std::unique_ptr<TLienServeur>& l) {
  if (!l) return;
  A.FOnIdleProc = nullptr;
  A.FModeExclusifServeur = nullptr;
  basefiles::TGestionnaireFichier::RetourModeNormal() = nullptr;
  for (auto id : l->Minuteurs) A.Boucle().ArreterMinuteur(id);
  if (l->NetClient) {
    l->NetClient->ClientDonnees->Desactiver();
    l->NetClient->ClientDonnees->SetTraceProtocole(nullptr);
  }
  objectdb::DefinirInterlocuteurServeur(nullptr);
  // The fetched copy's peer points at the connection's client: it goes first.
  if (l->NetClient) l->NetClient->SetBaseUtilisateurs(nullptr, nullptr);
  l->Recus.reset();
  DesinstallerVerificationBases();
  serverlink::SetJournalInvocation(nullptr);
  formats::shared::ReinitialiserSourceMotDePasseSuperviseur();
  for (const auto& g : l->Guids) core::TSingletonDictionnaireExtensions::SupprimerExtension(g);
  if (l->ServiceWeb) l->ServiceWeb->ArreterServeur();
  l.reset();
}

}  // namespace

TypeFenetrePrincipaleLien& FenetrePrincipaleLien() {
  static TypeFenetrePrincipaleLien fenetre;
  static const platform::EnregistrementEtat enregistrement("linkmanager.FenetrePrincipaleLien",
                                                           [] { fenetre = {}; });
  return fenetre;
}

void InstallerLienServeur(app::TApplicationServeurHttp& AApplication) {
  // The link belongs to the application it is installed on, held by its two
  // hooks: two applications in one process keep one link each.
  auto lien = std::make_shared<std::unique_ptr<TLienServeur>>();
  AApplication.FDemarrageLien = [lien](app::TApplicationServeurHttp& A) { *lien = Demarrer(A); };
  AApplication.FArretLien = [lien](app::TApplicationServeurHttp& A) { Arreter(A, *lien); };
}

}  // namespace linkmanager
