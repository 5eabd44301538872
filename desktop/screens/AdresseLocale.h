#pragma once
// The address the settings screens announce: the one the program listens
// on, or, when it listens on every address, the machine's first one.
#include "core/Types.h"

namespace desktop::screens {

// The first IPv4 address of an interface that is up and not loopback, in
// the system's order; "127.0.0.1" when there is none.
core::String PremiereAdresseIPLocale();

// AAdresseEcoute as the HTTP server was given it (empty: every address).
core::String AdresseAnnoncee(const core::String& AAdresseEcoute);
// The running program's: loopback when there is no program.
core::String AdresseAnnonceeDuProgramme();

}  // namespace desktop::screens
