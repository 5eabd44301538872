#pragma once
// The codecs the web client puts around what it exchanges with the browser's
// scripts and with gadgets: parameters and answers by mode, gadget
// parameters, the interleaving of a text with a key, secured download paths
// and the calendar parameter. Stateless: keys are given by the caller (the
// session table knows them).
//
// Decisions fixed here, which the scripts rely on (each has a known-answer
// test beside this file):
// - mode 1 encodes the text, "##" and a random completion drawn from letters
//   and digits to a multiple of 16 characters; decoding keeps what stands
//   before the last "##" (the completion has no "#"), so that an order number
//   reads as a number;
// - the random-text pair: encoding puts one random character after each
//   character, decoding keeps the 2nd, 4th ... characters, as the scripts
//   speak it;
// - an order number, with its "##", fits one cipher block: its mode-1 text
//   always has 74 characters (digest 32, length 10, one block 32).
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "core/Types.h"

namespace web::protocol {

// Modes of CrypterParametre / DecrypterParametre.
inline constexpr core::Integer kModeRijndaelUtf8 = 1;  // order numbers, "AES" parameters
inline constexpr core::Integer kModeHexadecimal = 2;   // not used by the sessions
inline constexpr core::Integer kModeClientLeger = 3;   // parameters and answers

inline constexpr size_t kLongueurNumeroOrdreCrypte = 74;
inline constexpr char16_t kCheminExpire[] = u"/cheminexpire.htm";
inline constexpr char16_t kPrefixeCheminSecurise[] = u"cheminsecurise";
// A secured path without session is valid for less than this, either way.
inline constexpr core::Integer kDureeValiditeCheminSansSessionEnSecondes = 900;

// A decimal of 1 to 18 digits read whole; false for anything else (sign,
// spaces, other characters), which the protocol reads as 0.
bool LireDecimal(core::StringView ATexte, uint64_t& AValeur);
bool LireDecimal(std::string_view AOctets, uint64_t& AValeur);

core::String CrypterParametre(core::StringView ATexte, core::StringView ACle, bool AAvecTexteAleatoire,
                              core::Integer AMode);
// Empty when a digest or the cipher refuses the text. A mode-1 text whose
// length does not fit the cipher form is passed on as it stands.
core::String DecrypterParametre(core::StringView ATexte, core::StringView ACle, bool AAvecTexteAleatoire,
                                core::Integer AMode);
// True when a mode-1 text has the cipher's length (more than 42 characters,
// the rest whole 16-character units): only then is it deciphered.
bool EstAuFormatRijndaelUtf8(core::StringView ATexte);

core::String CrypterParametreGadget(core::StringView ATexte, core::StringView ACle);
core::String DecrypterParametreGadget(core::StringView ATexte, core::StringView ACle);

core::String EntrelacerCaracteres(core::StringView ATexte, core::StringView ACle);
// The odd-position characters into ATexte; the even ones must repeat the key
// (collected into ACle up to AlongueurCle characters first). False at the first
// mismatch, where the decoding stops.
bool DesentrelacerCaracteres(core::StringView AEntree, size_t ALongueurCle, core::String& ATexte, core::String& ACle);

// The text after the last "/", and the text up to and including it.
core::String ExtraireNomFichier(core::StringView AChemin);
core::String ExtraireRepertoire(core::StringView AChemin);

// "cheminsecurise", the folder enciphered with ACle, "/", the file name,
// "?Session=" and the number. With a session the key is the slot's path key;
// without (0) it is the server's URL key, and the folder travels interleaved
// with the time of composition.
core::String ComposerCheminSecurise(core::StringView AChemin, core::Cardinal ANumeroSession, core::StringView ACle);
// The real path, or "/cheminexpire.htm" for anything that does not decode to
// a sound path: an empty key, an empty or odd decoding, an unreadable or
// stale stamp, a ".." segment or a control character.
core::String DecoderCheminSecurise(core::StringView ACheminSecurise, core::Cardinal ANumeroSession,
                                   core::StringView ACle);

// The stamp form of secured paths: "dd/mm/yyyy hh:nn:ss"; false when the text
// is not one.
core::String DateHeureEnTexte(core::TDateTime ADate);
bool TexteEnDateHeure(core::StringView ATexte, core::TDateTime& ADate);
// Whole seconds between two date-times, truncated.
int64_t SecondesEntieres(core::TDateTime ADebut, core::TDateTime AFin);

// "icalsecurise": one Rijndael block in hexadecimal under the pass phrase; the
// first 14 characters are the number, the last 2 the kind (0 for what does not
// read as a number).
void DecoderParametreCalendrier(core::StringView ATexte, core::StringView APhraseSecrete, int64_t& ANumero,
                                core::Integer& AGenre);
// A secret of AOctets bytes (2 x AOctets upper-case hexadecimal digits) kept
// in the file: read when it holds one, otherwise drawn from the cryptographic
// generator and written with mode 0600. Empty when the file cannot be written.
core::String SecretHexadecimalFichier(const std::filesystem::path& AFichier, size_t AOctets);
// The calendar pass phrase: a secret of 16 bytes.
core::String PhraseSecreteCalendrier(const std::filesystem::path& AFichier);

}  // namespace web::protocol
