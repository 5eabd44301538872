#pragma once
// The web server's antivirus settings (section ANTIVIRUS), registered at
// start-up for the external-files service to read.
#include <vector>

#include "core/InterfacesApplication.h"

namespace basefiles {

std::vector<core::TGUID> EnregistrerParametresAntiVirus(core::IPersistanceParametresApplicatif& APersistance);

}  // namespace basefiles
