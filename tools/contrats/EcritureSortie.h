#pragma once
// The generator's writers replace an output only when its content changed,
// so that an unchanged output does not rebuild what includes it.
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace sortie {

inline void EcrireSiChange(const std::string& AChemin, const std::string& AContenu) {
  std::ifstream in(AChemin, std::ios::binary);
  std::string ancien((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in && ancien == AContenu) return;
  std::ofstream out(AChemin, std::ios::binary | std::ios::trunc);
  out << AContenu;
  if (!out) throw std::runtime_error(AChemin + ": écriture impossible");
}

}  // namespace sortie
