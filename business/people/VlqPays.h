#pragma once
// Countries of the current base: lookups by name or nationality (labels are
// cut to their stored 30 characters, then compared trimmed, ignoring case and
// accents), the default countries and the display texts.
#include "business/people/CadreObjetsVlq.h"

namespace business::people {

class TPays {
 public:
  TPays() = delete;
  static bool ExisteNom(const String& ANom);
  static bool ExisteNationalite(const String& ANationalite);
  // 0 when none.
  static Cardinal GetArticleNumeroDeNom(const String& ANom);
  static Cardinal GetArticleNumeroDeNationalite(const String& ANationalite);
  // The country named by the translation of "VlqPaysFrance" (cut to 30
  // characters); empty when there is none.
  static TCardinalDynArray GetArticlesParDefaut();
  // Empty for 0 or a missing row.
  static String StrNom(Cardinal ANumero);
  static String StrNationalite(Cardinal ANumero);
  static String StrCode(Cardinal ANumero);
};

}  // namespace business::people
