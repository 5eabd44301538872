#pragma once
// Small text helpers shared by the server's modules.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Types.h"

namespace webserver {

core::String MinusculeAscii(core::StringView ATexte);
bool EgalSansCasseAscii(core::StringView A, core::StringView B);
// For HTML and XML text and attribute values.
core::String EchapperHtml(core::StringView ATexte);
// What a journal quotes from a request: control characters become visible
// escapes ("\n", "\x01"), so a request can never forge a journal line.
core::String EchapperJournal(core::StringView ATexte);
// "hh:nn:ss" and "yyyy-mm-dd" of a date-time.
core::String TexteHeure(core::TDateTime ADate);
core::String TexteJour(core::TDateTime ADate);
core::String TexteMois(core::TDateTime ADate);  // "yyyy-mm"
// The HTTP date of a time in seconds since 1970 ("Sun, 06 Nov 1994 08:49:37 GMT"),
// and back; nullopt for any other form (the obsolete ones included: a
// conditional request that cannot be read is answered in full).
std::string DateHttp(int64_t ASecondes);
std::optional<int64_t> LireDateHttp(std::string_view ATexte);

}  // namespace webserver
