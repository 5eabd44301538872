// Help pages and message bodies are RTF read from files and resources: a
// damaged one must be refused with a reading error, never half read. What is
// written from a document reads back to a document that writes the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/Rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  ui::TDocumentRtf d;
  try {
    d = ui::LireRtf(octets);
  } catch (const ui::ELectureRtf&) {
    return 0;
  }
  // Writing merges and drops nothing the reader keeps after one pass.
  const ui::TDocumentRtf une = ui::LireRtf(ui::EcrireRtf(d));
  if (!(ui::LireRtf(ui::EcrireRtf(une)) == une)) __builtin_trap();
  return 0;
}
