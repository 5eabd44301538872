#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds the meal and the food of each relation, with the
// index by meal that the menu walks use. Its references and lookups come
// with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiInternetAliment;
class TXiInternetRepas;
}  // namespace model::shared

namespace model::shared {

struct TypeInternetRelationRepasAliment {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroInternetRepas = 0;
  core::Cardinal NumeroInternetAliment = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationRepasAliment, Ident, NumeroInternetRepas, NumeroInternetAliment)

class TXiInternetRelationRepasAliment : public objectdb::TXiProvisoire<TypeInternetRelationRepasAliment> {
 public:
  TXiInternetRelationRepasAliment(model::shared::TXiInternetAliment* /*ATableInternetAliment*/,
                                  model::shared::TXiInternetRepas* /*ATableInternetRepas*/) {}
  // By meal, then food: a meal's foods, and one exact (meal, food) pair.
  TIndex IndexParRepasEtAliment() const { return FIndexParRepasEtAliment; }

 protected:
  TIndex FIndexParRepasEtAliment =
      CreerIndexSuivant(NonUnique, {u"NumeroInternetRepas", u"NumeroInternetAliment"});  // 2
};

}  // namespace model::shared
