#pragma once
// The process context: every process-wide state that a test may change (the
// options, the hooks and journals, the current objects that several layers
// read) registers here, once, with the way back to its start value. One call
// then puts the whole process back, and a scoped override restores what it
// changed on every exit, an early ASSERT's return included.
//
// A new process-wide value takes a few lines in its module's .cpp:
//
//   Integer& RangBaseCourante() {
//     static platform::EtatProcessus<Integer> r("objectdb.RangBaseCourante", -1);
//     return *r;
//   }
//
// State that keeps its own storage registers a reset with EnregistrementEtat.
// Registries filled once at start-up (type descriptions, extension factories)
// are not process state in this sense and do not register.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// Every registered state back to its start value, latest registered first.
void ReinitialiserContexteProcessus();
// The names registered so far, in registration order.
std::vector<std::string> EtatsProcessus();

// Holds one registration for its lifetime: `reinitialiser` runs at each reset
// of the context. Names are unique; registering a name again replaces the
// reset it had.
class EnregistrementEtat {
 public:
  EnregistrementEtat(std::string ANom, std::function<void()> AReinitialiser);
  ~EnregistrementEtat();
  EnregistrementEtat(const EnregistrementEtat&) = delete;
  EnregistrementEtat& operator=(const EnregistrementEtat&) = delete;

 private:
  std::string FNom;
};

// A process-wide value that starts at `initial` and comes back to it at each
// reset of the context. Not thread-safe: like the state it holds, it belongs
// to the main thread.
template <class T>
class EtatProcessus {
 public:
  explicit EtatProcessus(std::string ANom, T AInitial = T{})
      : FInitial(AInitial), FValeur(std::move(AInitial)), FEnregistrement(std::move(ANom), [this] { FValeur = FInitial; }) {}
  T& operator*() { return FValeur; }
  T* operator->() { return &FValeur; }

 private:
  const T FInitial;
  T FValeur;
  EnregistrementEtat FEnregistrement;
};

// Sets `cible` to `valeur` for the scope; the value it had is back on every
// exit from the scope. For tests in place of a hand restore.
template <class T>
class Surcharge {
 public:
  Surcharge(T& ACible, std::type_identity_t<T> AValeur) : FCible(ACible), FAncienne(std::exchange(ACible, std::move(AValeur))) {}
  ~Surcharge() { FCible = std::move(FAncienne); }
  Surcharge(const Surcharge&) = delete;
  Surcharge& operator=(const Surcharge&) = delete;

 private:
  T& FCible;
  T FAncienne;
};

// Resets the whole context when it leaves scope (a test fixture's member):
// whatever the test changed by hand is back for the next one.
class ContexteProcessusRestaure {
 public:
  ContexteProcessusRestaure() = default;
  ~ContexteProcessusRestaure() { ReinitialiserContexteProcessus(); }
  ContexteProcessusRestaure(const ContexteProcessusRestaure&) = delete;
  ContexteProcessusRestaure& operator=(const ContexteProcessusRestaure&) = delete;
};

}  // namespace platform
