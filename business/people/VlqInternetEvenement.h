#pragma once
// The events of the published agenda in the current base: class councils,
// which may not be changed, titles and the period text. None is built in
// or a reference row.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_InternetEvenement.h"

namespace business::people {

using model::shared::TypeInternetEvenement;

class TInternetEvenement {
 public:
  TInternetEvenement() = delete;
  // False for a free number.
  static bool EstUnConseilDeClasse(const TypeInternetEvenement& AArticle);
  static bool EstUnConseilDeClasse(Cardinal ANumero);
  // Not a class council; true for a free number.
  static bool EstModifiable(const TypeInternetEvenement& AArticle);
  static bool EstModifiable(Cardinal ANumero);
  // Both raise the table's missing-row exception for a free number.
  static String StrTitre(Cardinal ANumero);
  static String StrPeriode(Cardinal ANumero);
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

// The period text of an event: "Du <day> au <day>" (with " à <time>" after
// each day when timed), on one day "De <time> à <time>", "A <time>" for
// equal times, "" without times. Days are "dd mmmm" in French, times
// "h:mm", and every ":" is then written "h".
String StrPeriodeEvenement(const TypeInternetEvenement& AArticle);

}  // namespace business::people
