#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiInternetEnumere;
}  // namespace model::shared

namespace model::shared {

struct TypeInternetListeReponse {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetListeReponse, Ident)

class TXiInternetListeReponse : public objectdb::TXiProvisoire<TypeInternetListeReponse> {
 public:
  explicit TXiInternetListeReponse(model::shared::TXiInternetEnumere* /*ATableInternetEnumere*/) {}
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeInternetListeReponse);
