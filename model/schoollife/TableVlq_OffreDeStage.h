#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the internship subject, which the
// subject's deletion looks up. Its other fields, indexes and references
// come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiEntreprise;
class TXiTypeDeStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiSujetDeStage;
}  // namespace model::shared

namespace model::schoollife {

struct TypeOffreDeStage {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroSujetDeStage = 0;
};
QUORVEL_DECRIRE_RECORD(TypeOffreDeStage, Ident, NumeroSujetDeStage)

class TXiOffreDeStage : public objectdb::TXiProvisoire<TypeOffreDeStage> {
 public:
  TXiOffreDeStage(model::schoollife::TXiEntreprise* /*ATableEntreprise*/,
                  model::shared::TXiSujetDeStage* /*ATableSujetDeStage*/,
                  model::schoollife::TXiTypeDeStage* /*ATableTypeDeStage*/) {}
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDeSujetDeStageNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOffreDeStage::NumeroSujetDeStage, ANumero);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeOffreDeStage);
