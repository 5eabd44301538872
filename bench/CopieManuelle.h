#pragma once
// The hand-written side of the stored-table benchmarks: little-endian
// Cardinals, bytes and the binary formatter's strings (Int32 byte count,
// then UTF-8), read from and written into plain bytes.
#include <cstring>
#include <string>
#include <vector>

#include "core/Types.h"
#include "platform/Texte.h"

namespace essai_bench {

struct TLecteur {
  const uint8_t* p;
  const uint8_t* fin;
  core::Cardinal Cardinal32() {
    core::Cardinal c;
    std::memcpy(&c, p, 4);
    p += 4;
    return c;
  }
  bool Octet() { return *p++ != 0; }
  core::String Chaine() {
    const core::Cardinal n = Cardinal32();
    core::String s = platform::U16(std::string_view(reinterpret_cast<const char*>(p), n));
    p += n;
    return s;
  }
};

struct TEcrivain {
  std::vector<uint8_t> V;
  void Cardinal32(core::Cardinal c) {
    const size_t t = V.size();
    V.resize(t + 4);
    std::memcpy(V.data() + t, &c, 4);
  }
  void Octet(bool b) { V.push_back(b ? 1 : 0); }
  void Chaine(const core::String& s) {
    const std::string u = platform::U8(s);
    Cardinal32(static_cast<core::Cardinal>(u.size()));
    V.insert(V.end(), u.begin(), u.end());
  }
};

}  // namespace essai_bench
