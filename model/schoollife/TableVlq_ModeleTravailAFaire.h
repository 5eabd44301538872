#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeModeleTravailAFaire {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeModeleTravailAFaire, Ident)

class TXiModeleTravailAFaire : public objectdb::TXiProvisoire<TypeModeleTravailAFaire> {
 public:
  explicit TXiModeleTravailAFaire(model::shared::TXiProfesseur* /*ATableProfesseur*/) {}
};

}  // namespace model::schoollife
