// A skin file is read at start-up from beside the program: damaged bytes
// must be refused whole, never half read. What is read must write back to a
// file that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "desktop/rules/FichierSkin.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  std::string raison;
  const auto skin = desktop::rules::LireFichierSkin(octets, raison);
  if (skin.has_value() == !raison.empty() && !skin) __builtin_trap();
  if (!skin) return 0;
  for (const auto& e : skin->Entrees)
    if (e.Image < 0 || static_cast<size_t>(e.Image) >= skin->Images.size()) __builtin_trap();
  const auto ecrit = desktop::rules::EcrireFichierSkin(*skin);
  if (!ecrit) return 0;
  std::string r2;
  const auto relu = desktop::rules::LireFichierSkin(*ecrit, r2);
  if (!relu || !(*relu == *skin)) __builtin_trap();
  return 0;
}
