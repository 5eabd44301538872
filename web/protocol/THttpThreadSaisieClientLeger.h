#pragma once
// The input thread: takes the inputs of the ring in the order written and
// has the main thread apply each one, with its files, waiting until it has;
// then removes it, and paces 1 ms before the next. The base and the services
// are thus only touched by the main thread; this thread only waits.
//
// It sleeps on a condition variable while the ring is empty. The ring's
// writes and Reveiller signal it through a flag set under the same lock, so
// an input written between its test and its sleep still wakes it.
//
// Arreter ends the loop after the entry under way. While the worker waits
// for the main thread, Arreter abandons that wait when the hand-over has not
// started: the entry is traced and stays unapplied even if the posted
// message runs later, so it is never applied twice. Arreter is what the
// program calls once its main loop has stopped; the destructor calls it and
// joins, so shutting down never waits on a loop that no longer runs.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "core/Types.h"
#include "web/protocol/THttpBufferSaisieClientLeger.h"

namespace objectdb {
class TListeProxiesServicesInvocables;
}

namespace web::protocol {

class THttpThreadSaisieClientLeger {
 public:
  // Applies one input; runs on the main thread. What it raises is traced.
  using TypeTraitement = std::function<void(const core::String& AXml, model::contracts::TDictionnaireFlux* AFlux)>;
  // Queues a message for the main thread (the main loop's Poster).
  using TypePoster = std::function<void(std::function<void()>)>;
  using TypeTrace = THttpBufferSaisieClientLeger::TypeTrace;

  // Starts the thread. Without ATrace, lines go to the "Saisie" journal.
  THttpThreadSaisieClientLeger(THttpBufferSaisieClientLeger& ABuffer, TypePoster APoster, TypeTraitement ATraitement,
                               TypeTrace ATrace = {});
  ~THttpThreadSaisieClientLeger();
  THttpThreadSaisieClientLeger(const THttpThreadSaisieClientLeger&) = delete;
  THttpThreadSaisieClientLeger& operator=(const THttpThreadSaisieClientLeger&) = delete;

  // Wakes the thread when the ring holds entries (any thread).
  void Reveiller();
  void ResumeThread();
  void Arreter();
  core::Cardinal NbRequetesTraitees() const { return FNbRequetesTraitees; }

 private:
  struct TRemise;
  void Execute();
  void Attendre();
  // False when the hand-over was abandoned by Arreter.
  bool RemettreAuThreadPrincipal(const core::String& AXml, model::contracts::TDictionnaireFlux* AFlux);
  void Appliquer(const core::String& AXml, model::contracts::TDictionnaireFlux* AFlux);

  THttpBufferSaisieClientLeger& FBuffer;
  TypePoster FPoster;
  TypeTraitement FTraitement;
  TypeTrace FTrace;
  std::atomic<bool> FEstVivant{true};
  std::atomic<core::Cardinal> FNbRequetesTraitees{0};
  std::mutex FVerrou;
  std::condition_variable FCondition;
  bool FSignal = false;
  std::shared_ptr<TRemise> FRemiseCourante;
  std::thread FThread;
};

// The main thread's application of an input: the base's IServiceRozozUva
// (its proxies given by AProxies, nil while no base is loaded) processes it;
// the result is not used.
THttpThreadSaisieClientLeger::TypeTraitement TraiterSaisiesParService(
    std::function<objectdb::TListeProxiesServicesInvocables*()> AProxies);

}  // namespace web::protocol
