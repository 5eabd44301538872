#include "linkmanager/InstallationLien.h"

#include <chrono>

#include "app/Application.h"
#include "app/Journaux.h"
#include "app/ListeNetBases.h"
#include "app/OptionsApplicationServeurHttp.h"
#include "app/ParametresApplication.h"
#include "basefiles/InstanciateurBaseServeurHttp.h"
#include "core/DictionnaireExtensions.h"
#include "core/FormateurBinaire.h"
#include "formats/product/NetBaseVlq.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/EcnNetClient.h"
#include "linkmanager/GestionnaireServeurHttp.h"
#include "objectdb/Interlocuteurs.h"
#include "platform/BoucleEvenements.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "serverlink/CleLien.h"
#include "serverlink/InvocationService.h"
#include "webserver/ServeurHttp.h"
#include "webserver/WebService.h"

namespace linkmanager {

namespace {

struct TLienServeur {
  core::TRef<TInformationConnexion> Information;
  core::TRef<TAdminGestionPublicationServeurHttp> Publication;
  core::TRef<TFicheNetClient> NetClient;
  // Outlives the manager, which only points at it.
  std::unique_ptr<webserver::TVlqWebService> ServiceWeb;
  core::TRef<TGestionnaireServeurHttp> Gestionnaire;
  std::vector<core::TGUID> Guids;
  std::vector<platform::BoucleEvenements::IdMinuteur> Minuteurs;
};
std::unique_ptr<TLienServeur>& Lien() {
  static std::unique_ptr<TLienServeur> l;
  return l;
}

// The base stream into the web server's base of rank 0, whose services then
// reach the database server through the process's server interlocutor.
bool LireBase(const std::string& AFlux, bool& AVersionsDifferentes) {
  auto* base = dynamic_cast<formats::product::TNetBaseVlq*>(app::GetListeNetBases().GetNetBase(0));
  if (!base) return false;
  std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, nullptr, false));
  auto* m = static_cast<core::TMemoryStream*>(f->Stream());
  m->Write(AFlux.data(), static_cast<core::Integer>(AFlux.size()));
  m->SetPosition(0);
  const auto r = formats::product::LireBaseRecue(*base, *f);
  AVersionsDifferentes = r.Resultat == formats::product::TypeResultatBaseRecue::brVersionsIncompatibles;
  if (!r.Reussie()) return false;
  if (auto* i = dynamic_cast<objectdb::TInterlocuteurServeur*>(objectdb::InterlocuteurServeur())) {
    i->FContexteSerialisation =
        core::TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(base->ContexteSerialisation()));
  }
  // Its lists ask the server synchronously: not from inside the stream's
  // own read handler.
  platform::BouclePrincipale().Poster([] {
    auto* b = dynamic_cast<formats::product::TNetBaseVlq*>(app::GetListeNetBases().GetNetBase(0));
    if (b && app::GetListeNetBases().NetBaseChargee(0))
      basefiles::TInstanciateurBaseServeurHttp::InstallerProxies(*b, objectdb::InterlocuteurServeur());
  });
  return true;
}

void FermerBase() {
  if (app::GetListeNetBases().NetBaseChargee(0)) app::GetListeNetBases().GetNetBase(0)->FermerBase();
}

