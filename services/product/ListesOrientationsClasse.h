#pragma once
// The two sets the class service takes for the guidance-entry dates (1 to
// 6) and the guidance publication flags (1 to 3). The contracts only name
// them; their layout is given here: the publication flags as a one-byte set
// (bit i for flag i), the dates as a small object holding its numbers.
#include <bitset>

#include "core/Types.h"
#include "model/contracts/TypesContrats.h"

namespace model::contracts {

class TypeListeDates {
 public:
  TypeListeDates() = default;
  TypeListeDates(std::initializer_list<core::Cardinal> ANumeros) {
    for (const core::Cardinal n : ANumeros) Inclure(n);
  }
  void Inclure(core::Cardinal ANumero) {
    if (ANumero >= 1 && ANumero <= 6) FNumeros.set(ANumero);
  }
  bool Contient(core::Cardinal ANumero) const { return ANumero >= 1 && ANumero <= 6 && FNumeros.test(ANumero); }

 private:
  std::bitset<7> FNumeros;
};

struct TypeListePublier {
  core::Byte Bits = 0;
  static TypeListePublier De(std::initializer_list<core::Cardinal> ANumeros) {
    TypeListePublier r;
    for (const core::Cardinal n : ANumeros)
      if (n >= 1 && n <= 3) r.Bits = static_cast<core::Byte>(r.Bits | (1u << n));
    return r;
  }
  bool Contient(core::Cardinal ANumero) const { return ANumero >= 1 && ANumero <= 3 && (Bits >> ANumero) & 1u; }
};
static_assert(sizeof(TypeListePublier) == 1, "a set of 1..3 is one byte");

}  // namespace model::contracts
