#pragma once
// The users-base manager as the rest of the program reaches it, registered
// in the extension registry under IGestionBaseUtilisateurs::IID by the
// holder of the program's copy of the users base (the server link).
#include <cstdint>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace model::shared {

struct IGestionBaseUtilisateurs : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{78EB7CA3-CA79-4B97-A785-2BE34B3D8586}");
  // The users base's file name; empty when the copy has none.
  virtual core::String NomFichierBaseUtilisateurs() = 0;
  // The users base's content in its stored form (what a users base reads
  // back from a stream); false when there is no base to give.
  virtual bool FluxBaseUtilisateurs(std::vector<uint8_t>& AOctets) = 0;
};

}  // namespace model::shared
