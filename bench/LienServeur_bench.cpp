// The database-server link over loopback TCP: enciphered, deflated messages
// against the same bytes framed in memory, and a base stream against a plain
// socket copy of the same size. Both ends run on the benchmark's one thread,
// here and in the references alike, so the link's figures add the sending
// end's deflating to the receiving end's work.
#include <benchmark/benchmark.h>

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/BoucleEvenements.h"
#include "platform/SocketsIp.h"
#include "serverlink/CanalLien.h"
#include "serverlink/KxClientServeur.h"
#include "serverlink/KxServeur.h"
#include "platform/Texte.h"

namespace {

using namespace serverlink;

const TCleTrame kCle{u"00112233445566778899AABBCCDDEEFF"};

// Compressible like a base: text-ish records with varying numbers.
std::string Donnees(size_t n) {
  std::string s(n, ' ');
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>("abcdefghij0123456789;"[(i * 7 + i / 13) % 21]);
  return s;
}

void BM_MessagesEnMemoire(benchmark::State& state) {
  const std::string corps = Donnees(static_cast<size_t>(state.range(0)));
  std::string lu;
  for (auto _ : state) {
    std::string t = ConstruireTrame(corps, TypeFormatTrame::CompresseCrypte, &kCle);
    TLecteurTrames l;
    l.Ajouter(t.data(), t.size());
    if (!l.Extraire(&kCle, lu)) state.SkipWithError("frame refused");
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

struct PaireCanaux {
  platform::BoucleEvenements Boucle;
  platform::EcouteurTcp Ecouteur{Boucle.Contexte()};
  std::unique_ptr<TCanalLien> Emetteur, Recepteur;
  size_t Recus = 0;
  bool Connecte = false;

  PaireCanaux() {
    std::string erreur;
    Ecouteur.Demarrer("127.0.0.1", 0, [this](std::shared_ptr<platform::ConnexionTcp> c) {
      TCanalLien::Rappels r;
      r.SurMessage = [this](const TypeEnteteOrdre&, std::string_view) { ++Recus; };
      Recepteur = std::make_unique<TCanalLien>(c, kCle, r);
      Recepteur->Demarrer();
    }, erreur);
    TCanalLien::Rappels r;
    r.SurConnecte = [this] { Connecte = true; };
    Emetteur = TCanalLien::Connecter(Boucle.Contexte(), "127.0.0.1", Ecouteur.Port(), kCle, r);
    while (!Connecte || !Recepteur) Boucle.Tour(true);
  }
};

void BM_MessagesSurTcp(benchmark::State& state) {
  const std::string corps = Donnees(static_cast<size_t>(state.range(0)));
  PaireCanaux p;
  TypeEnteteOrdre e;
  for (auto _ : state) {
    const size_t attendu = p.Recus + 1;
    p.Emetteur->Envoyer(e, corps);
    while (p.Recus < attendu) p.Boucle.Tour(true);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

constexpr size_t kTailleBase = 200u * 1024 * 1024;

// The server hands over a base it already holds: making that copy is no
// cost of the link, so it is done with the timer paused (under the lock, for
// a server on its own thread).
struct BaseAFournir {
  const std::string Base = Donnees(kTailleBase);
  std::mutex Verrou;
  std::string Pret;

  TKxServeur::Decisions Decisions() {
    TKxServeur::Decisions d;
    d.Identifier = [](const TypeDemandeIdentification&, const TConnexionServeur&) { return TypeReponseLogin{}; };
    d.FournirStream = [this](TypeGenreStream, std::string& s) {
      std::lock_guard<std::mutex> l(Verrou);
      s.swap(Pret);
      return true;
    };
    return d;
  }
};

// Logs a client in to the server at APort, then times one base stream per iteration.
void LireStreams(benchmark::State& state, platform::BoucleEvenements& boucle, uint16_t port, BaseAFournir& a) {
  TKxClientServeur client(boucle);
  client.FCleLien = kCle;
  Integer ident = 0;
  client.SurCommunicationPrete = [&](Integer i) { ident = i; };
  client.DemarrerConnexionAuServeur(u"127.0.0.1", platform::Utf8VersUtf16(std::to_string(port)));
  while (!ident) boucle.Tour(true);
  client.DemanderIdentification(ident, {}, {});
  while (!client.EstLogue()) boucle.Tour(true);
  bool lu = false;
  client.SurLireStream = [&](const std::string& s, TypeGenreStream) { return lu = s.size() == kTailleBase; };
  for (auto _ : state) {
    state.PauseTiming();
    {
      std::lock_guard<std::mutex> l(a.Verrou);
      a.Pret = a.Base;
    }
    state.ResumeTiming();
    lu = false;
    client.DemanderStream(TypeGenreStream::StreamBase);
    while (!lu && client.GetActifTcp()) boucle.Tour(true);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kTailleBase));
}

void BM_StreamBase(benchmark::State& state) {
  BaseAFournir a;
  platform::BoucleEvenements boucle;
  TKxServeur serveur(boucle, kCle, a.Decisions());
  std::string erreur;
  serveur.Demarrer("127.0.0.1", 0, "", 0, erreur);
  LireStreams(state, boucle, serveur.PortTcp(), a);
}

void BM_CopieSocketSimple(benchmark::State& state) {
  const std::string base = Donnees(kTailleBase);
  platform::BoucleEvenements boucle;
  platform::EcouteurTcp ecouteur(boucle.Contexte());
  std::shared_ptr<platform::ConnexionTcp> serveur;
  size_t recus = 0;
  std::string erreur;
  ecouteur.Demarrer("127.0.0.1", 0, [&](std::shared_ptr<platform::ConnexionTcp> c) {
    serveur = c;
    serveur->Demarrer({});
  }, erreur);
  // Like the link's client, the copy lands in a buffer of the announced size,
  // fresh for each transfer (the link hands its buffer over at the end).
  std::string copie;
  platform::ConnexionTcp::Rappels r;
  r.SurDonnees = [&](const uint8_t* o, size_t n) {
    copie.append(reinterpret_cast<const char*>(o), n);
    recus += n;
  };
  auto client = platform::ConnexionTcp::Connecter(boucle.Contexte(), "127.0.0.1", ecouteur.Port(), r);
  while (!serveur) boucle.Tour(true);
  for (auto _ : state) {
    recus = 0;
    std::string().swap(copie);
    copie.reserve(kTailleBase);
    for (size_t p = 0; p < base.size(); p += 64 * 1024) serveur->Envoyer(base.substr(p, 64 * 1024));
    while (recus < kTailleBase) boucle.Tour(true);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kTailleBase));
}

// The same two transfers with the sending end on a thread and loop of its
// own, as the database server is another process: the figures are then the
// throughput of the slower end, not the sum of both ends' work.
template <class Preparer>
struct SurSonFil {
  platform::BoucleEvenements Boucle;
  std::thread Fil;
  explicit SurSonFil(Preparer preparer) {
    std::promise<void> pret;
    Fil = std::thread([&] {
      auto etat = preparer(Boucle);
      pret.set_value();
      Boucle.Run();
    });
    pret.get_future().wait();
  }
  ~SurSonFil() {
    Boucle.Terminer();
    Fil.join();
  }
};

void BM_StreamBaseDeuxFils(benchmark::State& state) {
  BaseAFournir a;
  uint16_t port = 0;
  SurSonFil serveur([&](platform::BoucleEvenements& boucle) {
    auto k = std::make_shared<TKxServeur>(boucle, kCle, a.Decisions());
    std::string erreur;
    k->Demarrer("127.0.0.1", 0, "", 0, erreur);
    port = k->PortTcp();
    return k;
  });
  platform::BoucleEvenements boucle;
  LireStreams(state, boucle, port, a);
}

void BM_CopieSocketDeuxFils(benchmark::State& state) {
  const std::string base = Donnees(kTailleBase);
  std::shared_ptr<platform::ConnexionTcp> emetteur;
  std::promise<void> accepte;
  uint16_t port = 0;
  SurSonFil serveur([&](platform::BoucleEvenements& boucle) {
    auto e = std::make_shared<platform::EcouteurTcp>(boucle.Contexte());
    std::string erreur;
    e->Demarrer("127.0.0.1", 0, [&](std::shared_ptr<platform::ConnexionTcp> c) {
      emetteur = c;
      emetteur->Demarrer({});
      accepte.set_value();
    }, erreur);
    port = e->Port();
    return e;
  });
  std::string copie;
  size_t recus = 0;
  platform::BoucleEvenements boucle;
  platform::ConnexionTcp::Rappels r;
  r.SurDonnees = [&](const uint8_t* o, size_t n) {
    copie.append(reinterpret_cast<const char*>(o), n);
    recus += n;
  };
  auto client = platform::ConnexionTcp::Connecter(boucle.Contexte(), "127.0.0.1", port, r);
  auto attente = accepte.get_future();
  while (attente.wait_for(std::chrono::seconds(0)) != std::future_status::ready) boucle.Tour(false);
  for (auto _ : state) {
    recus = 0;
    std::string().swap(copie);
    copie.reserve(kTailleBase);
    serveur.Boucle.Poster([&] {
      for (size_t p = 0; p < base.size(); p += 64 * 1024) emetteur->Envoyer(base.substr(p, 64 * 1024));
    });
    while (recus < kTailleBase) boucle.Tour(true);
  }
  serveur.Boucle.Poster([&] { emetteur->Fermer(); emetteur.reset(); });
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kTailleBase));
}

BENCHMARK(BM_MessagesEnMemoire)->Arg(64 * 1024)->Arg(1024 * 1024);
BENCHMARK(BM_MessagesSurTcp)->Arg(64 * 1024)->Arg(1024 * 1024);
BENCHMARK(BM_StreamBase)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopieSocketSimple)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StreamBaseDeuxFils)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_CopieSocketDeuxFils)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
