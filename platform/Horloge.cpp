#include "platform/Horloge.h"

#include "platform/ContexteProcessus.h"
#include "platform/Horloge_Locale.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {

namespace {
// Days from 1970-01-01 for a civil date (H. Hinnant's algorithm).
int64_t JoursDepuisEpoque(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void DateDepuisJours(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

constexpr int64_t kDecalage1899 = 25569;  // days from 1899-12-30 to 1970-01-01

int64_t DivisionPlancher(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

class HorlogeSysteme final : public Horloge {
 public:
  double Maintenant() const override {
    // One per thread: the web server's workers date rows too.
    thread_local ConvertisseurHeureLocale convertisseur;
    const auto now = std::chrono::system_clock::now();
    return convertisseur.DepuisMsUtc(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
  }
  uint64_t TicksMs() const override {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  }
};

std::unique_ptr<Horloge>& Installee() {
  static std::unique_ptr<Horloge> h;
  static const EnregistrementEtat enregistrement("platform.Horloge", [] { h.reset(); });
  return h;
}
}  // namespace

double ConvertisseurHeureLocale::DepuisMsUtc(int64_t AMsUtc) {
  const int64_t minute = DivisionPlancher(AMsUtc, 60000);
  if (minute != FMinute) {
    // The offset as the broken-down local time gives it, so that a zone's
    // odd seconds (old local mean times) are kept too.
    const std::time_t t = static_cast<std::time_t>(minute * 60);
    std::tm local{};
    localtime_r(&t, &local);
    const int64_t secondesLocales =
        JoursDepuisEpoque(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                          static_cast<unsigned>(local.tm_mday)) *
            86400 +
        (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    FDecalageMs = (secondesLocales - minute * 60) * 1000;
    FMinute = minute;
  }
  const int64_t msLocales = AMsUtc + FDecalageMs;
  const int64_t jour = DivisionPlancher(msLocales, 86400000);
  return static_cast<double>(jour + kDecalage1899) +
         static_cast<double>(msLocales - jour * 86400000) / 86400000.0;
}

const Horloge& HorlogeCourante() {
  static HorlogeSysteme systeme;
  auto& h = Installee();
  return h ? *h : systeme;
}

void InstallerHorloge(std::unique_ptr<Horloge> horloge) { Installee() = std::move(horloge); }

double EncoderDate(int annee, int mois, int jour) {
  return static_cast<double>(JoursDepuisEpoque(annee, static_cast<unsigned>(mois), static_cast<unsigned>(jour)) +
                             kDecalage1899);
}

double EncoderHeure(int heure, int minute, int seconde, int ms) {
  return (((heure * 60.0 + minute) * 60.0 + seconde) * 1000.0 + ms) / 86400000.0;
}

namespace {
constexpr int64_t kMsParJour = 86400000;

// A date-time split as the run-time stores it: the day is the integer part
// (towards zero, so -1.25 is 1899-12-29 at 06:00) and the time of day the
// fraction's absolute value, in milliseconds. The day is the same integer
// part that the calendar code takes, so a value a hair before midnight stays
// on its day, at 23:59:59.999.
struct Instant {
  int64_t jour;
  int64_t msDuJour;
};
Instant Decomposer(double dh) {
  const double jour = std::trunc(dh);
  int64_t ms = std::llround(std::fabs(dh - jour) * static_cast<double>(kMsParJour));
  if (ms >= kMsParJour) ms = kMsParJour - 1;
  return {static_cast<int64_t>(jour), ms};
}
}  // namespace

void DecoderDate(double dh, int& annee, int& mois, int& jour) {
  // The day alone: the time's rounding never carries into it.
  DateDepuisJours(static_cast<int64_t>(std::trunc(dh)) - kDecalage1899, annee, mois, jour);
}

void DecoderHeure(double dh, int& heure, int& minute, int& seconde, int& ms) {
  int64_t total = Decomposer(dh).msDuJour;
  ms = static_cast<int>(total % 1000);
  total /= 1000;
  seconde = static_cast<int>(total % 60);
  total /= 60;
  minute = static_cast<int>(total % 60);
  heure = static_cast<int>(total / 60);
}

int JourDeLaSemaine(double dh) {
  // 1899-12-30 was a Saturday (7).
  const int64_t j = Decomposer(dh).jour;
  return static_cast<int>(((j % 7) + 7 + 6) % 7) + 1;
}

}  // namespace platform
