#pragma once
// A clock the tests advance by hand for the endless gauge's worker: its
// sleeps end only when the test gives it time, and Avancer returns once the
// worker has used that time and waits again.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "desktop/widgets/KxGaugeInfinie.h"

namespace desktop::widgets::tests {

class THorlogeManuelle : public THorlogeAnimation {
 public:
  void Dormir(int AMillisecondes) override {
    std::unique_lock<std::mutex> l(FMutex);
    FEnAttente = true;
    FChangement.notify_all();
    FChangement.wait(l, [&] { return FReveil || FCredit >= AMillisecondes; });
    if (!FReveil) FCredit -= AMillisecondes;
    FEnAttente = false;
    FChangement.notify_all();
  }
  void Reveiller() override {
    std::lock_guard<std::mutex> l(FMutex);
    FReveil = true;
    FChangement.notify_all();
  }
  // False when the worker never came back to its sleep (a deadlock guard,
  // far beyond any normal wait).
  bool Avancer(int AMillisecondes) {
    std::unique_lock<std::mutex> l(FMutex);
    FCredit += AMillisecondes;
    FChangement.notify_all();
    return FChangement.wait_for(l, std::chrono::seconds(20), [&] { return FReveil || (FEnAttente && FCredit < 10); });
  }

 private:
  std::mutex FMutex;
  std::condition_variable FChangement;
  int FCredit = 0;
  bool FEnAttente = false, FReveil = false;
};

}  // namespace desktop::widgets::tests
