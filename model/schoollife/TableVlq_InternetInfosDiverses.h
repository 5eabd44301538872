#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiInternetCategorie;
}  // namespace model::schoollife
namespace model::shared {
class TXiInternetEnumere;
}  // namespace model::shared

namespace model::schoollife {

struct TypeInternetInfosDiverses {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetInfosDiverses, Ident)

class TXiInternetInfosDiverses : public objectdb::TXiProvisoire<TypeInternetInfosDiverses> {
 public:
  TXiInternetInfosDiverses(model::schoollife::TXiInternetCategorie* /*ATableInternetCategorie*/,
                           model::shared::TXiInternetEnumere* /*ATableInternetEnumere*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetInfosDiverses);
