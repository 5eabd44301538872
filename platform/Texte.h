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

// The same conversions into buffers the caller keeps, so that a loop over
// many texts (records, requests, journal lines) allocates only as they grow.
// Utf8VersUtf16Dans replaces out's content, or writes at most utf8.size()
// units at dest and answers how many. Utf16VersUtf8Dans writes at most
// TailleMaxUtf8(utf16.size()) bytes at dest and answers how many.
// AjouterUtf16VersUtf8 appends to out.
void Utf8VersUtf16Dans(std::string_view utf8, std::u16string& out);
size_t Utf8VersUtf16Dans(std::string_view utf8, char16_t* dest);
constexpr size_t TailleMaxUtf8(size_t unites) { return unites * 3; }
size_t Utf16VersUtf8Dans(std::u16string_view utf16, char* dest);
void AjouterUtf16VersUtf8(std::u16string_view utf16, std::string& out);

// Shorthands for literals and tests.
inline std::u16string U16(std::string_view utf8) { return Utf8VersUtf16(utf8); }
inline std::string U8(std::u16string_view utf16) { return Utf16VersUtf8(utf16); }

}  // namespace platform
