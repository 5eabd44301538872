#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the field the establishment
// deletion reads. Its other fields, indexes and references come with that
// work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiEtablissement;
class TXiOrientation;
}  // namespace model::shared

namespace model::schoollife {

// The establishment, read by its deletion, ahead of the rest of the row.
struct TypeRelationOrientationEtablissement {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroEtablissement = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationOrientationEtablissement, Ident, NumeroEtablissement)

class TXiRelationOrientationEtablissement : public objectdb::TXiProvisoire<TypeRelationOrientationEtablissement> {
 public:
  TXiRelationOrientationEtablissement(model::shared::TXiEtablissement* /*ATableEtablissement*/,
                                      model::shared::TXiOrientation* /*ATableOrientation*/) {}
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDEtablissementNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationOrientationEtablissement::NumeroEtablissement, ANumero);
  }
};

}  // namespace model::schoollife
