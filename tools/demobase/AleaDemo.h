#pragma once
// TAleaDemo: the demo-base generator's one source of decisions, a 64-bit
// generator of our own (xoshiro256** seeded through splitmix64) with
// hand-written integer, choice and shuffle helpers. The standard library's
// distributions differ between implementations; these do not, so one seed
// gives one school on every machine. Nothing here is a secret: passwords
// come from the platform's secret source unless the tests ask otherwise.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace demobase {

class TAleaDemo {
 public:
  explicit TAleaDemo(uint64_t AGraine);
  uint64_t Suivant();
  // Uniform in [0, ABorne), by rejection (no modulo bias); 0 for a bound of 0.
  uint64_t Entier(uint64_t ABorne);
  // Uniform in [AMin, AMax], both included.
  int Entre(int AMin, int AMax);
  // True ANumerateur times in ADenominateur.
  bool Chance(int ANumerateur, int ADenominateur);
  template <class T>
  const T& Choisir(const std::vector<T>& AListe) {
    return AListe[static_cast<size_t>(Entier(AListe.size()))];
  }
  template <class T, size_t N>
  const T& Choisir(const T (&AListe)[N]) {
    return AListe[static_cast<size_t>(Entier(N))];
  }
  // Fisher-Yates, from the end.
  template <class T>
  void Melanger(std::vector<T>& AListe) {
    for (size_t i = AListe.size(); i > 1; --i) std::swap(AListe[i - 1], AListe[static_cast<size_t>(Entier(i))]);
  }
  // An independent generator for a stage, so that adding draws to one stage
  // leaves the others' rows as they were.
  TAleaDemo Derive(uint64_t AEtape);

 private:
  uint64_t FEtat[4];
};

}  // namespace demobase
