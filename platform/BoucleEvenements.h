#pragma once
// The main-thread event loop: one Boost.Asio io_context run on the thread
// that calls Run. Posted messages, timer expiries and socket completions are
// all handlers of that context and are handled one at a time, in the thread
// that runs the loop; nothing else in the loop is locked.
//
// One turn of Run, until the loop is told to terminate:
//   1. when nothing is ready, the "queue empty" hook (SurFileVide) runs;
//   2. one ready handler is handled; when there is still none, the idle hook
//      (SurInactivite) runs while idle handling is enabled, and when it
//      answers that it has nothing more to do the loop blocks until the next
//      handler is ready and handles it.
// An exception escaping a handler or a hook is given to the exception hook
// and the loop goes on. Terminer posts the quit message: handlers posted
// before it still run, and Run returns once it is handled.
//
// Poster and Terminer may be called from any thread; everything else belongs
// to the loop's thread. The loop must outlive the threads that post to it.
#include <chrono>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace platform {

class BoucleEvenements {
 public:
  using Message = std::function<void()>;
  using IdMinuteur = uint64_t;

  BoucleEvenements();
  ~BoucleEvenements();
  BoucleEvenements(const BoucleEvenements&) = delete;
  BoucleEvenements& operator=(const BoucleEvenements&) = delete;

  // For the platform's socket layers: their completion handlers are messages.
  boost::asio::io_context& Contexte();

  // Thread-safe: queues a message for the loop's thread.
  void Poster(Message message);

  // A timer handled as a message on expiry; a repeating one is re-armed from
  // the moment it fires. Loop thread only. Stopping an unknown id is harmless.
  IdMinuteur DemarrerMinuteur(std::chrono::milliseconds intervalle, Message action, bool repete = true);
  void ArreterMinuteur(IdMinuteur id);
  size_t NombreMinuteurs() const { return FMinuteurs.size(); }

  // Run when a turn finds nothing ready.
  void SurFileVide(std::function<void()> action) { FSurFileVide = std::move(action); }
  // Run when there is still nothing to handle; answers true to be called
  // again at once (more idle work to do), false to let the loop block.
  void SurInactivite(std::function<bool()> action) { FSurInactivite = std::move(action); }
  void SetInactiviteActive(bool active) { FInactiviteActive = active; }
  bool InactiviteActive() const { return FInactiviteActive; }
  // Reports an exception escaping a turn; by default a line on stderr.
  void SurException(std::function<void(std::exception_ptr)> action) { FSurException = std::move(action); }

  // SIGTERM and SIGINT become the quit message (after AvantArret, when set,
  // has run on the loop's thread with the signal number). With AArret the
  // signal calls it instead, on the loop's thread, and the caller ends the
  // loop when it sees fit (after a drain).
  void GererSignauxArret(std::function<void(int)> avantArret = nullptr, std::function<void()> AArret = nullptr);
  void CesserGererSignaux();

  // Handles messages until the quit message; returns at once when the loop
  // was already terminated.
  void Run();
  // One turn; with APeutAttendre false it never blocks (for "--once").
  void Tour(bool APeutAttendre = true);
  // Thread-safe: posts the quit message.
  void Terminer();
  bool Termine() const { return FTermine; }
  // Turns this thread began inside another turn's handler (a handler that
  // waits by turning the loop itself), counted for every loop. A socket
  // layer that found a socket empty knows that no readiness of it was taken
  // by the loop meanwhile while this count and the handler are the same.
  static uint64_t ToursImbriques();
  // How many turns this thread is inside: above 1 within a handler that
  // waits by turning the loop itself.
  static int ProfondeurTours();
  // Clears the terminated state so that Run can be called again.
  void Reprendre() { FTermine = false; }
  // Back to a new loop's state: hooks removed, timers stopped, idle handling
  // on, not terminated. Handlers already queued stay queued.
  void Reinitialiser();

 private:
  struct Minuteur;
  struct Interne;
  void Armer(IdMinuteur id);
  void AttendreSignal();
  void Signaler(std::exception_ptr e);

  std::unique_ptr<Interne> FInterne;
  std::map<IdMinuteur, std::unique_ptr<Minuteur>> FMinuteurs;
  IdMinuteur FProchainMinuteur = 1;
  std::function<void()> FSurFileVide;
  std::function<bool()> FSurInactivite;
  std::function<void(std::exception_ptr)> FSurException;
  bool FInactiviteActive = true;
  bool FTermine = false;
};

// The program's main loop, created on first use; the application and the
// socket layers of the program share it. Registered in the process context
// (a reset is Reinitialiser).
BoucleEvenements& BouclePrincipale();

}  // namespace platform
