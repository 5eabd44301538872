#pragma once
// The constants of the cipher forms and encoded buffers that this program
// shares with its peers. They are fixed here, once: changing one breaks every
// peer that relies on it, so each says who that is.
#include <cstdint>

namespace core::ConstantesCryptage {

// Shifted-character form of the web client (TransformationFluxVersClientLeger
// and its inverse): added to a character's code at even / odd positions.
// Relied on by: the web client's scripts, which shift and unshift the same way.
inline constexpr uint16_t kDecalagePositionPaire = 3;
inline constexpr uint16_t kDecalagePositionImpaire = 7;

// Base key of the multi-round service strings (CryptageStringService):
// 17 upper-case hexadecimal characters. The site's setting CLEBASESERVICE of
// section CRYPTAGE in the application's parameters replaces it at start-up
// (DefinirCleBaseService); the peer must then be given the same value.
// Relied on by: the database server and the other products that read or write
// service strings.
inline constexpr char16_t kCleBaseServiceParDefaut[] = u"5A3C91E07B24D86F1";
inline constexpr int kLongueurCleBaseService = 17;

// Round rule of the service strings: the character appended for round number n
// is the printable ASCII code kPremierCaractereTour + (n mod kNombreCaracteresTour).
// Relied on by: the same peers as the base key.
inline constexpr uint16_t kPremierCaractereTour = 33;   // '!'
inline constexpr uint16_t kNombreCaracteresTour = 94;   // '!' .. '~'
inline constexpr int kNombreToursService = 100;

// Keystream of the encoded buffers (CoderChaine / DecoderChaine): a xorshift32
// generator seeded with the little-endian prefix XOR kGraineFluxCodage (a zero
// seed is replaced by kGraineFluxCodage); each 16-bit word of the payload is
// XORed with the high half of the next state.
// Relied on by: the stored user accounts (logins and passwords) that every
// build of this program, and the database server, write and read.
inline constexpr uint32_t kGraineFluxCodage = 0x9E3779B9u;

// What the old 16- and 28-byte password blocks hold, once decoded, for an
// account without a password: exactly these 12 characters. Read as the empty
// password.
// Relied on by: the old bases and users bases that the readers take in.
inline constexpr char16_t kMarqueurAncienMotDePasseAbsent[] = u"$$AUCUNMDP$$";

// The single-byte "ANSI" code page of the text forms is Windows-1252 (the
// shared table of platform/PagesCode.h); a character it lacks becomes '?'.
// Relied on by: the web client and every peer of the ANSI-based cipher forms.

}  // namespace core::ConstantesCryptage
