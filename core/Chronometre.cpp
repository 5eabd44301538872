#include "core/Chronometre.h"

#include <charconv>
#include <chrono>
#include <cstdio>

#include "core/Heures.h"
#include "platform/Texte.h"

namespace core {
namespace {

Int64 CompteurMonotone() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

String Decimal(Int64 n) {
  const std::string s = std::to_string(n);
  return String(s.begin(), s.end());
}

}  // namespace

TChronometre::TChronometre(StringView AName) : TChronometre(AName, CompteurMonotone, 1000000000) {}

TChronometre::TChronometre(StringView AName, TCompteur ACompteur, Int64 AFrequence)
    : FName(AName), FFrequence(AFrequence), FCompteur(std::move(ACompteur)) {
  // Reduced together so that ticks x multiplier stays within 64 bits.
  while (FFrequence > 0 && FFrequence % 10 == 0 && FMultiplicateur % 10 == 0) {
    FFrequence /= 10;
    FMultiplicateur /= 10;
  }
}

void TChronometre::Start() {
  if (FStarted) return;
  FStarted = true;
  FPerfCountOnStart = FCompteur ? FCompteur() : 0;
}

void TChronometre::Stop() {
  if (!FStarted) return;
  FStarted = false;
  FPerfCountOnStop = FCompteur ? FCompteur() : 0;
}

Cardinal TChronometre::PerfsToMicroSecondes(Int64 APerfs) const {
  if (FFrequence == 0) return 0;
  return static_cast<Cardinal>((APerfs * FMultiplicateur / FFrequence) / 1000);
}

String TChronometre::TexteTemps(Int64 APerfs) const {
  if (FFrequence == 0) return String();
  static const char* const kUnites[] = {"ns", "µs", "ms", "s"};
  Int64 entier = APerfs * FMultiplicateur / FFrequence;
  Int64 fraction = 0;  // the three digits dropped at the last step
  size_t unite = 0;
  while (unite < 3 && (entier >= 1000 || entier <= -1000)) {
    fraction = entier % 1000;
    entier /= 1000;
    ++unite;
  }
  // As "%.3f" writes the value, in integers: every call's answer carries one.
  char tampon[32];
  char* p = tampon;
  if (entier < 0 || fraction < 0) *p++ = '-';
  const uint64_t e = entier < 0 ? 0 - static_cast<uint64_t>(entier) : static_cast<uint64_t>(entier);
  const uint64_t f = fraction < 0 ? 0 - static_cast<uint64_t>(fraction) : static_cast<uint64_t>(fraction);
  p = std::to_chars(p, tampon + sizeof tampon, e).ptr;
  String texte(tampon, p);
  texte.push_back(TCustomTime::SeparateurDecimal()[0]);
  texte.push_back(static_cast<char16_t>(u'0' + f / 100));
  texte.push_back(static_cast<char16_t>(u'0' + f / 10 % 10));
  texte.push_back(static_cast<char16_t>(u'0' + f % 10));
  texte += u" ";
  texte += platform::U16(kUnites[unite]);
  return texte;
}

String TChronometre::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return String();
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  String r = TCustomTracable::TracerAttributs(t);
  r += t->TracerAttribut(u"Name", FName);
  r += t->TracerAttribut(u"Started", FStarted ? u"True" : u"False");
  r += t->TracerAttribut(u"PerfCountOnStart", Decimal(FPerfCountOnStart));
  r += t->TracerAttribut(u"PerfCountOnStop", Decimal(FPerfCountOnStop));
  return r;
}

String TChronometre::TraceDebug() {
  if (!GetTraceActive()) return String();
  const bool etait = FStarted;
  Stop();
  const String r = u"Total = " + TexteTemps(TempsChronometre()) + u" (" + FName + u")";
  FStarted = etait;
  return r;
}

TChronometre& ChronometreParDefaut() {
  static TChronometre c(u"Défaut");
  return c;
}

}  // namespace core
