#include "tools/demobase/AleaDemo.h"

namespace demobase {

namespace {
uint64_t SplitMix(uint64_t& AX) {
  uint64_t z = (AX += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
uint64_t Rotation(uint64_t AX, int AK) { return (AX << AK) | (AX >> (64 - AK)); }
}  // namespace

TAleaDemo::TAleaDemo(uint64_t AGraine) {
  for (uint64_t& e : FEtat) e = SplitMix(AGraine);
}

uint64_t TAleaDemo::Suivant() {
  const uint64_t r = Rotation(FEtat[1] * 5, 7) * 9;
  const uint64_t t = FEtat[1] << 17;
  FEtat[2] ^= FEtat[0];
  FEtat[3] ^= FEtat[1];
  FEtat[1] ^= FEtat[2];
  FEtat[0] ^= FEtat[3];
  FEtat[2] ^= t;
  FEtat[3] = Rotation(FEtat[3], 45);
  return r;
}

uint64_t TAleaDemo::Entier(uint64_t ABorne) {
  if (ABorne == 0) return 0;
  // The largest multiple of the bound that fits; draws above it are redrawn.
  const uint64_t limite = UINT64_MAX - UINT64_MAX % ABorne;
  uint64_t v;
  do v = Suivant();
  while (v >= limite);
  return v % ABorne;
}

int TAleaDemo::Entre(int AMin, int AMax) {
  if (AMax <= AMin) return AMin;
  return AMin + static_cast<int>(Entier(static_cast<uint64_t>(AMax - AMin) + 1));
}

bool TAleaDemo::Chance(int ANumerateur, int ADenominateur) {
  return static_cast<int>(Entier(static_cast<uint64_t>(ADenominateur))) < ANumerateur;
}

TAleaDemo TAleaDemo::Derive(uint64_t AEtape) { return TAleaDemo(Suivant() ^ (AEtape * 0xD1B54A32D192ED03ull)); }

}  // namespace demobase
