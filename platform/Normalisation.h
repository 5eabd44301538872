#pragma once
// Folding to 7-bit ASCII one character for one, as a single-byte ASCII code
// page does: canonical decomposition, combining marks dropped, and any
// character still outside ASCII becomes one "?" ("é" -> "e", "ß" -> "?",
// "Ω" -> "?", "œ" -> "?"). A letter never becomes several, so a folded key
// keeps its place next to the text it came from.
#include <string>
#include <string_view>

namespace platform {

std::u16string VersAsciiUnPourUn(std::u16string_view s);

}  // namespace platform
