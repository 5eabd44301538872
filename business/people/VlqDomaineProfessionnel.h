#pragma once
// The companies' professional domains over the current base: lookups by
// label (trimmed, case and accents ignored), the list by label and the
// label. No domain is built in.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_DomaineProfessionnel.h"

namespace business::people {

class TDomaineProfessionnel {
 public:
  TDomaineProfessionnel() = delete;
  // The label cut to 45 characters; the first domain at or after it in
  // label order when equal, else 0. The second form reads the base of rank A_IBase.
  static Cardinal GetArticleNumero(const String& ALibelle);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const String& ALibelle);
  static bool Existe(const String& ALibelle);
  static Cardinal NumeroArticleParDefaut() { return 0; }
  static bool EstUnArticleParDefaut(const model::shared::TypeDomaineProfessionnel&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static TCardinalDynArray GetListeArticlesParLibelleASC();
  // Empty for 0 or a missing row.
  static String StrLibelle(Cardinal ANumero);
};

}  // namespace business::people
