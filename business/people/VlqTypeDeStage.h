#pragma once
// The kinds of internship over the current base: lookup by label (trimmed,
// case and accents ignored), references, the list by label and the label.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"

namespace business::people {

class TTypeDeStage {
 public:
  TTypeDeStage() = delete;
  static Cardinal NombreTotalArticles();
  // The label cut to 255; the first kind at or after it when equal, else 0.
  static Cardinal GetArticleNumero(const String& ALibelle);
  static bool Existe(const String& ALibelle);
  // The kind exists and a session or an offer is of it.
  static bool ArticleReference(Cardinal ANumero);
  // Built in, or referred to.
  static bool SuppressionArticleImpossible(Cardinal ANumero);
  static TCardinalDynArray GetListeArticleSelonLibelle();
  // Empty for 0 or a missing kind.
  static String StrLibelle(Cardinal ANumero);
};

}  // namespace business::people
