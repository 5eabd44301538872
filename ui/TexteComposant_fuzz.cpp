// A formatted message's component text comes from the resource module: a
// damaged one must be refused with a reading error, never half read. What is
// read must write back to a text that reads the same.
#include <cstddef>
#include <cstdint>

#include "ui/TexteComposant.h"
#include "ui/TitreMessageFormate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  core::String texte;
  texte.reserve(size);
  for (size_t i = 0; i < size; ++i) texte += static_cast<char16_t>(data[i]);
  (void)ui::TitreMessageFormate(texte);
  ui::TObjetComposant o;
  try {
    o = ui::LireTexteComposant(texte);
  } catch (const ui::ELectureTexteComposant&) {
    return 0;
  }
  if (!(ui::LireTexteComposant(ui::EcrireTexteComposant(o)) == o)) __builtin_trap();
  return 0;
}
