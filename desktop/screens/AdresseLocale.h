#pragma once
// The machine's first local address, as the settings screens show it.
#include "core/Types.h"

namespace desktop::screens {

// The first IPv4 address of an interface that is up and not loopback, in
// the system's order; "127.0.0.1" when there is none.
core::String PremiereAdresseIPLocale();

}  // namespace desktop::screens
