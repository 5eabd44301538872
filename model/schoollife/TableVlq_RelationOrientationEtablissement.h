#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds the orientation and the establishment of each
// relation, with the index its walks use. Its references come with that
// work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiEtablissement;
class TXiOrientation;
}  // namespace model::shared

namespace model::schoollife {

struct TypeRelationOrientationEtablissement {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroOrientation = 0;
  core::Cardinal NumeroEtablissement = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationOrientationEtablissement, Ident, NumeroOrientation, NumeroEtablissement)

class TXiRelationOrientationEtablissement : public objectdb::TXiProvisoire<TypeRelationOrientationEtablissement> {
 public:
  TXiRelationOrientationEtablissement(model::shared::TXiEtablissement* /*ATableEtablissement*/,
                                      model::shared::TXiOrientation* /*ATableOrientation*/) {}
  // In article-number order (no index leads with the establishment).
  objectdb::TCardinalDynArray NumerosArticlesDEtablissementNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationOrientationEtablissement::NumeroEtablissement, ANumero);
  }
  TIndex IndexParOrientationEtEtablissement() const { return FIndexParOrientationEtEtablissement; }

 protected:
  TIndex FIndexParOrientationEtEtablissement =
      CreerIndexSuivant(NonUnique, {u"NumeroOrientation", u"NumeroEtablissement"});  // 2
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationOrientationEtablissement);
