#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiEtablissement;
class TXiOrientation;
}  // namespace model::shared

namespace model::schoollife {

struct TypeRelationOrientationEtablissement {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationOrientationEtablissement, Ident)

class TXiRelationOrientationEtablissement : public objectdb::TXiProvisoire<TypeRelationOrientationEtablissement> {
 public:
  TXiRelationOrientationEtablissement(model::shared::TXiEtablissement* /*ATableEtablissement*/,
                                      model::shared::TXiOrientation* /*ATableOrientation*/) {}
};

}  // namespace model::schoollife
