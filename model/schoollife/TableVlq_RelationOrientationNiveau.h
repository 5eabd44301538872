#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiNature;
}  // namespace model::schoollife
namespace model::shared {
class TXiNiveau;
class TXiOrientation;
}  // namespace model::shared

namespace model::schoollife {

struct TypeRelationOrientationNiveau {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationOrientationNiveau, Ident)

class TXiRelationOrientationNiveau : public objectdb::TXiProvisoire<TypeRelationOrientationNiveau> {
 public:
  TXiRelationOrientationNiveau(model::schoollife::TXiNature* /*ATableNature*/,
                               model::shared::TXiNiveau* /*ATableNiveau*/,
                               model::shared::TXiOrientation* /*ATableOrientation*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationOrientationNiveau);
