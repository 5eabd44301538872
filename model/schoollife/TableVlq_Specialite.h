#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiSecteurDActivite;
}  // namespace model::schoollife
namespace model::shared {
class TXiOrientation;
}  // namespace model::shared

namespace model::schoollife {

struct TypeSpecialite {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSpecialite, Ident)

class TXiSpecialite : public objectdb::TXiProvisoire<TypeSpecialite> {
 public:
  TXiSpecialite(model::shared::TXiOrientation* /*ATableOrientation*/,
                model::schoollife::TXiSecteurDActivite* /*ATableSecteurDActivite*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSpecialite);
