#pragma once
// Scope guards: an action run when the scope is left, in place of a
// catch (...) { undo; throw; } block or of a restore written at the end of a
// function that an early return or an exception would skip.
#include <exception>
#include <utility>

namespace platform {

// Runs the action on every exit from the scope, unless abandoned.
template <class F>
class GardeSortie {
 public:
  explicit GardeSortie(F AAction) : FAction(std::move(AAction)) {}
  ~GardeSortie() {
    if (FActive) FAction();
  }
  GardeSortie(const GardeSortie&) = delete;
  GardeSortie& operator=(const GardeSortie&) = delete;
  // The work succeeded: nothing to undo.
  void Abandonner() { FActive = false; }

 private:
  F FAction;
  bool FActive = true;
};

// Runs the action only when the scope is left by an exception, which then goes
// on: the undo of a half-done change. The action runs during unwinding and
// must not throw.
template <class F>
class GardeEchec {
 public:
  explicit GardeEchec(F AAction) : FAction(std::move(AAction)), FExceptions(std::uncaught_exceptions()) {}
  ~GardeEchec() {
    if (std::uncaught_exceptions() > FExceptions) FAction();
  }
  GardeEchec(const GardeEchec&) = delete;
  GardeEchec& operator=(const GardeEchec&) = delete;

 private:
  F FAction;
  int FExceptions;
};

}  // namespace platform
