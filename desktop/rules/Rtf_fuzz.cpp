// Help pages and message bodies are RTF read from files and resources: a
// damaged one must be refused with a reading error, never half read. What is
// written from a document reads back to a document that writes the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "desktop/rules/Rtf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view octets(reinterpret_cast<const char*>(data), size);
  desktop::rules::TDocumentRtf d;
  try {
    d = desktop::rules::LireRtf(octets);
  } catch (const desktop::rules::ELectureRtf&) {
    return 0;
  }
  // Writing merges and drops nothing the reader keeps after one pass.
  const desktop::rules::TDocumentRtf une = desktop::rules::LireRtf(desktop::rules::EcrireRtf(d));
  if (!(desktop::rules::LireRtf(desktop::rules::EcrireRtf(une)) == une)) __builtin_trap();
  return 0;
}
