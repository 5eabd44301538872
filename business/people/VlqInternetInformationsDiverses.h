#pragma once
// The web news items of the current base: the item of a title and the
// items of a category. None is built in or a reference row.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"

namespace business::people {

using model::schoollife::TypeInternetInfosDiverses;

class TInternetInfosDiverses {
 public:
  TInternetInfosDiverses() = delete;
  // The item whose title equals the record's, trimmed, ignoring case and
  // accents; 0 when none. The second form reads the base of rank A_IBase.
  static Cardinal GetArticleNumero(const TypeInternetInfosDiverses& AArticle);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeInternetInfosDiverses& AArticle);
  // In creation order.
  static TCardinalDynArray GetListeActualitesDeCategorie(Cardinal ANumeroCategorie);
  static Cardinal GetNombreActualitesDeCategorie(Cardinal ANumeroCategorie);
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

}  // namespace business::people
