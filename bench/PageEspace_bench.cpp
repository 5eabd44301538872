// A space page's GET ("/professeur.html", with its checks and the page
// composed line by line) beside a 1 KiB static file, both through the
// server's whole road transport aside, as a browser sends them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/BoucleEvenements.h"
#include "platform/HttpServeur.h"
#include "web/protocol/PublicationReglable_test.h"
#include "web/protocol/TTraitementRequeteEspace.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TraitementRequeteHttp.h"

namespace {

namespace fs = std::filesystem;


struct Banc {
  fs::path Dossier = fs::temp_directory_path() / ("quorvel_bench_espace_" + std::to_string(::getpid()));
  platform::BoucleEvenements Boucle;
  webserver::TKxServeurHttp Serveur{&Boucle};
  core::TRef<web::protocol::test::TPublicationReglable> Publication = web::protocol::test::TPublicationReglable::Enregistrer();
  Banc() {
    fs::create_directories(Dossier);
    std::string page;
    for (int i = 0; page.size() < 1024; ++i) page += "<p class=\"ligne\">Eleve " + std::to_string(i) + "</p>\n";
    page.resize(1024);
    std::ofstream(Dossier / "petit.html", std::ios::binary) << page;
    fs::last_write_time(Dossier / "petit.html", fs::file_time_type::clock::now() - std::chrono::hours(1));
    Serveur.ListeChemins.Add(Dossier);
    Serveur.FDesactiverFiltreFichiers = true;
    Serveur.Aiguilleur().SetParDefaut(std::make_shared<webserver::TTraitementRequeteFichier>());
    for (int e = 0; e <= 13; ++e) Publication->Publies.Inclure(static_cast<webserver::TypeGenreEspace>(e));
    web::protocol::THttpNavigateur::InitialisationNavigateurCompatibilite();
    web::protocol::TypeContextePagesEspace c;
    c.ControleNavigateur = [] { return true; };
    c.NomEtablissement = [] { return core::String(u"Lycée Victor Hugo"); };
    c.Version = [] { return core::String(u"2010 - 12.0.0.17"); };
    web::protocol::LierPagesEspace(Serveur.Aiguilleur(), c);
  }
  ~Banc() {
    web::protocol::test::TPublicationReglable::Retirer();
    std::error_code ec;
    fs::remove_all(Dossier, ec);
  }
};

Banc& LeBanc() {
  static Banc b;
  return b;
}

platform::HttpRequete Requete(const std::string& cible) {
  platform::HttpRequete r;
  r.Methode = "GET";
  r.Cible = cible;
  r.AdressePair = "127.0.0.1";
  r.PortPair = 40000;
  r.Entetes = {{"Host", "127.0.0.1:8080"},
               {"User-Agent", "Mozilla/5.0 (X11; Linux x86_64; rv:120.0) Gecko/20100101 Firefox/120.0"},
               {"Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8"},
               {"Accept-Language", "fr-FR,fr;q=0.8,en-US;q=0.5,en;q=0.3"},
               {"Accept-Encoding", "identity"},
               {"Connection", "keep-alive"}};
  return r;
}

void Servir(benchmark::State& state, const std::string& cible) {
  auto& b = LeBanc();
  const platform::HttpRequete r = Requete(cible);
  size_t octets = 0;
  for (auto _ : state) {
    platform::HttpReponse rep;
    b.Serveur.Traiter(r, rep);
    octets = rep.Corps.size();
    benchmark::DoNotOptimize(rep.Corps.data());
  }
  state.counters["octets"] = static_cast<double>(octets);
  state.SetItemsProcessed(state.iterations());
}

void BM_PageEspaceProfesseur(benchmark::State& state) { Servir(state, "/professeur.html"); }
void BM_Fichier1Kio(benchmark::State& state) { Servir(state, "/petit.html"); }

}  // namespace

BENCHMARK(BM_PageEspaceProfesseur);
BENCHMARK(BM_Fichier1Kio);
BENCHMARK_MAIN();
