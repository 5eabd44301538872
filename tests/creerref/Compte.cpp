#include "core/ObjetInterfacable.h"

class TCompte : public core::TObjetInterfacable {};

core::TRef<TCompte> Verifier() { return core::CreerRef<TCompte>(); }
