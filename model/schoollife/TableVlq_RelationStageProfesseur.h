#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeRelationStageProfesseur {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationStageProfesseur, Ident)

class TXiRelationStageProfesseur : public objectdb::TXiProvisoire<TypeRelationStageProfesseur> {
 public:
  TXiRelationStageProfesseur(model::shared::TXiProfesseur* /*ATableProfesseur*/,
                             model::schoollife::TXiStage* /*ATableStage*/) {}
};

}  // namespace model::schoollife
