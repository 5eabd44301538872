#pragma once
// The categories of the web news items in the current base: whether one is
// published, its name, and whether it may go. None is a reference row.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"

namespace business::people {

class TInternetCategorie {
 public:
  TInternetCategorie() = delete;
  // The row exists and is published; false for a free number, 0 included.
  static bool EstPublie(Cardinal ANumero);
  // The table's missing-row exception for a free number.
  static String StrNom(Cardinal ANumero);
  static bool ArticleReference(Cardinal) { return false; }
  // Only when the table refuses the deletion (a built-in category, a free number).
  static bool SuppressionArticleImpossible(Cardinal ANumero);
};

}  // namespace business::people
