// The web server's link to the simulated database server, end to end in
// one process (tests/lien/BancLien.h), on the demo base (600 students):
// - BM_DemarrageJusquAPublication: the service's start, from the settings
//   to the published base (the whole road of the link manager: connection,
//   login, the base stream loaded into the web server's base, publication);
// - BM_ChargerFichierEtDemarrerHttp: the reference, the same base file
//   loaded in this process and an HTTP server started on loopback;
// - BM_CommandesDiffusees: N changes made on the server as another client
//   would (label changes, 1000 to a transaction), until the web server's base
//   in memory holds the last one; the counter "direct_ms" is the server's
//   own share, applying them to its base (with its commit), and "rapport"
//   the whole over that share.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>
#include <stdexcept>

#include "app/Application.h"
#include "formats/product/NetBaseVlq.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "tests/lien/BancLien.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"
#include "webserver/ServeurHttp.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using E = linkmanager::TypeEtatVelmareServeurHttp;

struct TBanc {
  fs::path Dossier = fs::temp_directory_path() / ("bench_lien_" + std::to_string(::getpid()));
  tests::lien::TBancLien Lien{Dossier, QUORVEL_SOURCE_DIR, 600};
  fs::path Copie = Dossier / "copie.vlq";

  TBanc() {
    std::string erreur;
    if (!Lien.DemarrerServeur(erreur)) throw std::runtime_error(erreur);
    // The server holds its file locked: the in-process load reads a copy.
    fs::copy_file(Lien.Serveur().CheminBase(), Copie, fs::copy_options::overwrite_existing);
  }
  ~TBanc() {
    std::error_code ec;
    fs::remove_all(Dossier, ec);
  }
  bool Publie() { return Lien.Etat() == E::EPS_EnEdition && Lien.HttpDemarre() && Lien.BaseWeb(); }
  void Publier(benchmark::State& state) {
    std::string erreur;
    if (!Lien.DemarrerServeurWeb(erreur)) state.SkipWithError(erreur.c_str());
    if (!Lien.Pomper([&] { return Publie(); }, 60s)) state.SkipWithError("base non publiée");
  }
};

std::unique_ptr<TBanc> GBanc;
TBanc& Banc() {
  if (!GBanc) GBanc = std::make_unique<TBanc>();
  return *GBanc;
}

void BM_DemarrageJusquAPublication(benchmark::State& state) {
  TBanc& banc = Banc();
  for (auto _ : state) {
    banc.Publier(state);
    state.PauseTiming();
    banc.Lien.ArreterServeurWeb();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DemarrageJusquAPublication)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ChargerFichierEtDemarrerHttp(benchmark::State& state) {
  TBanc& banc = Banc();
  const std::string fichier = banc.Copie.string();
  for (auto _ : state) {
    auto base = demobase::ChargerBaseDemo(fichier);
    webserver::TKxServeurHttp serveur(&platform::BouclePrincipale());
    try {
      serveur.Demarrer(u"127.0.0.1", 0);
    } catch (const webserver::EServeurHttp& e) {
      state.SkipWithError(e.what());
    }
    benchmark::DoNotOptimize(base.get());
    state.PauseTiming();
    serveur.Arreter();
    base.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ChargerFichierEtDemarrerHttp)->Unit(benchmark::kMillisecond)->UseRealTime();

constexpr int64_t kParTransaction = 1000;
constexpr size_t kLignes = 100;

void BM_CommandesDiffusees(benchmark::State& state) {
  TBanc& banc = Banc();
  if (!banc.Publie()) banc.Publier(state);
  auto& serveur = banc.Lien.Serveur();
  auto categories = model::contracts::Acceder<model::contracts::IServiceCategorieCahierDeTexte>(serveur.ServicesBase());
  // The changes go round kLignes rows, as a school's spread over its tables.
  std::string erreur;
  std::vector<core::Cardinal> numeros(kLignes);
  if (!serveur.ModifierCommeAutreClient(
          [&] {
            for (size_t k = 0; k < numeros.size(); ++k)
              if (auto r = categories->Creer(u"Diffusion " + platform::U16(std::to_string(state.range(0))) + u"-" + platform::U16(std::to_string(k)), numeros[k]))
                throw core::EResultat(r);
          },
          erreur))
    state.SkipWithError(erreur.c_str());
  auto present = [&] {
    auto* b = banc.Lien.BaseWeb();
    if (!b) return false;
    for (const core::Cardinal c : b->BaseXiVlq()->XiCategorieCahierDeTexte()->NumerosArticles())
      if (c == numeros.back()) return true;
    return false;
  };
  if (!banc.Lien.Pomper(present, 60s)) state.SkipWithError("catégories non reçues");
  const int64_t n = state.range(0);
  double direct = 0, total = 0;
  int tour = 0;
  for (auto _ : state) {
    ++tour;
    // Labels are unique across runs: the table's label index refuses a repeat.
    const core::String prefixe = u"Diffusion " + platform::U16(std::to_string(n)) + u"." + platform::U16(std::to_string(tour)) + u".";
    const core::String dernier = prefixe + platform::U16(std::to_string(n));
    const auto t0 = std::chrono::steady_clock::now();
    // Transactions of at most kParTransaction changes, sent one after another.
    bool ok = true;
    for (int64_t debut = 1; ok && debut <= n; debut += kParTransaction) {
      const int64_t fin = std::min(n, debut + kParTransaction - 1);
      ok = serveur.ModifierCommeAutreClient(
          [&] {
            for (int64_t i = debut; i <= fin; ++i) {
              const core::String libelle = i == n ? dernier
                                                  : prefixe + platform::U16(std::to_string(i));
              if (auto r = categories->ModifierLibelle(numeros[static_cast<size_t>(i) % kLignes], libelle))
                throw core::EResultat(r);
            }
          },
          erreur);
    }
    const auto t1 = std::chrono::steady_clock::now();
    if (!ok) state.SkipWithError(erreur.c_str());
    auto* xi = banc.Lien.BaseWeb() ? banc.Lien.BaseWeb()->BaseXiVlq() : nullptr;
    if (!xi || !banc.Lien.Pomper([&] { return xi->XiCategorieCahierDeTexte()->Get(numeros[static_cast<size_t>(n) % kLignes]).Libelle == dernier; }, 300s))
      state.SkipWithError("changements non reçus");
    const auto t2 = std::chrono::steady_clock::now();
    direct += std::chrono::duration<double, std::milli>(t1 - t0).count();
    total += std::chrono::duration<double, std::milli>(t2 - t0).count();
  }
  state.counters["direct_ms"] = direct / tour;
  state.counters["rapport"] = direct > 0 ? total / direct : 0;
  state.counters["commandes"] = static_cast<double>(n);
}
BENCHMARK(BM_CommandesDiffusees)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  GBanc.reset();  // before the process's singletons
  benchmark::Shutdown();
  return 0;
}
