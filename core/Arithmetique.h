#pragma once
// Integer and real arithmetic that must not overflow silently, rounding of
// reals to integers, and the two checksums of the system.
//
// Integers can hold infinities: the largest value of a signed type stands for
// plus infinity and its negation for minus infinity; the most negative value
// (-2147483648, -32768) is never used as a number.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "core/Types.h"

namespace core {

enum class TypeArrondi { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };

// Integer division by zero.
class EDivByZero : public std::runtime_error {
 public:
  EDivByZero() : std::runtime_error("Division par zéro") {}
};

// A real that the narrower floating type cannot hold exactly.
class EErreurVirguleFlottante : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TMethodesMathematique {
 public:
  static constexpr Integer PlusInfini32 = 2147483647;
  static constexpr Integer MoinsInfini32 = -2147483647;
  static constexpr SmallInt PlusInfini16 = 32767;
  static constexpr SmallInt MoinsInfini16 = -32767;

  // Adds, keeping infinities: a sum past the top saturates at plus infinity;
  // a sum that would reach minus infinity stops at the smallest finite value
  // and answers true. Also answers true when the result is minus infinity.
  static bool IncrementerSansDebordement(SmallInt& AResultat, SmallInt AIncrement);
  static bool IncrementerSansDebordement(Integer& AResultat, Integer AIncrement);
  // As above, but an infinite increment overrides whatever AResultat held.
  static bool DebordeSurAjout(SmallInt& AResultat, SmallInt AIncrement);

  static Integer ProduitSansDebordement(Integer AVal1, Integer AVal2);
  // AValeur * AMultiplicateur / AValeur100 in extended precision, truncated.
  static Integer PourcentageValeur(Integer AValeur, Integer AMultiplicateur, Integer AValeur100);
  static bool EstNombrePremier(Cardinal ANombre);

  // Floor with saturation; a value within 1e-12 (relative) below an integer
  // gives that integer, so representation error does not lose a unit.
  static Integer PartieEntiere(double AReel);
  static Integer ReelEnEntier(double AReel, TypeArrondi AArrondi);
  static double EntierEnReel(Integer AEntier);

  // CRC-16/ARC.
  static Word Crc16(const void* ABuffer, Cardinal ATaille);
  // Reflected CRC over the CRC-32 table, register starting at 0 and no final
  // inversion: not the usual CRC-32 value, but the one stored by the system.
  static Cardinal Crc32(const void* ABuffer, Cardinal ATaille);
  // Over the UTF-16 little-endian bytes, no terminator.
  static Cardinal Crc32(StringView AChaine);

  // Bits set in the first ATaille bytes (ATaille >= 1).
  static Integer CompterElements(const void* AEnsemble, Cardinal ATaille);

  template <typename T>
  static void Permuter(T& AVal1, T& AVal2) {
    T t = AVal1;
    AVal1 = AVal2;
    AVal2 = t;
  }

  // Quotient rounded toward minus infinity and the remainder that goes with it
  // (for a negative numerator). Raise EDivByZero on a zero denominator.
  static Integer DivExact(Integer ANum, Integer ADenom);
  static void DivModExact(Integer ANum, Integer ADenom, Integer& ADiv, Integer& AMod);

  // Narrowing that refuses any value the target cannot hold exactly
  // (overflow, underflow, inexact): raises EErreurVirguleFlottante.
  static float ExtendedEnSingle(long double AValeur);
  static double ExtendedEnDouble(long double AValeur);
};

}  // namespace core
