#pragma once
// Civilities of the current base: the display text of a row; the
// accent-blind lookup by name in a given table.
#include "business/people/CadreObjetsVlq.h"

namespace model::shared {
class TXiCivilite;
}

namespace business::people {

class TCivilite {
 public:
  TCivilite() = delete;
  // Empty for 0 or a missing row.
  static String StrNom(Cardinal ANumero);
  // The name folded to ASCII for the search of the name index; the first
  // civility not below it, when its trimmed name equals the trimmed name,
  // case and accents ignored; 0 otherwise.
  static Cardinal NumeroDeNomSansAccents(model::shared::TXiCivilite& ATable, const String& ANom);
};

}  // namespace business::people
