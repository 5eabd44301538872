#pragma once
// The check of a password against a stored one. Two encodings of one text
// differ (varying prefix), so the bytes are never compared: both payloads
// are decoded into fixed buffers compared in constant time, so neither the
// text nor where two passwords differ shows in the time taken, and the clear
// buffers are wiped before returning.
#include "core/Type_MotDePasseCrypte.h"

namespace core {

// Characters the stored block holds; encoding a longer text keeps only its
// first characters, so it would then match the stored password it starts with.
inline constexpr size_t kLongueurMaxMotDePasse = (kTailleMotDePasseCrypte - 4) / 2;

// False for a typed password too long for the stored block: no stored
// password can be it, and its encoding would compare only its beginning.
inline bool MotDePasseSaisiAdmissible(StringView AMotDePasse) { return AMotDePasse.size() <= kLongueurMaxMotDePasse; }

// True when both encode the same text (case counts: the encodings already
// carry the case rule of their making). A zero block is the empty password.
bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B);

}  // namespace core
