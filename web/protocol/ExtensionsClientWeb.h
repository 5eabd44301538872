#pragma once
// What the web client registers in the extension registry at start-up. The
// program installs this as one of the application's start-up registrations
// (the application shell does not know the web client).
#include <vector>

#include "core/InterfacesApplication.h"

namespace web::protocol {

// Runs once the settings file is open: registers the ENT and CAS settings
// (before the CAS manager, which reads them when it is made). Answers the
// GUIDs registered, which the application removes at shut-down.
std::vector<core::TGUID> EnregistrerExtensionsClientWeb(core::IPersistanceParametresApplicatif& APersistance);

}  // namespace web::protocol
