#pragma once
// Small text helpers shared by the server's modules.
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

}  // namespace webserver
