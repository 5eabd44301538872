// What the address black list costs each request, against a full list of
// remote addresses (its default cap, 10,000): the check that every request
// makes, and the event that a function call records (an accepted page costs
// nothing, a refused one scores). Fixed iteration counts, so that
// bench/instructions_banc.sh gives instructions per call: set them beside
// bench/http/instructions_requete.sh's small dynamic page. The first case
// also fills the list: take away Banc::Banc (pass it as a pattern); take
// BM_ConnexionSeule away from BM_VerificationConnexionDistante. An address
// that is not on the list costs a little more or less from run to run: the
// hash is seeded afresh in each process.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Types.h"
#include "platform/BoucleEvenements.h"
#include "platform/HttpServeur.h"
#include "platform/Texte.h"
#include "webserver/BlackListServeurHttp.h"
#include "webserver/ServeurHttp.h"

namespace {

using webserver::typeEvenementAccesSurSite;
constexpr int kIterations = 100000;

struct Banc {
  webserver::TBlackListServeurHttp Liste;
  std::vector<core::String> Adresses;
  Banc() {
    for (size_t i = 0; i < webserver::TBlackListServeurHttp::kNombreMaxClientsParDefaut; ++i)
      Adresses.push_back(platform::U16("10." + std::to_string(i >> 16 & 255) + "." + std::to_string(i >> 8 & 255) +
                                       "." + std::to_string(i & 255)));
    for (const auto& a : Adresses)
      Liste.AjouterEvenementSurBlackList(a, typeEvenementAccesSurSite::E_A_AccesSurPagePriveRefuse);
  }
};

Banc& LeBanc() {
  static Banc b;
  return b;
}

// The check of each address of the list in turn.
void VerifierLesAdresses(benchmark::State& state, Banc& b) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(b.Liste.EnBlackList(b.Adresses[i]));
    if (++i == b.Adresses.size()) i = 0;
  }
}

void BM_VerificationAdresseDistante(benchmark::State& state) { VerifierLesAdresses(state, LeBanc()); }
BENCHMARK(BM_VerificationAdresseDistante)->Iterations(kIterations);

void BM_VerificationBoucleLocale(benchmark::State& state) {
  Banc& b = LeBanc();
  const core::String boucle = u"127.0.0.1";
  for (auto _ : state) benchmark::DoNotOptimize(b.Liste.EnBlackList(boucle));
}
BENCHMARK(BM_VerificationBoucleLocale)->Iterations(kIterations);

// Another address of 127/8: the whole dotted quad is read.
void BM_VerificationAutreBoucleLocale(benchmark::State& state) {
  Banc& b = LeBanc();
  const core::String boucle = u"127.0.0.2";
  for (auto _ : state) benchmark::DoNotOptimize(b.Liste.EnBlackList(boucle));
}
BENCHMARK(BM_VerificationAutreBoucleLocale)->Iterations(kIterations);

// The operator has set privileged addresses: each address is also read
// for that list.
void BM_VerificationAdresseDistanteAvecPrivilegiees(benchmark::State& state) {
  Banc& b = LeBanc();
  b.Liste.FAdressesPrivilegiees.Ajouter(u"192.0.2.1");
  VerifierLesAdresses(state, b);
  b.Liste.FAdressesPrivilegiees.Vider();
}
BENCHMARK(BM_VerificationAdresseDistanteAvecPrivilegiees)->Iterations(kIterations);

// As the server checks a request: through the connection it makes for it,
// whose address is read from the request's bytes. BM_ConnexionSeule counts
// the making of the connection alone, to take away.
struct BancConnexion {
  platform::BoucleEvenements Boucle;
  webserver::TKxServeurHttp Serveur{&Boucle};
  std::vector<platform::HttpRequete> Requetes;
  explicit BancConnexion(const Banc& b) {
    for (const auto& a : b.Adresses) {
      Requetes.emplace_back();
      Requetes.back().AdressePair = platform::U8(a);
    }
  }
};

void BM_ConnexionSeule(benchmark::State& state) {
  BancConnexion c(LeBanc());
  size_t i = 0;
  for (auto _ : state) {
    webserver::TKxConnexionHttp connexion(c.Serveur, c.Requetes[i]);
    benchmark::DoNotOptimize(&connexion);
    if (++i == c.Requetes.size()) i = 0;
  }
}
BENCHMARK(BM_ConnexionSeule)->Iterations(kIterations);

void BM_VerificationConnexionDistante(benchmark::State& state) {
  Banc& b = LeBanc();
  BancConnexion c(b);
  size_t i = 0;
  for (auto _ : state) {
    webserver::TKxConnexionHttp connexion(c.Serveur, c.Requetes[i]);
    benchmark::DoNotOptimize(b.Liste.EnBlackList(connexion));
    if (++i == c.Requetes.size()) i = 0;
  }
}
BENCHMARK(BM_VerificationConnexionDistante)->Iterations(kIterations);

void BM_PageAccepteeDistante(benchmark::State& state) {
  Banc& b = LeBanc();
  size_t i = 0;
  for (auto _ : state) {
    b.Liste.AjouterEvenementSurBlackList(b.Adresses[i], typeEvenementAccesSurSite::E_A_AccesSurPagePriveAutorise);
    if (++i == b.Adresses.size()) i = 0;
  }
}
BENCHMARK(BM_PageAccepteeDistante)->Iterations(kIterations);

// Each address gets ten refusals over the run: its score passes the
// threshold and the address is quarantined, as under a sweep.
void BM_PageRefuseeDistante(benchmark::State& state) {
  Banc& b = LeBanc();
  size_t i = 0;
  for (auto _ : state) {
    b.Liste.AjouterEvenementSurBlackList(b.Adresses[i], typeEvenementAccesSurSite::E_A_AccesSurPagePriveRefuse);
    if (++i == b.Adresses.size()) i = 0;
  }
}
BENCHMARK(BM_PageRefuseeDistante)->Iterations(kIterations);

// After the sweep above every address is quarantined: the check then reads
// the clock.
void BM_VerificationAdresseEnQuarantaine(benchmark::State& state) { VerifierLesAdresses(state, LeBanc()); }
BENCHMARK(BM_VerificationAdresseEnQuarantaine)->Iterations(kIterations);

}  // namespace

BENCHMARK_MAIN();
