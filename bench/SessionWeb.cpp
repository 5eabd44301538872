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

#include "core/DictionnaireExtensions.h"
#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "webclient/ClientWebServeurHttp.h"
#include "webclient/CryptageParametres.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace {

using core::String;
using core::StringView;

class TSessionBanc : public webclient::ISessionUtilisateurXML {
 public:
  void Execute(webserver::typeEvenementAccesSurSite&, StringView AFonction, String& AReponse,
               webclient::TypeHttpErreurRequete&, StringView, bool, StringView, StringView, StringView,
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

class TPetit : public webserver::TTraitementRequeteHttp {
 public:
  void ComposerReponse(webserver::TKxConnexionHttp&, bool, webserver::TReponseHttp& r) override { r.Corps = u"ok"; }
};

// The server on its own loop thread for the whole run.
struct Banc {
  platform::BoucleEvenements Boucle;
  std::unique_ptr<webserver::TKxServeurHttp> Serveur;
  std::unique_ptr<webserver::TBlackListServeurHttp> ListeNoire;
  std::unique_ptr<webclient::TClientWebServeurHttp> ClientWeb;
  core::TRef<TPublicationBanc> Publication = core::CreerRef<TPublicationBanc>();
  std::thread Fil;
  Banc() {
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        webserver::IGestionPublicationServeurHttp::IID, static_cast<webserver::IGestionPublicationServeurHttp*>(Publication.Get()));
    Serveur = std::make_unique<webserver::TKxServeurHttp>(&Boucle);
    Serveur->FCompression = false;
    Serveur->Aiguilleur().Lier(webserver::TypeGenreRequeteHttp::GRH_Get, u"/ok", std::make_shared<TPetit>());
    ListeNoire = std::make_unique<webserver::TBlackListServeurHttp>(Serveur.get());
    ListeNoire->FAdressesPrivilegiees.Ajouter(u"192.0.2.1");
    ClientWeb = std::make_unique<webclient::TClientWebServeurHttp>(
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

// One keep-alive connection; each call gives the answer's body, "" on failure.
class Connexion {
 public:
  explicit Connexion(uint16_t port) : FConnexion(port) {}
  std::string Echanger(const std::string& requete) {
    const std::string reponse = FConnexion.Echanger(requete);
    const size_t fin = reponse.find("\r\n\r\n");
    return fin == std::string::npos ? std::string{} : reponse.substr(fin + 4);
  }

 private:
  webserver::test::ConnexionGardee FConnexion;
};

std::string Hex(std::string_view s) {
  static const char* k = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : s) {
    if (std::isalnum(c)) {
      r.push_back(static_cast<char>(c));
    } else {
      r += '%';
      r += k[c >> 4];
      r += k[c & 15];
    }
  }
  return r;
}

// A browser's session: its number, key and order.
struct Session {
  uint64_t Numero = 0, Ordre = 0;
  String Cle;
  std::string Appel(StringView AFonction) {
    const String ordre = webclient::CrypterParametre(platform::U16(std::to_string(Ordre + 1)), Cle, false, webclient::kModeRijndaelUtf8);
    std::string s = std::to_string(Numero);
    s.insert(0, 5 - s.size(), '0');
    const std::string corps = "espace=1&session=" + std::to_string(Numero) + "&numeroordrecommunication=" + platform::U8(ordre) +
                              "&nomdefonction=" + platform::U8(AFonction) + "&parametre=" +
                              Hex(platform::U8(webclient::CrypterParametre(u"<P/>", Cle, false, webclient::kModeClientLeger)));
    return "POST /appelfonctionz" + s + "n" + platform::U8(ordre) + "y HTTP/1.1\r\nHost: b\r\nContent-Type: "
           "application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(corps.size()) + "\r\n\r\n" + corps;
  }
  bool Lire(const std::string& AReponse) {
    const String r = platform::U16(AReponse);
    const size_t a = r.find(u"##"), b = r.find(u"&&");
    if (a == String::npos || b == String::npos || r.starts_with(u"0##")) return false;
    Numero = std::stoull(platform::U8(r.substr(0, a)));
    const String ordre = webclient::DecrypterParametre(r.substr(a + 2, b - a - 2), Cle, false, webclient::kModeRijndaelUtf8);
    if (ordre.empty()) return false;
    Ordre = std::stoull(platform::U8(ordre));
    return true;
  }
};

void BM_PetitGestionnaireDynamique(benchmark::State& state) {
  Connexion c(LeBanc().Serveur->Port());
  const std::string requete = "GET /ok HTTP/1.1\r\nHost: b\r\n\r\n";
  for (auto _ : state)
    if (c.Echanger(requete) != "ok") state.SkipWithError("answer");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PetitGestionnaireDynamique)->UseRealTime()->MinTime(1.0);

void BM_AppelFonctionAuthentifie(benchmark::State& state) {
  Connexion c(LeBanc().Serveur->Port());
  Session s;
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
