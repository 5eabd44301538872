#pragma once
// The grade value: every grade, coefficient, scale and average is a 16-bit
// fixed-point value, integer part in the high byte and hundredths (0 to 99)
// in the low byte, so 12.50 is 3122 and 1.00 is 256. Stored files and the web
// client rely on this layout. Read as a signed 16-bit integer, -1 to -7 are
// marks, not grades.
#include "core/Types.h"

namespace business::assessment {

using TypeNote = core::Word;
// Sums and products: the same form on 32 bits, integer part not limited to 8 bits.
using TypeNoteLongue = core::Cardinal;

constexpr TypeNote ConstruireNote(core::Cardinal AEntier, core::Cardinal ACentiemes) {
  return static_cast<TypeNote>(AEntier * 256 + ACentiemes);
}
constexpr TypeNoteLongue ConstruireNoteLongue(core::Cardinal AEntier, core::Cardinal ACentiemes) {
  return AEntier * 256 + ACentiemes;
}
// The mark whose signed reading is AValeur.
constexpr TypeNote Marque(core::SmallInt AValeur) { return static_cast<TypeNote>(AValeur); }

inline constexpr TypeNote NoteVide = Marque(-1);
// Also what every computation gives when it has nothing to work on.
inline constexpr TypeNote NoteSansValeur = Marque(-2);
inline constexpr TypeNote NoteAbsent = Marque(-3);
inline constexpr TypeNote NoteDispense = Marque(-4);
inline constexpr TypeNote NoteNonNote = Marque(-5);
inline constexpr TypeNote NoteInapte = Marque(-6);
inline constexpr TypeNote NoteNonRendu = Marque(-7);

// Bit 15: the sign of the signed reading.
inline constexpr TypeNote BitSigneNote = 0x8000;

}  // namespace business::assessment
