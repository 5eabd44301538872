#pragma once
// The files a gadget package is made of, built into the program under their
// resource names: the list of packages, the default manifest, the two
// templates, and the images, style sheets and scripts the templates import.
// The gadget's own client code is not part of this server: those images,
// style sheets and scripts are small stand-ins kept under their names.
#include <optional>
#include <string_view>

#include "core/Types.h"

namespace web::session {

// The bytes of the named resource; none for a name the program does not hold.
std::optional<std::string_view> RessourceGadget(core::StringView ANom);

}  // namespace web::session
