#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the field the establishment
// deletion reads. Its other fields, indexes and references come with that
// work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiSpecialite;
}  // namespace model::schoollife
namespace model::shared {
class TXiEtablissement;
}  // namespace model::shared

namespace model::schoollife {

// The establishment, read by its deletion, ahead of the rest of the row.
struct TypeRelationSpecialiteEtablissement {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroEtablissement = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationSpecialiteEtablissement, Ident, NumeroEtablissement)

class TXiRelationSpecialiteEtablissement : public objectdb::TXiProvisoire<TypeRelationSpecialiteEtablissement> {
 public:
  TXiRelationSpecialiteEtablissement(model::shared::TXiEtablissement* /*ATableEtablissement*/,
                                     model::schoollife::TXiSpecialite* /*ATableSpecialite*/) {}
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDEtablissementNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationSpecialiteEtablissement::NumeroEtablissement, ANumero);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationSpecialiteEtablissement);
