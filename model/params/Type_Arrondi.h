#pragma once
// The rounding mode of an average (and of the national exam's overall
// result), stored as one byte in the period, student and group links and
// exchanged with the web client as its ordinal. A stored or received
// ordinal above 6 is kept as it is and rounds nothing.
#include "core/Types.h"

namespace core {
class TDescriptionType;
}

namespace model::params {

enum class TypeArrondi : core::Byte {
  PasDArrondi,
  DemiPointSuperieur,
  PointSuperieur,
  DixiemePointSuperieur,
  DemiPointLePlusProche,
  PointLePlusProche,
  DixiemePointLePlusProche,
};
// Described in the .cpp, so that this header stays light.
const core::TDescriptionType& QuorvelDescriptionDe(TypeArrondi*);

}  // namespace model::params