void Demarrer(app::TApplicationServeurHttp& A) {
  auto l = std::make_unique<TLienServeur>();
  auto& boucle = A.Boucle();
  auto enregistrer = [&](const core::TGUID& g, core::IInterface* i) {
    core::TSingletonDictionnaireExtensions::AjouterExtension(g, i);
    l->Guids.push_back(g);
  };
  l->Information = core::CreerRef<TInformationConnexion>();
  enregistrer(IInformationConnexion::IID, static_cast<IInformationConnexion*>(l->Information.Get()));

  TypeEnvironnementPublication ep;
  ep.ServeurHttp = A.ServeurHttp();
  ep.AdresseEcoute = A.AdresseEcoute();
  ep.Trace = &A.TraceApplication();
  ep.Journaux = &A.JournauxEvenements();
  ep.BlackList = A.ServeurHttp() && A.ServeurHttp()->ServeurCore() ? A.ServeurHttp()->ServeurCore()->FBlackList : nullptr;
  TLienServeur* brut = l.get();
  ep.GestionClient = [brut]() -> IGestionClient* { return brut->NetClient.Get(); };
  ep.DetruireLesSessionsUtilisateurs = [&A] {
    if (A.ClientWeb()) A.ClientWeb()->DetruireLesSessionsUtilisateurs();
  };
  ep.ProcedureIdle = &A.FOnIdleProc;
  const auto keepAlive = [&A](TypeGestionKeepAlive AGestion) {
    if (auto* s = A.ServeurHttp() ? A.ServeurHttp()->ServeurCore() : nullptr) s->FGestionKeepAlive = AGestion;
  };
  ep.AppliquerKeepAlive = keepAlive;
  l->Publication = core::CreerRef<TAdminGestionPublicationServeurHttp>(&A.Parametres(), std::move(ep));
  keepAlive(l->Publication->GetKeepAlive());  // the stored policy, from the start
  enregistrer(webserver::IGestionPublicationServeurHttp::IID,
              static_cast<webserver::IGestionPublicationServeurHttp*>(l->Publication.Get()));

  TypeEnvironnementGestionnaire eg;
  eg.Trace = &A.TraceApplication();
  eg.ServeurHttp = A.ServeurHttp() ? A.ServeurHttp()->ServeurCore() : nullptr;
  eg.InformationConnexion = l->Information.Get();
  eg.GestionPublication = l->Publication.Get();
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
  eg.Reveiller = [&boucle, brut](uint32_t ms) {
    brut->Minuteurs.push_back(boucle.DemarrerMinuteur(std::chrono::milliseconds(ms), [] {}, false));
  };
  // Declares the published files and checks them.
  l->ServiceWeb = CreerServiceWebENT(boucle);
  l->Gestionnaire = core::CreerRef<TGestionnaireServeurHttp>(eg, l->ServiceWeb.get());
  auto* gestionnaire = l->Gestionnaire.Get();
  enregistrer(IGestionServeurHttp::IID, static_cast<IGestionServeurHttp*>(gestionnaire));
  l->Publication->SetGestionServeurHttp(gestionnaire);

  TypeEnvironnementNetClient en;
  en.GestionServeurHttp = gestionnaire;
  en.GestionPublication = l->Publication.Get();
  en.Trace = &A.TraceApplication();
  en.Journaux = &A.JournauxEvenements();
  en.EstService = A.EstLanceCommeServiceNT();
  en.SurDisqueDistant = A.EstLanceSurDisqueDistant();
  en.ServeurHttpDemarre = [&A] { return A.ServeurHttp() && A.ServeurHttp()->Started(); };
  // The site goes down with the link (publication itself keeps the HTTP
  // server running); the state 14 of the return starts it again.
  en.ArreterServeurHttp = [&A] {
    if (A.ServeurHttp()) A.ServeurHttp()->Stop();
  };
  en.LireBase = LireBase;
  en.FermerBase = FermerBase;
  en.TraiterDebutTraitementServeur = [&A] { A.TraiterDebutTraitementServeur(); };
  en.TraiterFinTraitementServeur = [&A] { A.TraiterFinTraitementServeur(); };
  l->NetClient = core::CreerRef<TFicheNetClient>(boucle, std::move(en));
  enregistrer(IGestionClient::IID, static_cast<IGestionClient*>(l->NetClient.Get()));
  auto& client = *l->NetClient->ClientDonnees;
  client.FDiffuser = false;  // the server's address is known: no broadcast
  std::string erreur;
  const auto cheminCle = A.ParametresServiceNT().GetFichierCleLien();
  if (!cheminCle.empty()) {
    if (auto cle = serverlink::LireFichierCleLien(platform::VersChemin(cheminCle), erreur))
      client.FCleLien = *cle;
    else
      A.TraceApplication().Tracer(u"Cl\u00E9 du lien illisible : " + platform::U16(erreur));
  }
  // The link's own journal names orders, sizes and causes, never a secret.
  client.SurJournal = [&A](const std::string& ALigne) { A.TraceApplication().Tracer(u"Lien", platform::U16(ALigne)); };
  // A service description refused at load would otherwise leave no trace.
  serverlink::SetJournalInvocation(
      [&A](const std::string& ALigne) { A.TraceApplication().Tracer(u"Lien", platform::U16(ALigne)); });
  client.SurCommunicationPrete = [&client](core::Integer AIdent) {
    objectdb::DefinirInterlocuteurServeur(std::make_unique<objectdb::TInterlocuteurServeur>(
        core::TRef<objectdb::ICommuniquantReseau>(&client), AIdent));
  };

  A.FModeExclusifServeur = [brut] {
    auto& c = *brut->NetClient->ClientDonnees;
    return c.GetActifTcp() && brut->NetClient->ModeExclusifEnCours();
  };

  eg.NetClient = l->NetClient.Get();
  gestionnaire->SetEnvironnement(std::move(eg));

  A.FOnIdleProc = [g = gestionnaire, &boucle] {
    bool fait = true;
    g->SurIdle(nullptr, fait);
    if (!fait) boucle.Poster([] {});  // another step at once
  };
  l->Minuteurs.push_back(boucle.DemarrerMinuteur(std::chrono::milliseconds(kIntervalleControleFichiersMs),
                                                 [g = gestionnaire] { g->SurTimerControleFichiersAlteres(); }));
  const auto& c = A.Commande();
  if (c.AdresseServeur && c.PortServeur) {
    l->Information->SetAdresseServeur(*c.AdresseServeur);
    l->Information->SetPortServeur(*c.PortServeur);
    gestionnaire->SetEtat(TypeEtatVelmareServeurHttp::EPS_ServeurSelectionne);
  }
  Lien() = std::move(l);
}

void Arreter(app::TApplicationServeurHttp& A) {
  auto& l = Lien();
  if (!l) return;
  A.FOnIdleProc = nullptr;
  A.FModeExclusifServeur = nullptr;
  for (auto id : l->Minuteurs) A.Boucle().ArreterMinuteur(id);
  if (l->NetClient) l->NetClient->ClientDonnees->Desactiver();
  objectdb::DefinirInterlocuteurServeur(nullptr);
  serverlink::SetJournalInvocation(nullptr);
  for (const auto& g : l->Guids) core::TSingletonDictionnaireExtensions::SupprimerExtension(g);
  if (l->ServiceWeb) l->ServiceWeb->ArreterServeur();
  l.reset();
}

}  // namespace

void InstallerLienServeur(app::TApplicationServeurHttp& AApplication) {
  AApplication.FDemarrageLien = Demarrer;
  AApplication.FArretLien = Arreter;
}

}  // namespace linkmanager
