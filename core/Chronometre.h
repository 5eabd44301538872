#pragma once
// A stopwatch on the high-resolution counter that writes elapsed times to
// the traces. Not guarded: one thread at a time.
#include <functional>

#include "core/Traceur.h"

namespace core {

class TChronometre : public TCustomTracable {
 public:
  // Counter ticks; the default is the monotonic clock in nanoseconds.
  using TCompteur = std::function<Int64()>;

  explicit TChronometre(StringView AName);
  // With another counter and its frequency (0: no counter; texts are empty).
  TChronometre(StringView AName, TCompteur ACompteur, Int64 AFrequence);

  // Starting a running stopwatch or stopping a stopped one does nothing.
  void Start();
  void Stop();
  Int64 TempsChronometre() const { return FPerfCountOnStop - FPerfCountOnStart; }
  Cardinal PerfsToMicroSecondes(Int64 APerfs) const;
  // "1,500 ms": the elapsed ticks in the first unit below 1000, three decimals.
  String TexteTemps(Int64 APerfs) const;

  String TracerAttributs(TCustomTraceur* ATraceur) override;
  // "Total = <time> (<name>)"; stops to measure, then leaves the running
  // state as it was.
  String TraceDebug() override;

  const String& Name() const { return FName; }
  bool Started() const { return FStarted; }
  Int64 PerfCountOnStart() const { return FPerfCountOnStart; }
  Int64 PerfCountOnStop() const { return FPerfCountOnStop; }
  Int64 Frequence() const { return FFrequence; }
  Int64 Multiplicateur() const { return FMultiplicateur; }

 private:
  String FName;
  bool FStarted = false;
  Int64 FPerfCountOnStart = 0;
  Int64 FPerfCountOnStop = 0;
  Int64 FFrequence = 0;
  Int64 FMultiplicateur = 1000000000;
  TCompteur FCompteur;
};

// The process-wide stopwatch named "Défaut".
TChronometre& ChronometreParDefaut();

}  // namespace core
