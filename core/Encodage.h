#pragma once
// Small encoding services: readable random strings (generated logins and
// passwords, filler), a varying 32-bit value, strings stored in fixed-size
// scrambled buffers (logins and passwords of user accounts), hexadecimal text
// and the single-byte "ANSI" code page (Windows-1252) of the text forms.
//
// Randomness here always comes from the cryptographic generator: these values
// end up as passwords, filler of enciphered texts and counter blocks.
#include <string>
#include <string_view>

#include "core/Types.h"

namespace platform {
class SourceAleatoire;
}

namespace core {

class TCustomCodage {
 public:
  // Characters drawn from "ABCDEFHJKMNPQRSTUVWXYZ", then "2345789" when
  // AAvecChiffres, then "abcdefhjkmnpqrstuvwxyz" when AMelangerMinEtMaj (no
  // look-alike characters). ASansRepetition is honoured only when the count is
  // below the alphabet's size. Empty for a count of 0 or less.
  static String GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                bool AMelangerMinEtMaj);
  // The same drawn from ASource: for texts that are not secrets (generated
  // logins), so that tests can fix them. Passwords use the form above.
  static String GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                bool AMelangerMinEtMaj, platform::SourceAleatoire& ASource);
};

// A fresh 32-bit value on every call, from RAND_bytes (drawn by blocks of
// 256 values per thread, renewed in a forked child).
Cardinal GenererValeurAleatoire();

// Encoded buffer of ATaille bytes: a 4-byte varying prefix, then the UTF-16LE
// payload cut to ATaille - 4 bytes, zero-filled, XORed with a keystream drawn
// from the prefix (see ConstantesCryptage.h). ATaille - 4 must be even and
// ATaille at least 4, else ERangeError (core/Listes.h) "La mémoire tampon de
// cryptage doit être de taille paire".
void CoderChaine(StringView AChaine, Byte* ADestination, Integer ATaille);
// The string, cut before its first zero character. Same size rule.
String DecoderChaine(const Byte* ABuffer, Integer ATaille);
// The same into ADestination, which holds (ATaille - 4) / 2 characters; the
// length is returned. For comparisons that decode on every call.
size_t DecoderChaineDans(const Byte* ABuffer, Integer ATaille, char16_t* ADestination);
// The payload read as single-byte text (Windows-1252), cut before its first
// zero byte; an odd payload's last byte is not scrambled.
String DecoderChaineAnsi(const Byte* ABuffer, Integer ATaille);
// 0 for identical bytes; otherwise the case-insensitive locale comparison of
// the decoded strings (-1, 0 or 1).
Integer ComparerChainesCodees(const Byte* ABuffer1, const Byte* ABuffer2, Integer ATaille);

// Two upper-case digits per byte, high nibble first.
String BinaireVersHexadecimal(const void* AOctets, Integer ANombre);
// Writes ANombre bytes; throws EConvertError "Valeur héxadécimale
// incorrecte" unless the text has exactly 2 * ANombre characters, all of
// "0123456789ABCDEF".
void HexadecimalVersBinaire(StringView ATexte, void* ADestination, Integer ANombre);
// Non-throwing form: false (and nothing reliable written) on the same errors.
bool EssayerHexadecimalVersBinaire(StringView ATexte, void* ADestination, size_t ANombre);

// Windows-1252, one byte per character; a character outside the page becomes
// the page's default character.
std::string ChaineVersAnsi(StringView AChaine);
String AnsiVersChaine(std::string_view AOctets);

}  // namespace core
