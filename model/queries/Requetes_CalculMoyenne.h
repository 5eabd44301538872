#pragma once
// Values derived from the base's grading scale, in the 16-bit form (256 =
// 1.00), by integer division of the raw value. Holds the notation set, owns
// nothing; main thread only.
#include "core/Types.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Integer;
using core::Word;

class TRequetesCalculMoyenne : public objectdb::TRequetesXi {
 public:
  explicit TRequetesCalculMoyenne(model::params::TParametresNotation* AParametresNotation)
      : FParametresNotation(AParametresNotation) {}

  Word GetBaremeNotation() const;
  Word GetNoteMoyenne() const { return static_cast<Word>(GetBaremeNotation() / 2); }
  Word GetNoteDeuxCinquieme() const { return static_cast<Word>(GetBaremeNotation() * 2u / 5u); }
  Word GetNoteTroisCinquieme() const { return static_cast<Word>(GetBaremeNotation() * 3u / 5u); }
  // The scale's whole part.
  Integer GetMaxValNote() const { return GetBaremeNotation() >> 8; }

 private:
  model::params::TParametresNotation* FParametresNotation;  // not owned
};

}  // namespace model::queries
