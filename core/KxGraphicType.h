#pragma once
// Colour sets: seven Windows colours (red in the low byte) from lightest to
// darkest, and a name. A server has no skin: what it colours takes the grey
// set "Souris".
#include "core/Types.h"

namespace core {

struct TJeuxCouleurs {
  Integer CouleurLight;
  Integer CouleurLegere;
  Integer CouleurClaire;
  Integer CouleurMoyen1;
  Integer CouleurMoyen2;
  Integer CouleurFoncee;
  Integer CouleurSombre;
  const char16_t* Nom;
};

inline constexpr TJeuxCouleurs kJeuxCouleursSouris{0xF2F2F2, 0xD9D9D9, 0xCCCCCC, 0xB3B3B3,
                                                   0x999999, 0x737373, 0x4D4D4D, u"Souris"};

}  // namespace core
