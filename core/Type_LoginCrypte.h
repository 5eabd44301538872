#pragma once
// Encoded logins of the user accounts, in the buffer form of core/Encodage
// (4-byte varying prefix, scrambled UTF-16LE payload). The bytes are shared
// with the database server: the school base, the users base, the settings
// file and the link all carry them as they are.
//
// What the callers rely on, for logins and passwords alike (the password
// routines are in core/Type_MotDePasseCrypte.h):
// - Logins and passwords are held by value in fixed-size blocks that the
//   stored tables, old and current, carry byte for byte; only these routines
//   read or build them. The tables store, copy and compare them and never
//   decode them for their own use, except to test whether a CAS login is
//   empty.
// - TypeLoginCrypte: one field FValeurCryptee of 68 bytes (at most 32
//   characters).
// - ChaineVersLoginCrypte (text): trims the text, puts it in upper case and
//   encodes it; the empty text gives the encoded empty login.
// - LoginCrypteVersChaine: the clear text.
// - Comparison of two logins (ComparerChainesCodees, the index comparison of
//   the type, TComparerLoginCrypte.ComparerLoginsCryptes): 0 when their bytes
//   are identical, otherwise their clear texts compared ignoring letter case
//   in the locale (-1, 0 or 1). LoginsCryptesEgaux: true when that gives 0.
// - A login is also built from its hexadecimal text (the ENT
//   correspondence), and the old users base's 36-byte login block is decoded
//   with the single-byte decoder of the old format before being stored anew.
// - TypeMotDePasseCrypte: 28 bytes (at most 12 characters); older forms
//   TypeMotDePasseCrypteAvant1600 (a 28-byte record), TypeMotDePasseCrypteAV15_0_0
//   and TypeMotDePasseCrypteAV11_0_0 (16 bytes).
// - ChaineVersMotDePasseCrypte (text): puts the text in upper case and
//   encodes it; the empty text gives the encoded empty password.
// - ChaineVersMotDePasseCrypteExact (text): encodes the text keeping its
//   case; the empty text gives the empty password.
// - MotDePasseCrypteVersChaine: the clear text (a password login compares
//   it; the CAS and ENT passwords key ciphers with it).
// - MotDePasseCrypteVersHexa: the hexadecimal text; HexaVersMotDePasseCrypte
//   (text): the password from that text, raising on a malformed text. It is
//   the stored form of passwords in the settings file.
// - AncienMotDePasseVersMotDePasseCrypte (old block, index of its last byte,
//   keep-case flag): decodes the whole old block (16 bytes for the forms
//   before 15, index 15; 28 bytes of TypeMotDePasseCrypteAvant1600, index
//   27); the old bases' fixed 12-character marker for an absent password
//   gives the empty text; then encodes it, upper-cased unless the flag is set.
//
// Rules of our own: a text longer than the capacity is cut to it; a block of
// zeros (a value never set, a zero-filled record) reads as the empty text;
// the values print masked (text form of the type description, streams, test
// failure messages) so that no trace or row dump shows a login. Clear texts
// go only to callers that compare them or key a cipher with them.
#include <array>
#include <iosfwd>

#include "core/DescriptionTypes.h"
#include "core/Encodage.h"
#include "core/Types.h"

namespace core {

inline constexpr Integer kTailleLoginCrypte = 68;
inline constexpr Integer kTailleAncienLoginCrypte = 36;

// Default: all zeros, which reads as the empty login. Compare with
// LoginsCryptesEgaux, never byte by byte: two encodings of one login differ.
struct TypeLoginCrypte {
  std::array<Byte, kTailleLoginCrypte> FValeurCryptee{};
};
static_assert(sizeof(TypeLoginCrypte) == kTailleLoginCrypte, "login layout");

// The old users base's login block (16 single-byte characters).
using TypeAncienLoginCrypte = std::array<Byte, kTailleAncienLoginCrypte>;

TypeLoginCrypte ChaineVersLoginCrypte(StringView AChaine);
String LoginCrypteVersChaine(const TypeLoginCrypte& ALogin);
// The clear text into a buffer of kCaracteresLoginCrypte characters, for the
// callers that compare it without a string; its length.
inline constexpr size_t kCaracteresLoginCrypte = (kTailleLoginCrypte - 4) / 2;
size_t LoginCrypteVersTexteDans(const TypeLoginCrypte& ALogin, char16_t* ADestination);
bool LoginsCryptesEgaux(const TypeLoginCrypte& A, const TypeLoginCrypte& B);
Integer ComparerChainesCodees(const TypeLoginCrypte& A, const TypeLoginCrypte& B);

// 136 upper-case hexadecimal digits; the reverse throws EConvertError
// "Valeur héxadécimale incorrecte" on any other text.
String LoginCrypteVersHexa(const TypeLoginCrypte& ALogin);
TypeLoginCrypte HexaVersLoginCrypte(StringView AHexa);

// The clear text of an old block, as it was typed (not trimmed, case kept).
String AncienLoginCrypteVersChaine(const TypeAncienLoginCrypte& ABloc);

class TComparerLoginCrypte {
 public:
  static Integer ComparerLoginsCryptes(const TypeLoginCrypte& A, const TypeLoginCrypte& B);
  static TComparateur_ GetComparateur();
};

// Masked: never the clear text nor the bytes.
std::ostream& operator<<(std::ostream& AFlux, const TypeLoginCrypte& ALogin);

const TDescriptionType& QuorvelDescriptionDe(TypeLoginCrypte*);

namespace detail {
// Shared by both types: the text of an encoded block, empty for zeros.
String DecoderBlocCode(const Byte* ABloc, Integer ATaille);
// The hexadecimal form of an encoded block; the value from it is decoded
// aside first, since it may be built in the caller's variable, which a
// malformed text must leave as it was.
template <class T>
String BlocVersHexa(const T& AValeur) {
  return BinaireVersHexadecimal(AValeur.FValeurCryptee.data(), static_cast<Integer>(AValeur.FValeurCryptee.size()));
}
template <class T>
T HexaVersBloc(StringView AHexa) {
  decltype(T::FValeurCryptee) octets;
  HexadecimalVersBinaire(AHexa, octets.data(), static_cast<Integer>(octets.size()));
  T r;
  r.FValeurCryptee = octets;
  return r;
}
// Text form of the descriptions: a mask, and nothing is set from text.
extern const TStringReprDecl kReprMasquee;
}  // namespace detail

}  // namespace core
