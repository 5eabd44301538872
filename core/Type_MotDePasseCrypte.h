#pragma once
// Encoded passwords of the user accounts and of the settings, in the buffer
// form of core/Encodage; the bytes are the database server's too. What the
// callers rely on, for passwords and logins, is listed in
// core/Type_LoginCrypte.h.
//
// A password is copied and stored as it is; its clear text is given only to
// callers that compare it or key a cipher with it, and it prints masked.
#include <array>
#include <iosfwd>

#include "core/DescriptionTypes.h"
#include "core/Types.h"

namespace core {

inline constexpr Integer kTailleMotDePasseCrypte = 28;
inline constexpr Integer kTailleAncienMotDePasseCrypte = 16;

// Default: all zeros, which reads as the empty password.
struct TypeMotDePasseCrypte {
  std::array<Byte, kTailleMotDePasseCrypte> FValeurCryptee{};
};
static_assert(sizeof(TypeMotDePasseCrypte) == kTailleMotDePasseCrypte, "password layout");

// The older stored forms, read only (through the old single-byte decoder): 28
// bytes before 16, 16 bytes before 15 and before 11.
struct TypeMotDePasseCrypteAvant1600 {
  std::array<Byte, kTailleMotDePasseCrypte> FValeurCryptee{};
};
using TypeMotDePasseCrypteAV15_0_0 = std::array<Byte, kTailleAncienMotDePasseCrypte>;
using TypeMotDePasseCrypteAV11_0_0 = std::array<Byte, kTailleAncienMotDePasseCrypte>;

// Upper-cased first.
TypeMotDePasseCrypte ChaineVersMotDePasseCrypte(StringView AChaine);
// Case kept.
TypeMotDePasseCrypte ChaineVersMotDePasseCrypteExact(StringView AChaine);
String MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& AMotDePasse);

// 56 upper-case hexadecimal digits; the reverse throws EConvertError
// "Valeur héxadécimale incorrecte" on any other text.
String MotDePasseCrypteVersHexa(const TypeMotDePasseCrypte& AMotDePasse);
TypeMotDePasseCrypte HexaVersMotDePasseCrypte(StringView AHexa);

// ABloc holds AIndiceDernierOctet + 1 bytes (15 or 27 in the stored forms;
// std::out_of_range below 3). Upper-cased unless AGarderCasse.
TypeMotDePasseCrypte AncienMotDePasseVersMotDePasseCrypte(const void* ABloc, Integer AIndiceDernierOctet,
                                                          bool AGarderCasse);
TypeMotDePasseCrypte AncienMotDePasseVersMotDePasseCrypte(const TypeMotDePasseCrypteAV15_0_0& ABloc, bool AGarderCasse);
TypeMotDePasseCrypte AncienMotDePasseVersMotDePasseCrypte(const TypeMotDePasseCrypteAvant1600& ABloc,
                                                          bool AGarderCasse);

// Masked: never the clear text nor the bytes.
std::ostream& operator<<(std::ostream& AFlux, const TypeMotDePasseCrypte& AMotDePasse);

const TDescriptionType& QuorvelDescriptionDe(TypeMotDePasseCrypte*);
const TDescriptionType& QuorvelDescriptionDe(TypeMotDePasseCrypteAvant1600*);

}  // namespace core
