#pragma once
// Civilities of the current base: the display text of a row.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

class TCivilite {
 public:
  TCivilite() = delete;
  // Empty for 0 or a missing row.
  static String StrNom(Cardinal ANumero);
};

}  // namespace business::people
