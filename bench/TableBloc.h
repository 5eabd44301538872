#pragma once
// A toy table stored as one opaque block of bytes: what the file layer costs
// without the per-field encoding of records. The blocks are kept by table
// name, outside the tables, so a base read back finds what was written.
#include <map>
#include <vector>

#include "objectdb/BaseJouet_test.h"

namespace bench {

inline std::map<core::String, std::vector<uint8_t>>& Blocs() {
  static std::map<core::String, std::vector<uint8_t>> m;
  return m;
}

class TTableBloc : public objectdb::jouet::TTableJouet {
 public:
  using TTableJouet::TTableJouet;
  void LireContenu(core::IFormatter* F, core::TRef<core::IErreur>&) override {
    core::Integer n = 0;
    F->ReadInteger(n);
    if (n < 0 || n > F->GetStream()->Restant()) throw core::EReadError();
    auto& b = Blocs()[NomDonnee()];
    b.resize(static_cast<size_t>(n));
    F->ReadBuffer(b.data(), n);
  }
  void EcrireContenu(core::IFormatter* F, core::TRef<core::IErreur>&) override {
    auto& b = Blocs()[NomDonnee()];
    F->WriteInteger(static_cast<core::Integer>(b.size()));
    F->WriteBuffer(b.data(), static_cast<core::Integer>(b.size()));
  }
};

}  // namespace bench
