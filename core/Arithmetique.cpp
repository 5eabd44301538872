#include "core/Arithmetique.h"

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <limits>

namespace core {
namespace {

template <typename T>
bool Incrementer(T& r, T inc, T n, bool incrementInfiniPrioritaire) {
  if (incrementInfiniPrioritaire && (inc == n || inc == -n)) {
    r = inc;
    return r == -n;
  }
  if (r == n || r == -n) return r == -n;
  if (inc == n || inc == -n) {
    r = inc;
    return r == -n;
  }
  if (r >= 0) {
    if (inc >= 0 && n - inc < r)
      r = n;
    else
      r = static_cast<T>(r + inc);
    return false;
  }
  if (inc < 0 && r + n <= -inc) {
    r = static_cast<T>(-(n - 1));
    return true;
  }
  r = static_cast<T>(r + inc);
  return false;
}

bool EgauxAvecTolerance(double a, double b) {
  const double eps = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  return std::fabs(a - b) <= eps;
}

constexpr std::array<Word, 256> TableCrc16() {
  std::array<Word, 256> t{};
  for (unsigned i = 0; i < 256; ++i) {
    unsigned c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xA001u : c >> 1;
    t[i] = static_cast<Word>(c);
  }
  return t;
}

constexpr std::array<Cardinal, 256> TableCrc32() {
  std::array<Cardinal, 256> t{};
  for (Cardinal i = 0; i < 256; ++i) {
    Cardinal c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    t[i] = c;
  }
  return t;
}

constexpr auto kCrc16 = TableCrc16();
constexpr auto kCrc32 = TableCrc32();

Cardinal Crc32Suite(Cardinal crc, const uint8_t* p, size_t n) {
  for (size_t i = 0; i < n; ++i) crc = kCrc32[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

// Narrowing under a clean floating-point state; the caller's flags come back.
template <typename T>
T Retrecir(long double v) {
  std::fexcept_t avant;
  std::fegetexceptflag(&avant, FE_ALL_EXCEPT);
  std::feclearexcept(FE_ALL_EXCEPT);
  volatile long double source = v;
  volatile T r = static_cast<T>(source);
  const int leve = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
  std::fesetexceptflag(&avant, FE_ALL_EXCEPT);
  if (leve != 0)
    throw EErreurVirguleFlottante("Opération en virgule flottante incorrecte");
  return r;
}

}  // namespace

bool TMethodesMathematique::IncrementerSansDebordement(SmallInt& AResultat, SmallInt AIncrement) {
  return Incrementer<SmallInt>(AResultat, AIncrement, PlusInfini16, false);
}

bool TMethodesMathematique::IncrementerSansDebordement(Integer& AResultat, Integer AIncrement) {
  return Incrementer<Integer>(AResultat, AIncrement, PlusInfini32, false);
}

bool TMethodesMathematique::DebordeSurAjout(SmallInt& AResultat, SmallInt AIncrement) {
  return Incrementer<SmallInt>(AResultat, AIncrement, PlusInfini16, true);
}

Integer TMethodesMathematique::ProduitSansDebordement(Integer AVal1, Integer AVal2) {
  if (AVal1 == 0) return 0;
  const int64_t a1 = std::llabs(static_cast<int64_t>(AVal1));
  const int64_t a2 = std::llabs(static_cast<int64_t>(AVal2));
  const int64_t q = PlusInfini32 / a1;
  if (q > a2) return AVal1 * AVal2;
  return ((AVal1 >= 0) == (AVal2 >= 0)) ? PlusInfini32 : MoinsInfini32;
}

Integer TMethodesMathematique::PourcentageValeur(Integer AValeur, Integer AMultiplicateur, Integer AValeur100) {
  if (AValeur100 == 0) throw EDivByZero();
  const long double r = static_cast<long double>(AValeur) * AMultiplicateur / AValeur100;
  const long double t = std::trunc(r);
  // Out of range: saturate rather than invoke undefined conversion.
  if (t >= 2147483647.0L) return PlusInfini32;
  if (t <= -2147483648.0L) return std::numeric_limits<Integer>::min();
  return static_cast<Integer>(t);
}

bool TMethodesMathematique::EstNombrePremier(Cardinal ANombre) {
  if (ANombre % 2 == 0) return ANombre == 2;
  if (ANombre == 1) return false;  // no odd divisor below its root, yet not prime
  const auto limite = static_cast<Cardinal>(std::sqrt(static_cast<double>(ANombre)));
  for (Cardinal d = 3; d <= limite; d += 2)
    if (ANombre % d == 0) return false;
  return true;
}

Integer TMethodesMathematique::PartieEntiere(double AReel) {
  if (std::isnan(AReel)) return 0;
  if (AReel > 2147483647.0) return PlusInfini32;
  if (AReel < -2147483647.0) return MoinsInfini32;
  const double k = std::floor(AReel);
  if (k + 1.0 <= 2147483647.0 && EgauxAvecTolerance(AReel, k + 1.0)) return static_cast<Integer>(k) + 1;
  return static_cast<Integer>(k);
}

Integer TMethodesMathematique::ReelEnEntier(double AReel, TypeArrondi AArrondi) {
  switch (AArrondi) {
    case TypeArrondi::ArrondiParDefaut:
      return PartieEntiere(AReel);
    case TypeArrondi::ArrondiAuPlusProche:
      return PartieEntiere(AReel + 0.5);
    case TypeArrondi::ArrondiParExces:
      return -PartieEntiere(-AReel);
  }
  return PartieEntiere(AReel);
}

double TMethodesMathematique::EntierEnReel(Integer AEntier) {
  if (AEntier == MoinsInfini32) return -std::numeric_limits<double>::infinity();
  if (AEntier == PlusInfini32) return std::numeric_limits<double>::infinity();
  return AEntier;
}

Word TMethodesMathematique::Crc16(const void* ABuffer, Cardinal ATaille) {
  const auto* p = static_cast<const uint8_t*>(ABuffer);
  Word crc = 0;
  for (Cardinal i = 0; i < ATaille; ++i) crc = static_cast<Word>(kCrc16[(crc ^ p[i]) & 0xFF] ^ (crc >> 8));
  return crc;
}

Cardinal TMethodesMathematique::Crc32(const void* ABuffer, Cardinal ATaille) {
  return Crc32Suite(0, static_cast<const uint8_t*>(ABuffer), ATaille);
}

Cardinal TMethodesMathematique::Crc32(StringView AChaine) {
  Cardinal crc = 0;
  for (char16_t c : AChaine) {
    const uint8_t octets[2] = {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)};
    crc = Crc32Suite(crc, octets, 2);
  }
  return crc;
}

Integer TMethodesMathematique::CompterElements(const void* AEnsemble, Cardinal ATaille) {
  const auto* p = static_cast<const uint8_t*>(AEnsemble);
  Integer n = 0;
  for (Cardinal i = 0; i < ATaille; ++i) n += std::popcount(p[i]);
  return n;
}

Integer TMethodesMathematique::DivExact(Integer ANum, Integer ADenom) {
  Integer d, m;
  DivModExact(ANum, ADenom, d, m);
  return d;
}

void TMethodesMathematique::DivModExact(Integer ANum, Integer ADenom, Integer& ADiv, Integer& AMod) {
  if (ADenom == 0) throw EDivByZero();
  // Computed on 64 bits: -2147483648 / -1 would trap on 32.
  const int64_t n = ANum, d = ADenom;
  int64_t q = n / d, r = n % d;
  if (n < 0 && r != 0) {
    q -= 1;
    r += d;
  }
  ADiv = static_cast<Integer>(q);
  AMod = static_cast<Integer>(r);
}

float TMethodesMathematique::ExtendedEnSingle(long double AValeur) { return Retrecir<float>(AValeur); }

double TMethodesMathematique::ExtendedEnDouble(long double AValeur) { return Retrecir<double>(AValeur); }

}  // namespace core
