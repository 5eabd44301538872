// The function call of the web client on loopback: an authenticated session
// in mode 3, a scripted user session answering 4 KiB, against the server's
// small dynamic handler in the same run. The server runs its loop on one
// thread (one core), the client on another with one keep-alive connection.
// The server has the address black list as the program has it, with loopback
// not privileged: the dearest case, where every call is looked up in it.
#include <benchmark/benchmark.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

#include "bench/AppelSession.h"
#include "core/DictionnaireExtensions.h"
#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "web/protocol/ClientWebServeurHttp.h"
#include "web/protocol/CryptageParametres.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace {

using core::String;
using core::StringView;

class TSessionBanc : public web::protocol::ISessionUtilisateurXML {
 public:
  void Execute(webserver::typeEvenementAccesSurSite&, StringView AFonction, String& AReponse,
               web::protocol::TypeHttpErreurRequete&, StringView, bool, StringView, StringView, StringView,
               std::optional<webserver::TypeGenreEspace>) override {
    if (AFonction == u"Authentification") FAuthentifie = true;
    static const String reponse = u"<PageNotesReponse>" + String(4096, u'n') + u"</PageNotesReponse>";
    AReponse = reponse;
  }
  bool EstAuthentifie() const override { return FAuthentifie; }
  bool AExpire() const override { return false; }
  void ProvoquerExpirationSessionUtilisateur() override {}
  webserver::TypeGenreEspace GenreEspace() const override { return webserver::TypeGenreEspace::Espace_Professeur; }
  core::Cardinal NumeroAccesUtilisateur() const override { return 1; }
  core::Cardinal IdentAccesUtilisateur() const override { return 1; }
  core::Integer NombreChangementOnglet() const override { return 1; }
  String RenvoyerNomEspace() const override { return u"Professeur"; }
  String RenvoyerNomUtilisateur() const override { return u"Banc"; }

 private:
  bool FAuthentifie = false;
};

class TPublicationBanc : public core::TObjetInterfacable, public virtual webserver::IGestionPublicationServeurHttp {
 public:
  TPublicationBanc() : core::TObjetInterfacable(true) {}
  bool GetSitePublie() override { return true; }
  bool EspacePublie(webserver::TypeGenreEspace) override { return true; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<webserver::IGestionPublicationServeurHttp>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// The server on its own loop thread for the whole run.
struct Banc {
  platform::BoucleEvenements Boucle;
  std::unique_ptr<webserver::TKxServeurHttp> Serveur;
  std::unique_ptr<webserver::TBlackListServeurHttp> ListeNoire;
  std::unique_ptr<web::protocol::TClientWebServeurHttp> ClientWeb;
  core::TRef<TPublicationBanc> Publication = core::CreerRef<TPublicationBanc>();
  std::thread Fil;
  Banc() {
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        webserver::IGestionPublicationServeurHttp::IID, static_cast<webserver::IGestionPublicationServeurHttp*>(Publication.Get()));
    Serveur = std::make_unique<webserver::TKxServeurHttp>(&Boucle);
    Serveur->FCompression = false;
    Serveur->Aiguilleur().Lier(webserver::TypeGenreRequeteHttp::GRH_Get, platform::U16(bench::appel::kCheminPetit), std::make_shared<bench::appel::TPetitGestionnaire>());
    ListeNoire = std::make_unique<webserver::TBlackListServeurHttp>(Serveur.get());
    ListeNoire->FAdressesPrivilegiees.Ajouter(u"192.0.2.1");
    ClientWeb = std::make_unique<web::protocol::TClientWebServeurHttp>(
        [](core::Cardinal, StringView, StringView) { return std::make_unique<TSessionBanc>(); });
    ClientWeb->InstallerSurServeur(*Serveur);
    Serveur->Demarrer(u"127.0.0.1", 0);
    Fil = std::thread([this] { Boucle.Run(); });
  }
  ~Banc() {
    Boucle.Terminer();
    Fil.join();
    ListeNoire.reset();
    Serveur.reset();
    core::TSingletonDictionnaireExtensions::SupprimerExtension(webserver::IGestionPublicationServeurHttp::IID);
  }
};

Banc& LeBanc() {
  static Banc b;
  return b;
}

void BM_PetitGestionnaireDynamique(benchmark::State& state) {
  bench::appel::BouclePetitGestionnaire(state, LeBanc().Serveur->Port());
}
BENCHMARK(BM_PetitGestionnaireDynamique)->UseRealTime()->MinTime(1.0);

void BM_AppelFonctionAuthentifie(benchmark::State& state) {
  bench::appel::TConnexion c(LeBanc().Serveur->Port());
  bench::appel::TSessionNavigateur s;
  if (!s.Lire(c.Echanger(s.Appel(u"FonctionParametres"))) || !s.Lire(c.Echanger(s.Appel(u"Authentification")))) {
    state.SkipWithError("no session");
    return;
  }
  // The key the browser learns by the authentication; read on the server's thread.
  std::promise<String> cle;
  LeBanc().Boucle.Poster([&] { cle.set_value(LeBanc().ClientWeb->AnalyseRequeteXML().CleAESSessionDeNumero(s.Numero)); });
  s.Cle = cle.get_future().get();
  size_t octets = 0;
  for (auto _ : state) {
    const std::string r = c.Echanger(s.Appel(u"PageNotes"));
    octets += r.size();
    if (!s.Lire(r)) {
      state.SkipWithError("refused");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(octets));
}
BENCHMARK(BM_AppelFonctionAuthentifie)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
