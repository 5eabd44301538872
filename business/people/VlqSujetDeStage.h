#pragma once
// The internship subjects over the current base: lookup by label (accents
// folded), references, the list by label and the label. None is built in.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_SujetDeStage.h"

namespace business::people {

class TSujetDeStage {
 public:
  TSujetDeStage() = delete;
  static Cardinal NombreTotalArticles();
  // The label cut to 255, accents ignored; 0 when none.
  static Cardinal GetArticleNumero(const String& ALibelle);
  static bool Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }
  static bool EstUnArticleParDefaut(const model::shared::TypeSujetDeStage&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  // The subject exists and an offer or an internship has it.
  static bool ArticleReference(Cardinal ANumero);
  static bool SuppressionArticleImpossible(Cardinal ANumero) { return ArticleReference(ANumero); }
  static TCardinalDynArray GetListeArticleSelonLibelle();
  // Empty for 0 or a missing subject.
  static String StrLibelle(Cardinal ANumero);
};

}  // namespace business::people
