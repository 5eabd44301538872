#include "platform/BoucleEvenements.h"

#include "platform/ContexteProcessus.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <csignal>
#include <cstdio>
#include <optional>

namespace platform {

namespace asio = boost::asio;

struct BoucleEvenements::Interne {
  asio::io_context Contexte{1};
  // Keeps run_one blocking while nothing is pending, instead of returning 0.
  asio::executor_work_guard<asio::io_context::executor_type> Garde{Contexte.get_executor()};
  std::optional<asio::signal_set> Signaux;
  std::function<void(int)> AvantArret;
  std::function<void()> Arret;
};

struct BoucleEvenements::Minuteur {
  explicit Minuteur(asio::io_context& c) : Timer(c) {}
  asio::steady_timer Timer;
  std::chrono::milliseconds Intervalle{0};
  Message Action;
  bool Repete = true;
};

BoucleEvenements::BoucleEvenements() : FInterne(std::make_unique<Interne>()) {}

BoucleEvenements::~BoucleEvenements() {
  FMinuteurs.clear();
  FInterne->Signaux.reset();
}

asio::io_context& BoucleEvenements::Contexte() { return FInterne->Contexte; }

void BoucleEvenements::Poster(Message message) { asio::post(FInterne->Contexte, std::move(message)); }

void BoucleEvenements::Terminer() {
  asio::post(FInterne->Contexte, [this] { FTermine = true; });
}

BoucleEvenements::IdMinuteur BoucleEvenements::DemarrerMinuteur(std::chrono::milliseconds intervalle, Message action,
                                                                 bool repete) {
  const IdMinuteur id = FProchainMinuteur++;
  auto m = std::make_unique<Minuteur>(FInterne->Contexte);
  m->Intervalle = intervalle;
  m->Action = std::move(action);
  m->Repete = repete;
  FMinuteurs.emplace(id, std::move(m));
  Armer(id);
  return id;
}

void BoucleEvenements::Armer(IdMinuteur id) {
  Minuteur& m = *FMinuteurs.at(id);
  m.Timer.expires_after(m.Intervalle);
  m.Timer.async_wait([this, id](const boost::system::error_code& ec) {
    if (ec) return;  // cancelled: the timer may already be gone
    auto it = FMinuteurs.find(id);
    if (it == FMinuteurs.end()) return;
    Message action = it->second->Action;  // the action may stop its own timer
    if (it->second->Repete)
      Armer(id);
    else
      FMinuteurs.erase(it);
    action();
  });
}

void BoucleEvenements::ArreterMinuteur(IdMinuteur id) {
  auto it = FMinuteurs.find(id);
  if (it == FMinuteurs.end()) return;
  it->second->Timer.cancel();
  FMinuteurs.erase(it);
}

void BoucleEvenements::GererSignauxArret(std::function<void(int)> avantArret, std::function<void()> AArret) {
  CesserGererSignaux();
  FInterne->Signaux.emplace(FInterne->Contexte, SIGTERM, SIGINT);
  FInterne->AvantArret = std::move(avantArret);
  FInterne->Arret = std::move(AArret);
  AttendreSignal();
}

// Re-armed after each signal so that a second one is also seen as a stop.
void BoucleEvenements::AttendreSignal() {
  FInterne->Signaux->async_wait([this](const boost::system::error_code& ec, int numero) {
    if (ec) return;
    if (FInterne->AvantArret) FInterne->AvantArret(numero);
    if (FInterne->Arret)
      FInterne->Arret();
    else
      Terminer();
    if (FInterne->Signaux) AttendreSignal();
  });
}

void BoucleEvenements::CesserGererSignaux() {
  if (!FInterne->Signaux) return;
  FInterne->Signaux->cancel();
  FInterne->Signaux->clear();
  FInterne->Signaux.reset();
}

void BoucleEvenements::Signaler(std::exception_ptr e) {
  if (FSurException) {
    try {
      FSurException(e);
      return;
    } catch (...) {
      // The reporter failed: fall back to stderr rather than leaving the loop.
    }
  }
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    std::fprintf(stderr, "exception in the main loop: %s\n", x.what());
  } catch (...) {
    std::fprintf(stderr, "exception in the main loop\n");
  }
}

namespace {
thread_local int tProfondeurTours = 0;
thread_local uint64_t tToursImbriques = 0;
}  // namespace

uint64_t BoucleEvenements::ToursImbriques() { return tToursImbriques; }
int BoucleEvenements::ProfondeurTours() { return tProfondeurTours; }

void BoucleEvenements::Tour(bool APeutAttendre) {
  asio::io_context& c = FInterne->Contexte;
  if (tProfondeurTours > 0) ++tToursImbriques;
  ++tProfondeurTours;
  struct Sortie {
    ~Sortie() { --tProfondeurTours; }
  } sortie;
  try {
    if (c.poll_one() > 0) return;
    if (FSurFileVide) FSurFileVide();
    if (c.poll_one() > 0) return;  // the hook may have posted something
    bool encore = false;
    if (FInactiviteActive && FSurInactivite) encore = FSurInactivite();
    if (!encore && APeutAttendre && !FTermine) c.run_one();
  } catch (...) {
    Signaler(std::current_exception());
  }
}

void BoucleEvenements::Run() {
  while (!FTermine) Tour(true);
}

void BoucleEvenements::Reinitialiser() {
  while (!FMinuteurs.empty()) ArreterMinuteur(FMinuteurs.begin()->first);
  FSurFileVide = nullptr;
  FSurInactivite = nullptr;
  FSurException = nullptr;
  FInactiviteActive = true;
  FTermine = false;
}

BoucleEvenements& BouclePrincipale() {
  static BoucleEvenements boucle;
  static const EnregistrementEtat enregistrement("platform.BouclePrincipale", [] { boucle.Reinitialiser(); });
  return boucle;
}

}  // namespace platform
