#pragma once
// Sets of up to 256 small numbers as short texts: "[1..3,7]". The option
// lists show and take the sets whose elements have no names this way.
#include "core/Types.h"
#include "model/params/Proprietes.h"

namespace app::options {

class TEncodageSetOf {
 public:
  using TypeByteSet = model::params::TProprietes::TypeByteSet;

  // Runs of consecutive members, a lone member as its number, a longer run
  // as "first..last", joined by "," inside brackets; always true.
  static bool EncoderSetOfEnCHaine(core::String& AChaine, const TypeByteSet& ASet);
  // False unless the whole text was understood; the members read before a
  // fault stay in ASet. Numbers keep their low 8 bits (-1 is 255).
  static bool DecoderChaineEnSetOf(core::StringView AChaine, TypeByteSet& ASet);
};

}  // namespace app::options
