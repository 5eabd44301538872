#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiEntreprise;
}  // namespace model::schoollife
namespace model::shared {
class TXiCivilite;
class TXiFonctionEntreprise;
}  // namespace model::shared

namespace model::schoollife {

struct TypeMaitreDeStage {
  core::Cardinal Ident = 0;
  // Set on the rows received from the server; never stored.
  bool EstExtrait = false;
};
QUORVEL_DECRIRE_RECORD(TypeMaitreDeStage, Ident, EstExtrait)

class TXiMaitreDeStage : public objectdb::TXiProvisoire<TypeMaitreDeStage> {
 public:
  TXiMaitreDeStage(model::shared::TXiCivilite* /*ATableCivilite*/,
                   model::schoollife::TXiEntreprise* /*ATableEntreprise*/,
                   model::shared::TXiFonctionEntreprise* /*ATableFonctionEntreprise*/) {}
};

}  // namespace model::schoollife
