// The simulated database server over loopback, serving the demo base (600
// students) it generates at first start:
// - BM_LoginEtBaseRecue: connect, log in, receive the base stream and load
//   it into the web server's base object, as a client does at start;
// - BM_ChargerFichier: the same base file loaded in this process, the
//   reference the login should stay within 1.5 times of;
// - BM_AllerRetour: one remote call (a web entry, recorded and acknowledged)
//   and its answer; calls per second, median and p99 in microseconds.
// Server and client share the one loop, as the tests do.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "formats/product/NetBaseVlq.h"
#include "platform/Texte.h"
#include "serverlink/CleLien.h"
#include "serverlink/InvocationService.h"
#include "serverlink/KxClientServeur.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace {

namespace fs = std::filesystem;
using core::String;
using core::TRef;

struct TBanc {
  fs::path Dossier = fs::temp_directory_path() / ("bench_serveurbd_" + std::to_string(::getpid()));
  platform::BoucleEvenements Boucle;
  std::unique_ptr<tools::serveurbd::TServeurBaseDonneesSimule> Serveur;
  serverlink::TCleTrame Cle;
  String MotDePasse;
  fs::path Copie = Dossier / "copie.vlq";

  TBanc() {
    tools::serveurbd::TParametresServeurSimule p;
    p.Dossier = Dossier;
    p.AdresseUdp.clear();
    Serveur = std::make_unique<tools::serveurbd::TServeurBaseDonneesSimule>(Boucle, p);
    std::string erreur;
    if (!Serveur->Demarrer(erreur)) throw std::runtime_error(erreur);
    auto cle = serverlink::LireFichierCleLien(Serveur->CheminCleLien(), erreur);
    if (!cle) throw std::runtime_error(erreur);
    Cle = *cle;
    auto mdp = tools::serveurbd::ObtenirMotDePasseSuperviseur(Serveur->CheminMotDePasse(), erreur);
    if (!mdp) throw std::runtime_error(erreur);
    MotDePasse = *mdp;
    // The server holds its file locked: the in-process load reads a copy.
    fs::copy_file(Serveur->CheminBase(), Copie, fs::copy_options::overwrite_existing);
  }
  ~TBanc() {
    Serveur.reset();
    std::error_code ec;
    fs::remove_all(Dossier, ec);
  }
  void Pomper(const std::function<bool()>& AFait) {
    while (!AFait()) Boucle.Tour(false);
  }
};

std::unique_ptr<TBanc> GBanc;  // freed before the process's singletons
TBanc& Banc() {
  if (!GBanc) GBanc = std::make_unique<TBanc>();
  return *GBanc;
}

// A client connected and logged in as the super-user.
struct TClient {
  std::unique_ptr<serverlink::TKxClientDonnees> Lien;
  core::Integer Ident = 0;
  bool Annonce = false;
  std::optional<serverlink::TypeReponseLogin> Login;

  explicit TClient(TBanc& ABanc) : Lien(std::make_unique<serverlink::TKxClientDonnees>(ABanc.Boucle)) {
    Lien->FCleLien = ABanc.Cle;
    Lien->SurCommunicationPrete = [this](core::Integer i) { Ident = i; };
    Lien->SurReceptionHostServeur = [this](const serverlink::TypeEnvoiHostServeur&) { return Annonce = true; };
    Lien->SurReponseLogin = [this](const serverlink::TypeReponseLogin& l) { Login = l; };
    if (!Lien->DemarrerConnexionAuServeur(u"127.0.0.1", platform::U16(std::to_string(ABanc.Serveur->PortTcp()))))
      throw std::runtime_error("connexion impossible");
    ABanc.Pomper([&] { return Ident != 0 && Annonce; });
    Lien->DemanderIdentification(Ident, core::ChaineVersLoginCrypte(u"SPR"),
                                 core::ChaineVersMotDePasseCrypte(ABanc.MotDePasse));
    ABanc.Pomper([&] { return Login.has_value(); });
    if (Login->Resultat != serverlink::TypeResultatReponseLogin::LoginOk) throw std::runtime_error("login refusé");
  }
};

void BM_LoginEtBaseRecue(benchmark::State& state) {
  TBanc& banc = Banc();
  for (auto _ : state) {
    TClient client(banc);
    std::optional<std::string> flux;
    client.Lien->SurLireStream = [&](const std::string& AFlux, serverlink::TypeGenreStream) {
      flux = AFlux;
      return true;
    };
    client.Lien->DemanderStream(serverlink::TypeGenreStream::StreamBase);
    banc.Pomper([&] { return flux.has_value(); });
    demobase::TBaseDemo recue;
    std::unique_ptr<core::TBinaryFormatter, core::TLibereur> f(
        core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, nullptr, false));
    auto* m = static_cast<core::TMemoryStream*>(f->Stream());
    m->Write(flux->data(), static_cast<core::Integer>(flux->size()));
    m->SetPosition(0);
    const auto r = formats::product::LireBaseRecue(recue.Net(), *f);
    if (!r.Reussie()) state.SkipWithError(platform::U8(r.Message).c_str());
    state.counters["octets"] = static_cast<double>(flux->size());
  }
}
BENCHMARK(BM_LoginEtBaseRecue)->Unit(benchmark::kMillisecond);

void BM_ChargerFichier(benchmark::State& state) {
  const std::string fichier = Banc().Copie.string();
  for (auto _ : state) {
    auto base = demobase::ChargerBaseDemo(fichier);
    benchmark::DoNotOptimize(base.get());
  }
}
BENCHMARK(BM_ChargerFichier)->Unit(benchmark::kMillisecond);

void BM_AllerRetour(benchmark::State& state) {
  TBanc& banc = Banc();
  TClient client(banc);
  objectdb::TInterlocuteurServeur interlocuteur(TRef<objectdb::ICommuniquantReseau>(client.Lien.get()), client.Ident);
  auto proxy = serverlink::CreerProxyAuto(model::contracts::IServiceRozozUva::IID);
  proxy->SetInvocateur(
      serverlink::CreerInvocateurService(&interlocuteur, banc.Serveur->ServicesBase().GetIdentifiantReseau(), 8));
  auto service = core::Interroger<model::contracts::IServiceRozozUva>(TRef<objectdb::IProxyServiceInvocable>(proxy));
  std::vector<double> durees;
  durees.reserve(1 << 20);
  for (auto _ : state) {
    const auto debut = std::chrono::steady_clock::now();
    auto r = service->TraiterSaisiesNet(u"<Saisies/>", nullptr);
    durees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
    benchmark::DoNotOptimize(r.Get());
  }
  std::sort(durees.begin(), durees.end());
  if (!durees.empty()) {
    state.counters["mediane_us"] = durees[durees.size() / 2];
    state.counters["p99_us"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
  }
  state.counters["appels"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AllerRetour)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  GBanc.reset();
  return 0;
}
