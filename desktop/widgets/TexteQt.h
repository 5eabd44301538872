#pragma once
// A text of the core handed to Qt: the one conversion the screens and
// controls use, so that they all turn the same UTF-16 into the same QString.
#include <QString>

#include "core/Types.h"

namespace desktop::widgets {

// A string, a literal or a fixed-size text (through its String) alike.
inline QString Q(const core::String& ATexte) { return QString::fromStdU16String(ATexte); }

}  // namespace desktop::widgets
