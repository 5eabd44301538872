#pragma once
// The proposed answers of the answer lists of the current base.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_InternetListeReponse.h"

namespace business::people {

class TInternetListeReponse {
 public:
  TInternetListeReponse() = delete;
  // The table's missing-row exception for a free number.
  static String GetTexte(Cardinal ANumero);
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

}  // namespace business::people
