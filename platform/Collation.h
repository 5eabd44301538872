#pragma once
// Locale-aware text comparison and folding, over ICU collators with one fixed
// French locale, so that every machine orders names the same way.
// The collators work on UTF-16, like the code base's strings. Each thread has
// its own collators: callers need no locking.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Ignores case; accents remain significant (secondary strength). Returns -1, 0 or 1.
// Texts of Latin-1 whose characters weigh simply (ASCII, most symbols; not
// accented letters) are compared through a table of the collator's own
// weights, with the collator's result.
int ComparerSansCasse(std::u16string_view a, std::u16string_view b);
// The weights by which ComparerSansCasse orders a text through its
// table, ignorable characters left out: two texts the table holds compare
// equal exactly when their weights are equal. Writes at most ATexte.size()
// bytes and gives their count, or false, with nothing to read, when the
// table does not hold the text.
bool PoidsSansCasseParTable(std::u16string_view ATexte, uint8_t* ADestination, size_t& ANombre);
// Ignores case and accents (primary strength). Returns -1, 0 or 1.
int ComparerSansCasseNiAccents(std::u16string_view a, std::u16string_view b);
// Case and accents significant, in the locale's order (tertiary strength). Returns -1, 0 or 1.
int ComparerAvecCasse(std::u16string_view a, std::u16string_view b);

// Sort keys: comparing two keys byte for byte (memcmp, then length) gives the
// same order as the comparison of the same strength above. For indexes that
// compare one key against many. CleSansCasse writes the collator's own key,
// through the comparison's table for the texts it holds.
std::string CleSansCasse(std::u16string_view s);
// CleSansCasse's key appended to `cle`, for keys made of several texts; it
// holds no zero byte.
void AjouterCleSansCasse(std::u16string_view s, std::string& cle);
std::string CleSansCasseNiAccents(std::u16string_view s);

// Folds to 7-bit ASCII: letters lose their accents, ligatures split
// ("œ" -> "oe"); a character with no ASCII form becomes "?".
std::u16string VersAscii(std::u16string_view s);

// Upper case under the same fixed locale ("é" -> "É", "ß" -> "SS"): logins and
// passwords are stored upper-cased, so every machine must fold them alike.
std::u16string EnMajuscules(std::u16string_view s);
// Lower case, one character for one (Unicode simple case mapping, which the
// French locale does not tailor),
// so that positions in the text are kept: "É" -> "é".
std::u16string EnMinuscules(std::u16string_view s);

namespace detail {
// The two ways ComparerSansCasse takes, for the tests that hold one to the
// other: the collator itself, and the table (none when either text holds a
// character the table does not represent). Likewise for CleSansCasse (false
// when the table does not hold the text).
int ComparerSansCasseParIcu(std::u16string_view a, std::u16string_view b);
int ComparerSansCasseNiAccentsParIcu(std::u16string_view a, std::u16string_view b);
std::optional<int> ComparerSansCasseParTable(std::u16string_view a, std::u16string_view b);
std::string CleSansCasseParIcu(std::u16string_view s);
// What a comparison answers when the collator reports an error.
int ComparerSansCasseEnRepli(std::u16string_view a, std::u16string_view b);
int ComparerSansCasseNiAccentsEnRepli(std::u16string_view a, std::u16string_view b);
bool CleSansCasseParTable(std::u16string_view s, std::string& ACle);
}  // namespace detail

}  // namespace platform
