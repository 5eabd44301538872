#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
}  // namespace model::assessment
namespace model::schoollife {
class TXiSessionDeStage;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeRelationSessionDeStageClasse {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationSessionDeStageClasse, Ident)

class TXiRelationSessionDeStageClasse : public objectdb::TXiProvisoire<TypeRelationSessionDeStageClasse> {
 public:
  TXiRelationSessionDeStageClasse(model::assessment::TXiClasse* /*ATableClasse*/,
                                  model::schoollife::TXiSessionDeStage* /*ATableSessionDeStage*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationSessionDeStageClasse);
