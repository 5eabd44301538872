#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the field the establishment
// deletion reads. Its other fields, indexes and references come with that
// work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiRelationSpecialiteOption;
}  // namespace model::schoollife
namespace model::shared {
class TXiEtablissement;
}  // namespace model::shared

namespace model::schoollife {

// The establishment, read by its deletion, ahead of the rest of the row.
struct TypeRelationOptionEtablissement {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroEtablissement = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationOptionEtablissement, Ident, NumeroEtablissement)

class TXiRelationOptionEtablissement : public objectdb::TXiProvisoire<TypeRelationOptionEtablissement> {
 public:
  TXiRelationOptionEtablissement(model::shared::TXiEtablissement* /*ATableEtablissement*/,
                                 model::schoollife::TXiRelationSpecialiteOption* /*ATableRelationSpecialiteOption*/) {}
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDEtablissementNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationOptionEtablissement::NumeroEtablissement, ANumero);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationOptionEtablissement);
