#pragma once
// The two single-byte code pages that stored files use: Windows-1252 (the
// "ANSI" code page of the original system) and code page 850 (dBase files).
// Our own fixed tables, so results never depend on the machine's locale.
#include <string>
#include <string_view>

namespace platform {

enum class PageCode { Ansi1252, Oem850 };

// Bytes to UTF-16: every byte has a character.
std::u16string DecoderPageCode(std::string_view octets, PageCode page);
// UTF-16 to bytes: a character the page lacks becomes '?'.
std::string EncoderPageCode(std::u16string_view texte, PageCode page);

}  // namespace platform
