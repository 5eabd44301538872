// A formatted message's component text comes from the resource module: a
// damaged one must be refused with a reading error, never half read. What is
// read must write back to a text that reads the same.
#include <cstddef>
#include <cstdint>

#include "desktop/rules/TexteComposant.h"
#include "desktop/rules/TitreMessageFormate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core::String texte;
  texte.reserve(size);
  for (size_t i = 0; i < size; ++i) texte += static_cast<char16_t>(data[i]);
  (void)desktop::rules::TitreMessageFormate(texte);
  desktop::rules::TObjetComposant o;
  try {
    o = desktop::rules::LireTexteComposant(texte);
  } catch (const desktop::rules::ELectureTexteComposant&) {
    return 0;
  }
  if (!(desktop::rules::LireTexteComposant(desktop::rules::EcrireTexteComposant(o)) == o)) __builtin_trap();
  return 0;
}
