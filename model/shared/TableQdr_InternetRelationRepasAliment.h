#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiInternetAliment;
class TXiInternetRepas;
}  // namespace model::shared

namespace model::shared {

struct TypeInternetRelationRepasAliment {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationRepasAliment, Ident)

class TXiInternetRelationRepasAliment : public objectdb::TXiProvisoire<TypeInternetRelationRepasAliment> {
 public:
  TXiInternetRelationRepasAliment(model::shared::TXiInternetAliment* /*ATableInternetAliment*/,
                                  model::shared::TXiInternetRepas* /*ATableInternetRepas*/) {}
};

}  // namespace model::shared
