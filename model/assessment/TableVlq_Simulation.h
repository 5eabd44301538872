#pragma once
// Grading simulations, each of a teacher or of none. Declared ahead of its
// own work: the fields its service writes (no reference declared yet); the
// indexes, references and lookups come with the table's own work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

struct TypeSimulation {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseur = 0;  // 0 for a simulation of no teacher
  core::String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeSimulation, Ident, NumeroProfesseur, Libelle)

class TXiSimulation : public objectdb::TXiProvisoire<TypeSimulation> {
 public:
  explicit TXiSimulation(model::shared::TXiProfesseur* /*ATableProfesseur*/) {}

  // The rows of a teacher, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSimulation::NumeroProfesseur, ANumero);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeSimulation);
