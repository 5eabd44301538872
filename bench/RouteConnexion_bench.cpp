// The login road on loopback: the web server program, fed by the simulated
// database server with the demo school, serves the space page, the three
// login calls and the holidays page to one browser after another. Beside
// it, in the same run, round trips to a 1 KiB static file of the same
// server. The program serves on its single main thread: one core.
//
// Counters: "connexions/s" for the road; "equivalents/s" for the file,
// five round trips counting as one login (the road is five requests).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "platform/Texte.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"

namespace {

namespace fs = std::filesystem;
using tests::route::TBancRoute;

constexpr char kFichier[] = "/banc1k.txt";

fs::path Programme() {
  if (const char* p = std::getenv("QUORVEL_SERVEURHTTP")) return p;
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "serveurhttp";
}

// One bench for the whole run, stopped at exit.
struct TBancPartage {
  fs::path Dossier;
  std::unique_ptr<TBancRoute> Banc;
  tests::route::TCompteDemo Parent;
  std::string Erreur;
  TBancPartage() {
    char modele[] = "/tmp/banc-route-XXXXXX";
    if (!::mkdtemp(modele)) {
      Erreur = "dossier temporaire";
      return;
    }
    Dossier = modele;
    Banc = std::make_unique<TBancRoute>(Dossier, QUORVEL_SOURCE_DIR, Programme());
    if (!Banc->Demarrer(Erreur)) return;
    Parent = Banc->Compte("parent");
    std::ofstream(Dossier / "donnees" / "wwwroot" / (kFichier + 1)) << std::string(1024, 'x');
  }
  ~TBancPartage() {
    Banc.reset();
    std::error_code ec;
    if (!Dossier.empty()) fs::remove_all(Dossier, ec);
  }
  bool Pret() const { return Banc && Erreur.empty() && !Parent.Login.empty(); }
};

// The bench, or null once the run is told why it cannot be measured.
TBancPartage* Banc(benchmark::State& AEtat) {
  static TBancPartage banc;
  if (banc.Pret()) return &banc;
  AEtat.SkipWithError(banc.Erreur.empty() ? "no demo parent account" : banc.Erreur.c_str());
  return nullptr;
}

void BM_RouteConnexion(benchmark::State& AEtat) {
  TBancPartage* banc = Banc(AEtat);
  if (!banc) return;
  auto& b = *banc;
  const uint16_t port = b.Banc->PortHttp();
  bool ok = true;
  b.Banc->Client([&] {
    for (auto _ : AEtat) {
      tests::route::Get(port, "/parent.html");
      tests::route::TNavigateur n(port, 2);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
      core::String challenge;
      n.Identifier(b.Parent.Login, challenge);
      n.Authentifier(challenge, b.Parent.MotDePasse);
      const auto page = n.Appeler(u"PageVacances", u"<PageVacances/>");
      ok = ok && n.Cle().size() == 16 && page.Xml.find(u"<PageVacancesReponse") != core::String::npos;
    }
  }, std::chrono::seconds(600));
  if (!ok) AEtat.SkipWithError("a login of the road failed");
  AEtat.counters["connexions/s"] = benchmark::Counter(static_cast<double>(AEtat.iterations()), benchmark::Counter::kIsRate);
}
// Each login takes a session slot for 30 minutes: fewer than the 9999 slots.
BENCHMARK(BM_RouteConnexion)->Iterations(3000)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_FichierStatique1Kio(benchmark::State& AEtat) {
  TBancPartage* banc = Banc(AEtat);
  if (!banc) return;
  auto& b = *banc;
  const uint16_t port = b.Banc->PortHttp();
  bool ok = true;
  b.Banc->Client([&] {
    for (auto _ : AEtat) ok = ok && tests::route::Get(port, kFichier).Corps.size() == 1024;
  }, std::chrono::seconds(600));
  if (!ok) AEtat.SkipWithError("the static file was not served");
  AEtat.counters["equivalents/s"] =
      benchmark::Counter(static_cast<double>(AEtat.iterations()) / 5, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FichierStatique1Kio)->Iterations(15000)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
