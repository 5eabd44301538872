#pragma once
// Registries filled at start-up (the type descriptions) register their
// finaliser here rather than with TClasseFinalisable::AjouterClasse: it runs
// at exit all the same, but a reset of the process context keeps them, as
// nothing would fill them again.
#include "core/ObjetInterfacable.h"

namespace core {

void AjouterClasseDeDemarrage(TClasseFinalisable::TFinaliseur AFinaliseur);

}  // namespace core
