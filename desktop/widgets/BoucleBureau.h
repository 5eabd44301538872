#pragma once
// The main loop of the interactive program: Qt's event loop drives the main
// thread, and the program's own loop (platform::BoucleEvenements: posted
// messages, timers, sockets, the queue-empty and idle hooks) runs inside it,
// in every Qt loop, modal ones included.
//
// The program's loop is never blocked in: its reactor's descriptor is
// watched by Qt, and a message posted from another thread makes that
// descriptor readable. Each readiness is handled by turns of the program's
// loop (Tour without waiting, so that nested turns are still counted as
// such); when Qt is about to block, one more turn runs the queue-empty and
// idle hooks, as the program's loop does when it finds nothing to do. Once
// the program's loop is terminated, every Qt loop is left.
#include <QObject>
#include <memory>

class QSocketNotifier;

namespace platform {
class BoucleEvenements;
}

namespace desktop::widgets {

class TBoucleBureau : public QObject {
 public:
  // The application object must exist; ABoucle outlives this object.
  explicit TBoucleBureau(platform::BoucleEvenements& ABoucle, QObject* AParent = nullptr);
  ~TBoucleBureau() override;
  TBoucleBureau(const TBoucleBureau&) = delete;
  TBoucleBureau& operator=(const TBoucleBureau&) = delete;

  // Qt's main loop until the program's loop is terminated (at once when it
  // already is); answers Qt's exit code.
  int Executer();
  // Handles what the program's loop has ready, at most kToursParReveil
  // turns; the rest is taken at the next wake.
  void Traiter();
  static constexpr int kToursParReveil = 256;

 private:
  struct Interne;
  void AvantAttente();
  void VerifierFin();
  // Leaves the loop so that any post wakes Qt, or wakes Qt at once when
  // something is already waiting.
  void Armer();

  platform::BoucleEvenements& FBoucle;
  std::unique_ptr<Interne> FInterne;
};

}  // namespace desktop::widgets
