#pragma once
// The guardians' professions of the current base: lookup by long label
// (trimmed, ignoring case and accents) and the display text.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

class TProfession {
 public:
  TProfession() = delete;
  static bool Existe(const String& ALibelleLong);
  // 0 when none.
  static Cardinal GetArticleNumero(const String& ALibelleLong);
  // Empty for 0 or a missing row.
  static String StrLibelleLong(Cardinal ANumero);
};

}  // namespace business::people
