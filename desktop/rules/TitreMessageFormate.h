#pragma once
// The title of a formatted message, read straight from the text of its
// component description without parsing it: the value of the "Titre" line,
// made of quoted parts and #codes. Anything it does not expect gives "".
#include "core/Types.h"

namespace desktop::rules {

core::String TitreMessageFormate(core::StringView ATexteDfm);

}  // namespace desktop::rules
