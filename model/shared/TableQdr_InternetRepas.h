#pragma once
// The meals of the published menus, one row per day and meal: the day at
// 00:00 is its midday meal, the same day at 12:00 its evening meal (two
// distinct keys of the date index), with a title and a publication flag.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeInternetRepas {
  Cardinal Ident = 0;
  TDateTime Date = 0;
  TypeChaineCourte150 Nom;
  bool Publie = false;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRepas, Ident, Date, Nom, Publie)

class TXiInternetRepas_Base : public TXiConvention<TypeInternetRepas> {
 public:
  // The meal stored at that date and time exactly (within the index's tolerance).
  Cardinal NumeroArticleDeDate(TDateTime ADate) { return NumeroArticleDe(FIndexParDate, &TypeInternetRepas::Date, ADate); }
  TIndex IndexParDate() const { return FIndexParDate; }

 protected:
  TIndex FIndexParDate = CreerIndexSuivant(Unique, {u"Date"});  // 2
};

class TXiInternetRepas : public TXiInternetRepas_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeInternetRepas);
