#pragma once
// Text at the edges: the code base holds text as UTF-16 (std::u16string);
// HTTP, files, the XML library and journals speak UTF-8. Convert only here.
#include <string>
#include <string_view>

namespace platform {

// Invalid sequences (lone surrogates, bad UTF-8) become U+FFFD: text from
// outside never aborts a conversion.
std::u16string Utf8VersUtf16(std::string_view utf8);
std::string Utf16VersUtf8(std::u16string_view utf16);

// Shorthands for literals and tests.
inline std::u16string U16(std::string_view utf8) { return Utf8VersUtf16(utf8); }
inline std::string U8(std::u16string_view utf16) { return Utf16VersUtf8(utf16); }

}  // namespace platform
