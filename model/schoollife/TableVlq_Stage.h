#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the internship subject, which the
// subject's deletion looks up. Its other fields, indexes and references
// come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiEntreprise;
class TXiOffreDeStage;
class TXiSessionDeStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiSujetDeStage;
}  // namespace model::shared

namespace model::schoollife {

struct TypeStage {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroSujetDeStage = 0;
};
QUORVEL_DECRIRE_RECORD(TypeStage, Ident, NumeroSujetDeStage)

class TXiStage : public objectdb::TXiProvisoire<TypeStage> {
 public:
  TXiStage(model::assessment::TXiEleve* /*ATableEleve*/,
           model::schoollife::TXiEntreprise* /*ATableEntreprise*/,
           model::schoollife::TXiOffreDeStage* /*ATableOffreDeStage*/,
           model::schoollife::TXiSessionDeStage* /*ATableSessionDeStage*/,
           model::shared::TXiSujetDeStage* /*ATableSujetDeStage*/) {}
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDeSujetDeStageNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeStage::NumeroSujetDeStage, ANumero);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeStage);
