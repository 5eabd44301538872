#include "core/ObjetInterfacable.h"

// Offers an interface without counting: no reference would ever free it.
class TNonCompte : public core::TObject, public virtual core::IInterface {
 public:
  core::Integer QueryInterface(const core::TGUID&, void**) override { return core::E_NOINTERFACE; }
  core::Integer AddRef() override { return 1; }
  core::Integer Release() override { return 1; }
};

core::TRef<TNonCompte> Verifier() { return core::CreerRef<TNonCompte>(); }
