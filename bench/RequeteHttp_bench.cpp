// The road of one request in the server, transport aside (TKxServeurHttp::
// Traiter on a parsed request): the small dynamic page and a 1 KiB file, each
// as a load generator sends it (one Host line) and as a browser does (a dozen
// header lines, a cookie, a forwarded address), with and without the request
// journal. What the request costs before and after its bytes reach the socket.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/BoucleEvenements.h"
#include "platform/HttpServeur.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/JournauxHttp.h"
#include "webserver/ReponseHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TraitementRequeteHttp.h"
#include "webserver/TypesMIME.h"

namespace {

namespace fs = std::filesystem;

class TPageDynamique : public webserver::TTraitementRequeteHttp {
 public:
  void ComposerReponse(webserver::TKxConnexionHttp& c, bool, webserver::TReponseHttp& r) override {
    r.TypeMime = webserver::TTypesMIME::C_TextPlain();
    r.Corps = u"bonjour " + c.GetArgument(u"nom") + u"\n";
  }
};

struct Banc {
  fs::path Dossier = fs::temp_directory_path() / ("quorvel_bench_requete_" + std::to_string(::getpid()));
  platform::BoucleEvenements Boucle;
  webserver::TKxServeurHttp Serveur{&Boucle};
  std::unique_ptr<webserver::TJournalHttpHtml> Journal;
  Banc() {
    fs::create_directories(Dossier);
    std::string page;
    for (int i = 0; page.size() < 1024; ++i) page += "<p class=\"ligne\">Eleve " + std::to_string(i) + "</p>\n";
    page.resize(1024);
    std::ofstream(Dossier / "petit.html", std::ios::binary) << page;
    // Unchanged for over a second, as served files are.
    fs::last_write_time(Dossier / "petit.html", fs::file_time_type::clock::now() - std::chrono::hours(1));
    Serveur.ListeChemins.Add(Dossier);
    Serveur.Aiguilleur().Lier(webserver::TypeGenreRequeteHttp::GRH_Get, u"/dynamique", std::make_shared<TPageDynamique>());
    Serveur.Aiguilleur().SetParDefaut(std::make_shared<webserver::TTraitementRequeteFichier>());
    webserver::TJournalHttp::SetDossierDonnees(Dossier);
    Journal = std::make_unique<webserver::TJournalHttpHtml>(u"Http", u"http.html", u"", u"", 100, false, u"");
  }
  ~Banc() {
    std::error_code ec;
    fs::remove_all(Dossier, ec);
  }
};

Banc& LeBanc() {
  static Banc b;
  return b;
}

platform::HttpRequete Requete(const std::string& cible, bool navigateur) {
  platform::HttpRequete r;
  r.Methode = "GET";
  r.Cible = cible;
  r.AdressePair = "127.0.0.1";
  r.PortPair = 40000;
  r.Entetes = {{"Host", "127.0.0.1:8080"}};
  if (!navigateur) return r;
  r.Entetes.insert(r.Entetes.end(),
                   {{"User-Agent", "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0"},
                    {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,image/avif,image/webp,*/*;q=0.8"},
                    {"Accept-Language", "fr-FR,fr;q=0.8,en-US;q=0.5,en;q=0.3"},
                    {"Accept-Encoding", "identity"},
                    {"Connection", "keep-alive"},
                    {"Cookie", "session=8f2c1e0a9b7d6c5e4f3a2b1c0d9e8f7a; espace=professeur; langue=fr"},
                    {"Referer", "http://127.0.0.1:8080/professeur.html"},
                    {"Upgrade-Insecure-Requests", "1"},
                    {"Sec-Fetch-Dest", "document"},
                    {"Sec-Fetch-Mode", "navigate"},
                    {"X-Forwarded-For", "198.51.100.7"},
                    {"Cache-Control", "max-age=0"}});
  return r;
}

void Traiter(benchmark::State& state, const std::string& cible) {
  auto& banc = LeBanc();
  banc.Serveur.FJournal = state.range(1) ? banc.Journal.get() : nullptr;
  const platform::HttpRequete r = Requete(cible, state.range(0) != 0);
  size_t octets = 0;
  for (auto _ : state) {
    platform::HttpReponse s;
    banc.Serveur.Traiter(r, s);
    octets += s.Corps.size();
    if (s.Statut != 200) state.SkipWithError("status");
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(octets));
}

void BM_PageDynamique(benchmark::State& state) { Traiter(state, "/dynamique?nom=x"); }
void BM_Fichier1Kio(benchmark::State& state) { Traiter(state, "/petit.html"); }

// Arguments: browser headers (0/1), request journal (0/1).
BENCHMARK(BM_PageDynamique)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"navigateur", "journal"});
BENCHMARK(BM_Fichier1Kio)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"navigateur", "journal"});

}  // namespace

BENCHMARK_MAIN();
