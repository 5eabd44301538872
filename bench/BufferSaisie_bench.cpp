// The input ring against a std::deque under a std::mutex with condition
// variables: one million inputs of 1 KiB written by one thread while another
// reads and removes them. Both sides do the same work per input (the
// request document gets its kind and becomes text) and the same flow
// control (writes wait above 4000 entries, the reader sleeps when empty);
// the input thread's 1 ms pacing is left out.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "web/protocol/THttpBufferSaisieClientLeger.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace {

using core::String;
using web::protocol::THttpBufferSaisieClientLeger;
using web::protocol::TypeReponseEcritureRequete;

constexpr int kNombre = 1000000;

std::unique_ptr<webserver::TDocumentXml> Document() {
  static const String texte(1024 - 40, u'x');
  return webserver::TXmlDonnees::Creer(u"<SaisieNotes><Note T=\"3\">" + texte + u"</Note></SaisieNotes>");
}

void BM_AnneauSaisie(benchmark::State& state) {
  for (auto _ : state) {
    THttpBufferSaisieClientLeger buffer([](core::StringView) {});
    std::mutex verrou;
    std::condition_variable signal;
    bool signale = false;
    buffer.SurEcriture([&] {
      {
        std::lock_guard l(verrou);
        signale = true;
      }
      signal.notify_one();
    });
    std::thread lecteur([&] {
      String texte;
      model::contracts::TDictionnaireFlux* flux = nullptr;
      for (int lus = 0; lus < kNombre;) {
        if (buffer.LireRequete(texte, flux)) {
          benchmark::DoNotOptimize(texte.size());
          buffer.SupprimerRequete();
          ++lus;
          continue;
        }
        std::unique_lock l(verrou);
        signal.wait(l, [&] { return signale; });
        signale = false;
      }
    });
    for (int i = 0; i < kNombre; ++i) {
      auto document = Document();
      core::Integer ident = 0;
      while (buffer.EcrireRequeteSaisie(2, *document, false, ident, u"") != TypeReponseEcritureRequete::RER_OK)
        std::this_thread::yield();
    }
    lecteur.join();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kNombre);
}
BENCHMARK(BM_AnneauSaisie)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_DequeSousMutex(benchmark::State& state) {
  for (auto _ : state) {
    std::deque<String> file;
    std::mutex verrou;
    std::condition_variable nonVide, nonSature;
    std::thread lecteur([&] {
      for (int lus = 0; lus < kNombre; ++lus) {
        String texte;
        {
          std::unique_lock l(verrou);
          nonVide.wait(l, [&] { return !file.empty(); });
          texte = std::move(file.front());
          file.pop_front();
        }
        nonSature.notify_one();
        benchmark::DoNotOptimize(texte.size());
      }
    });
    for (int i = 0; i < kNombre; ++i) {
      auto document = Document();
      web::protocol::TXmlDonneesProduit::CreerCardinal(webserver::TXmlDonnees::GetRacine(*document), u"EcritureSurServeur", 2);
      String texte = webserver::TXmlDonnees::Str(*document);
      {
        std::unique_lock l(verrou);
        nonSature.wait(l, [&] { return file.size() <= web::protocol::kSeuilSaturationSaisie; });
        file.push_back(std::move(texte));
      }
      nonVide.notify_one();
    }
    lecteur.join();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kNombre);
}
BENCHMARK(BM_DequeSousMutex)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
