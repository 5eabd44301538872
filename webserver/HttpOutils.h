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
// The same on UTF-8 text, without widening it.
std::string EchapperHtmlUtf8(std::string_view ATexte);
// What a journal quotes from a request: control characters, the backslash and
// the line and paragraph separators become visible escapes ("\n", "\\",
// "\x01", "\x2028"), so a request can never forge a journal line. On valid
// UTF-8 (see TexteUtf8).
void AjouterEchappeJournal(std::string_view ATexte, std::string& ASortie);
std::string EchapperJournal(std::string_view ATexte);
// AjouterEchappeJournal, then EchapperHtmlUtf8 over what it wrote, in one pass.
void AjouterEchappeJournalHtml(std::string_view ATexte, std::string& ASortie);
// Bytes from a request as the journals write them: as they are when ASCII,
// else read as UTF-8 and written back, any invalid sequence replaced as the
// conversion to UTF-16 replaces it.
std::string TexteUtf8(std::string_view AOctets);
// "hh:nn:ss" and "yyyy-mm-dd" of a date-time.
core::String TexteHeure(core::TDateTime ADate);
std::string TexteHeureUtf8(core::TDateTime ADate);
core::String TexteJour(core::TDateTime ADate);
core::String TexteMois(core::TDateTime ADate);  // "yyyy-mm"
// The HTTP date of a time in seconds since 1970 ("Sun, 06 Nov 1994 08:49:37 GMT"),
// and back; nullopt for any other form (the obsolete ones included: a
// conditional request that cannot be read is answered in full).
std::string DateHttp(int64_t ASecondes);
std::optional<int64_t> LireDateHttp(std::string_view ATexte);
// An answer's Content-Type from its MIME type (text/html when empty), a text
// type that names no charset declared UTF-8; ATexte: the type is one worth
// compressing.
std::string TypeContenuUtf8(core::StringView AMime, bool& ATexte);
// The same, the last type's value kept on this thread: an answer's type is
// nearly always the previous one's, and completing and narrowing it anew cost
// more than a small answer's framing.
const std::string& TypeContenuUtf8Garde(core::StringView AMime, bool& ATexte);

}  // namespace webserver
