#pragma once
// TCryptageInternet: the text forms that protect or fingerprint what leaves
// the process towards browsers and web-service callers, and the digests of
// strings, buffers, streams and files. Stateless; every operation may run on
// any thread.
//
// Conventions shared by the forms (the web client's scripts speak them):
// - hexadecimal: two upper-case digits per byte, high nibble first;
// - ANSI text: Windows-1252, one byte per character (see Encodage.h);
// - MD5 text: 32 hexadecimal digits, upper case unless said otherwise;
// - length field: UTF-16 code units of the plain text, 10 digits zero-padded
//   (5 in the URL form; a longer number is written in full);
// - header: MD5 text then length field, 42 characters;
// - block key: MD5 of the key string's ANSI bytes when enciphering text blocks,
//   of its UTF-8 bytes when deciphering and for the byte-block operations
//   (the same for the ASCII keys every caller passes); AES-128 in ECB mode;
// - text block: 16 characters, the last completed with "0" characters.
// The deciphering operations never throw: any fault gives the empty result.
#include <string>
#include <string_view>
#include <vector>

#include "core/Flux.h"
#include "core/Types.h"

namespace core {

class TCryptageInternet {
 public:
  using Octets = std::vector<Byte>;

  static String FluxCrypteString(StringView ATexte, StringView AClef);
  static String FluxDecrypteString(StringView ATexte, StringView AClef);
  static String FluxCrypteStringUtf8(StringView ATexte, StringView AClef);
  static String FluxDecrypteStringUtf8(StringView ATexte, StringView AClef);
  static String FluxStringToHexadecimal(StringView ATexte, StringView AClef);
  static String FluxHexadecimalToString(StringView ATexte, StringView AClef);
  static String FluxServeurVersClientLeger(StringView ATexte, StringView AClef);
  static String FluxClientLegerVersServeur(StringView ATexte, StringView AClef);
  static String ChiffrementURL(StringView AUrl, StringView AClef);
  static String DechiffrementURL(StringView ATexte, StringView AClef);
  static String FluxCrypteStringWebService(StringView ATexte, StringView AClef);
  static String FluxDecrypteStringWebService(StringView ATexte, StringView AClef);
  static String FluxCrypteStringSansVerificationMD5(StringView ATexte, StringView AClef);
  static String FluxDecrypteStringSansVerificationMD5(StringView ATexte, StringView AClef);
  // Multi-round form of service strings under the base key (ConstantesCryptage.h).
  static String CryptageStringService(StringView ATexte, bool ACryptage);

  // Output: a 16-byte enciphered size block, then the input rounded up to 16.
  // Inputs of 100000000 bytes or more are refused (false, empty output).
  static bool FluxByteCryptage(const Octets& AEntree, Octets& ASortie, StringView AClef);
  // False, with an empty output, when the input is not whole blocks or its
  // size block announces more bytes than the input holds.
  static bool FluxByteDeCryptage(const Octets& AEntree, Octets& ASortie, StringView AClef);
  // One block between the given positions; false when either block lies
  // outside its array.
  static bool FluxByteCryptageParBloc16(const Octets& AEntree, Octets& ASortie, StringView AClef,
                                        size_t APositionEntree, size_t APositionSortie);
  static bool FluxByteDeCryptageParBloc16(const Octets& AEntree, Octets& ASortie, StringView AClef,
                                          size_t APositionEntree, size_t APositionSortie);

  // Exactly 16 characters in (empty result otherwise).
  static String HashageMd5_CryptageRijndaelAscii(StringView AClef, StringView ABloc);
  static String HashageMd5_DeCryptageRijndaelHexa(StringView AClef, StringView AHexa);
  static String HashageMd5_CryptageRijndael(StringView AClef, StringView ABloc);
  static String HashageMd5_DeCryptageRijndael(StringView AClef, StringView ABloc);

  static String CodageStringToHexadecimal(StringView ATexte);
  static String CodageHexadecimalToString(StringView AHexa);
  static String CodageHexadecimalToStringUnicode(StringView AHexa);
  static bool EstEnHexadecimal(StringView ATexte);

  static String HashageMd5AnsiString(std::string_view AOctets);
  static String HashageMd5LowerCaseAnsiString(std::string_view AOctets);
  static String HashageMd5AnsiStringAvecTranstypage(StringView ATexte);
  static String HashageMd5AnsiStringAvecTranstypageLowerCase(StringView ATexte);
  static String HashageMD5Unicode(StringView ATexte);
  static String HashageMD5UnicodeLowerCase(StringView ATexte);
  static String HashageMd5Buffer(const void* ABuffer, size_t ATaille);
  // Streams are read from position 0 to their end and left there; on a read
  // failure the position is restored and the result is empty.
  static String HashageMd5Stream(TStream& AStream);
  static String HashageMd5File(const std::string& ANomFichier);  // empty when missing
  static String HashageSHA256Stream(TStream& AStream);        // 64 hexadecimal digits
  static String HashageBase64SHA256Stream(TStream& AStream);  // 44 characters
  static String HashageSHA256Unicode(StringView ATexte);

  static String GenererAleas(Integer ANombre);
  static String GenererAleasUnicode(Integer ANombre);
  static String CompleterAvecTexteAleatoire(StringView ATexte);
  static String AjouterTexteAleatoire(StringView ATexte);
  static String EnleverTexteAleatoire(StringView ATexte);
  static char16_t TransformationFluxVersClientLeger(char16_t ACaractere, size_t APosition);
  static char16_t TransformationFluxRecuDeClientLeger(char16_t ACaractere, size_t APosition);
};

// PKCS #7 padding of 16-byte blocks.
struct TPaddingPKCS5 {
  static Byte CalculerPaddingPKCS5(Int64 ATaille);  // 1 to 16
  static void AjouterPaddingPKCS5(Byte* ABuffer, Int64 ATailleAvecPadding, Byte APadding);
  // The size less the value of the last byte; 0 rather than a negative size
  // when that byte is larger than the buffer.
  static Int64 CalculerTailleAvecSuppressionPaddingPKCS5(const Byte* ABuffer, Int64 ATaille);
};

// The base key of the service strings; a setting may replace the default at
// start-up. False (and no change) unless the key is 17 upper-case hex digits.
bool DefinirCleBaseService(StringView ACle);
String CleBaseService();

}  // namespace core
