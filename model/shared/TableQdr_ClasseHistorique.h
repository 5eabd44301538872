#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiNiveau;
}  // namespace model::shared

namespace model::shared {

struct TypeClasseHistorique {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeClasseHistorique, Ident)

class TXiClasseHistorique : public objectdb::TXiProvisoire<TypeClasseHistorique> {
 public:
  explicit TXiClasseHistorique(model::shared::TXiNiveau* /*ATableNiveau*/) {}
};

}  // namespace model::shared
