#pragma once
// The clock is injected, never read directly: tests set the date.
// A date-time is a double counting days from 1899-12-30, local time, as the
// base files and the peers store it.
#include <cstdint>
#include <memory>

namespace platform {

class Horloge {
 public:
  virtual ~Horloge() = default;
  // Local date-time in days since 1899-12-30.
  virtual double Maintenant() const = 0;
  // Monotonic milliseconds, for intervals and time-outs.
  virtual uint64_t TicksMs() const = 0;
};

// The process's clock: the system one unless a test installs another.
const Horloge& HorlogeCourante();
void InstallerHorloge(std::unique_ptr<Horloge> horloge);  // nullptr restores the system clock

// A clock that only moves when told: for tests.
class HorlogeManuelle final : public Horloge {
 public:
  explicit HorlogeManuelle(double maintenant = 0, uint64_t ticks = 0) : FMaintenant(maintenant), FTicks(ticks) {}
  double Maintenant() const override { return FMaintenant; }
  uint64_t TicksMs() const override { return FTicks; }
  void Regler(double maintenant) { FMaintenant = maintenant; }
  void Avancer(uint64_t ms) {
    FTicks += ms;
    FMaintenant += static_cast<double>(ms) / 86400000.0;
  }

 private:
  double FMaintenant;
  uint64_t FTicks;
};

// Calendar conversions shared by every layer (proleptic Gregorian, local time).
double EncoderDate(int annee, int mois, int jour);
double EncoderHeure(int heure, int minute, int seconde, int ms = 0);
void DecoderDate(double dateHeure, int& annee, int& mois, int& jour);
void DecoderHeure(double dateHeure, int& heure, int& minute, int& seconde, int& ms);
// 1 = Sunday ... 7 = Saturday, as the original run-time answers.
int JourDeLaSemaine(double dateHeure);

}  // namespace platform
