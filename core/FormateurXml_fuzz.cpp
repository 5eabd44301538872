// Feeds arbitrary bytes to the XML formatter's reader: malformed documents,
// unexpected nodes and texts that do not convert must raise their own
// errors, never crash or read outside the document.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ExceptionsRTL.h"
#include "core/FormateurXml.h"
#include "core/Listes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 16)) return 0;
  core::TMemoryStream flux(std::vector<uint8_t>(data, data + size));
  auto f = core::Creer<core::TFormateurXml>(true, &flux, false);
  try {
    // The shape an identity card reader walks: blocks holding values.
    for (int i = 0; i < 64; ++i) {
      core::String s;
      core::Integer n = 0;
      bool b = false;
      double d = 0;
      switch (i % 5) {
        case 0: f->ReadStartingBlock(u"A"); break;
        case 1: f->ReadString(s); break;
        case 2: f->ReadInteger(n); break;
        case 3: f->ReadBool(b); break;
        case 4: f->ReadDouble(d); break;
      }
      f->ReadEndingBlock();
    }
  } catch (const core::EFormateurXml&) {
  } catch (const core::EConvertError&) {
  } catch (const core::ERangeError&) {
  }
  return 0;
}
